set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The game relies on NaN, infinities and exact float sums: no fast-math, no fused multiply-add.
add_compile_options(-ffp-contract=off -pthread)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 raises these falsely inside the standard library when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# Link-time optimisation for the optimised build: about a fifth less code, and the libraries that only the server's
# mail reaches drop out of the game, 5 to 6 MiB less resident in a ride.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    include(CheckIPOSupported)
    check_ipo_supported(RESULT link_time_optimisation)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ${link_time_optimisation})
endif()

option(DRIFTLINE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(DRIFTLINE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
