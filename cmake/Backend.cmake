# The online service and its client know nothing of the engine.
driftline_layer(backend_protocol FOLDERS src/backend/protocol NO_ENGINE
    PUBLIC fmt::fmt Boost::headers PRIVATE nlohmann_json::nlohmann_json PkgConfig::Secrets)
driftline_layer(backend_service FOLDERS src/backend/service NO_ENGINE
    PUBLIC backend_protocol
    PRIVATE nlohmann_json::nlohmann_json spdlog::spdlog SQLiteCpp PkgConfig::Secrets PkgConfig::Http)
driftline_layer(backend_client FOLDERS src/backend/client NO_ENGINE
    PUBLIC backend_protocol backend_service PRIVATE nlohmann_json::nlohmann_json PkgConfig::Http)

driftline_program(driftline-server SOURCES src/app/server/*.cpp LAYERS backend_service)
