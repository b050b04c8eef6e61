# Runs house-demo and checks what it writes and answers.
#   -DDEMO=<house-demo> -DMODE=report -DEXPECTED=<file> -DWORK=<dir>
#       standard output byte for byte, nothing on standard error, status 0
#   -DDEMO=<house-demo> -DMODE=full
#       standard output is /dev/full: one line on standard error, status 1
# [-DCLEAN_ENV=ON]: house-demo runs with an empty environment (env -i), as
#   an installed program must: it finds house's shared libraries by its own
#   run path, never by LD_LIBRARY_PATH.
# [-DLIBRARY_PATH=<dir>]: with CLEAN_ENV, LD_LIBRARY_PATH is that folder
#   alone, for an install configured for a system libdir, which has no run
#   path, put somewhere else for the test.
set(demo "${DEMO}")
if(CLEAN_ENV AND LIBRARY_PATH)
    set(demo env -i "LD_LIBRARY_PATH=${LIBRARY_PATH}" "${DEMO}")
elseif(CLEAN_ENV)
    set(demo env -i "${DEMO}")
endif()
if(MODE STREQUAL "report")
    set(actual "${WORK}/house-demo-report.txt")
    execute_process(COMMAND ${demo}
        INPUT_FILE /dev/null
        OUTPUT_FILE "${actual}"
        ERROR_VARIABLE err
        RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "house-demo answered ${rc}, expected 0")
    endif()
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "house-demo wrote to standard error: ${err}")
    endif()
    file(SIZE "${actual}" size)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${actual}" "${EXPECTED}" RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        file(READ "${actual}" text)
        message(FATAL_ERROR
            "the report (${size} bytes) differs from ${EXPECTED}:\n${text}")
    endif()
elseif(MODE STREQUAL "full")
    execute_process(COMMAND ${demo}
        INPUT_FILE /dev/null
        OUTPUT_FILE /dev/full
        ERROR_VARIABLE err
        RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "1")
        message(FATAL_ERROR "house-demo answered ${rc} on a full device, expected 1")
    endif()
    if(NOT err MATCHES "^house-demo: [^\n]*could not be written[^\n]*\n$")
        message(FATAL_ERROR "unexpected standard error: '${err}'")
    endif()
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
