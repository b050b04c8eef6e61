# Runs a program, with /dev/null as its input, and checks what it does.
#   -DPROGRAM=<file> [-DARGS=<argument;...>] -DEXPECTED=<file>
#       standard output byte for byte that file, nothing on standard
#       error, status 0
#   -DPROGRAM=<file> -DFULL=ON
#       standard output is /dev/full: one line on standard error that says
#       the report could not be written, status 1
# [-DCLEAN_ENV=ON]: the program runs with an empty environment (env -i), as
#   an installed program must: it finds house's shared library by its own
#   run path, never by LD_LIBRARY_PATH.
set(command "${PROGRAM}" ${ARGS})
if(CLEAN_ENV)
    list(PREPEND command env -i)
endif()
if(FULL)
    execute_process(COMMAND ${command}
        INPUT_FILE /dev/null OUTPUT_FILE /dev/full
        ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "1"
            OR NOT err MATCHES "^[^\n]*could not be written[^\n]*\n$")
        message(FATAL_ERROR "${PROGRAM} on a full device answered ${rc}, "
            "expected 1, and wrote to standard error:\n${err}")
    endif()
    return()
endif()
get_filename_component(name "${PROGRAM}" NAME)
string(RANDOM LENGTH 8 tag)
set(actual "${CMAKE_CURRENT_BINARY_DIR}/${name}-output-${tag}.txt")
execute_process(COMMAND ${command}
    INPUT_FILE /dev/null OUTPUT_FILE "${actual}"
    ERROR_VARIABLE err RESULT_VARIABLE rc)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
    "${actual}" "${EXPECTED}" RESULT_VARIABLE differ)
file(READ "${actual}" out)
file(REMOVE "${actual}")
if(NOT rc STREQUAL "0" OR NOT err STREQUAL "" OR NOT differ EQUAL 0)
    file(READ "${EXPECTED}" expected)
    message(FATAL_ERROR "${PROGRAM} answered ${rc} (expected 0)\n"
        "standard output:\n${out}\nstandard error:\n${err}\n"
        "expected standard output (${EXPECTED}):\n${expected}")
endif()
