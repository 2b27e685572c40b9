find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)
enable_testing()

# Test code is not worth optimising; it would take longer to build than it ever runs.
driftline_layer(test_support FOLDERS tests/support NO_ENGINE PUBLIC engine GTest::gmock)
target_include_directories(test_support PUBLIC tests)
target_compile_options(test_support PUBLIC -O0)
target_precompile_headers(test_support PRIVATE
    <gmock/gmock.h> <chrono> <coroutine> <filesystem> <span> <typeindex> <unordered_map>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# One program per layer, linked with nothing above it: a dependency against the layers fails to link.
function(driftline_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LAYERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS REPLACE ".+" "tests/\\0/*.cpp")
    driftline_glob(sources ${ARG_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARG_LAYERS} test_support GTest::gtest_main Threads::Threads)
    target_precompile_headers(${name}_tests REUSE_FROM test_support)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

driftline_tests(engine FOLDERS engine LAYERS engine)
driftline_tests(framework FOLDERS framework LAYERS framework)
driftline_tests(ocean FOLDERS ocean LAYERS ocean)
driftline_tests(surfer FOLDERS surfer LAYERS surfer)
driftline_tests(game FOLDERS run services frontend app pilot LAYERS pilot)
# The HTTP library's classes change shape with its compile definitions, so whoever includes it needs them.
driftline_tests(backend FOLDERS backend LAYERS backend_client PkgConfig::Http)

driftline_program(driftline-bench SOURCES bench/*.cpp LAYERS pilot benchmark::benchmark_main)
