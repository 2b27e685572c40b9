# Each fuzz target reads one input from its standard input. Built by scripts/fuzz with the fuzzer's compiler,
# it reports the branches that each input takes. Every input in its corpus, the finds included, is replayed as a test.
function(driftline_fuzz_target name)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LAYERS" ${ARGN})
    driftline_program(${name} SOURCES ${ARG_SOURCES} LAYERS ${ARG_LAYERS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    add_test(NAME FuzzCorpus.${name}
             COMMAND sh -c "for input in \"$1\"/*; do \"$0\" < \"$input\" || { echo \"fails on $input\"; exit 1; }; done"
                     $<TARGET_FILE:${name}> ${PROJECT_SOURCE_DIR}/fuzz/corpus/${ARG_CORPUS})
endfunction()

driftline_fuzz_target(fuzz-save-file SOURCES fuzz/SaveFileFuzz.cpp LAYERS game CORPUS save)
driftline_fuzz_target(fuzz-look-text SOURCES fuzz/LookTextFuzz.cpp LAYERS game CORPUS look)
driftline_fuzz_target(fuzz-service-request SOURCES fuzz/ServiceRequestFuzz.cpp LAYERS backend_service CORPUS request)
driftline_fuzz_target(fuzz-replay-bundle SOURCES fuzz/ReplayBundleFuzz.cpp LAYERS game CORPUS replay)
