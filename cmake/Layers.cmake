# The standard and third-party headers that nearly every source file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
target_link_libraries(common_headers PRIVATE glm::glm fmt::fmt Boost::headers)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <typeindex> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(driftline_glob variable)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Layers are object libraries because components and assets register themselves from their own source files,
# which a static library would drop as unreferenced.
function(driftline_layer name)
    cmake_parse_arguments(ARG "NO_ENGINE" "EXCLUDE" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    driftline_glob(sources ${ARG_FOLDERS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
    endif()
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(NOT ARG_NO_ENGINE)
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()
endfunction()

function(driftline_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LAYERS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LAYERS} CLI11::CLI11 Threads::Threads)
    target_compile_definitions(${name} PRIVATE DRIFTLINE_VERSION="${PROJECT_VERSION}")
endfunction()
