# Rides one stage with the pilot and keeps its bundle and its score: cmake -DPILOT= -DSPOT= -DSTAGE= -DSKILL= -DSEED=
# -DRIDE=<path without extension> -P RideRival.cmake
execute_process(
    COMMAND ${PILOT} --seed ${SEED} ride --spot ${SPOT} --stage ${STAGE} --skill ${SKILL} --mode quick --bundle ${RIDE}.replay
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The ride of ${SPOT} ${STAGE} failed (${result}):\n${errors}")
endif()
string(STRIP "${output}" output)
string(REGEX REPLACE "^.*\n" "" report "${output}")
string(JSON total GET "${report}" total)
# As the upload sends it: truncated.
string(REGEX REPLACE "\\..*$" "" score "${total}")
file(WRITE ${RIDE}.json "{\"score\": ${score}}\n")
