# Runs a program with /dev/null as its input, and fails unless it answers right.
#   -DPROGRAM=<file> [-DARGS=<argument;...>] -DEXPECTED=<file>: the program
#       writes that file byte for byte and nothing on standard error, and answers 0.
#       With -DTEXT=ON, the check goes line by line: "\r\n" ends a line as "\n" does.
#   -DFULL=ON: with /dev/full as its output, the program says on one line of
#       standard error that the report could not be written, and answers 1.
#   -DCLEAN_ENV=ON: the environment is empty. An installed program must then
#       find the shared library by its own run path.
#   -DEMULATOR=<command line>: runs a cross-compiled program (wine, qemu-user
#       or the i386 loader).
separate_arguments(command UNIX_COMMAND "${EMULATOR}")
list(APPEND command "${PROGRAM}" ${ARGS})
if(CLEAN_ENV)
    list(PREPEND command env -i)
endif()
string(RANDOM LENGTH 8 tag)
set(output "${CMAKE_CURRENT_BINARY_DIR}/output-${tag}.txt")
if(FULL)
    set(output /dev/full)
endif()
execute_process(COMMAND ${command} INPUT_FILE /dev/null OUTPUT_FILE "${output}"
    ERROR_VARIABLE err RESULT_VARIABLE rc)
if(FULL)
    if(NOT rc STREQUAL "1" OR NOT err MATCHES "^[^\n]*could not be written[^\n]*\n$")
        message(FATAL_ERROR "${PROGRAM} on a full device answered ${rc}, "
            "expected 1, and wrote to standard error:\n${err}")
    endif()
    return()
endif()
set(lines "")
if(TEXT)
    set(lines --ignore-eol)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files ${lines} "${output}"
    "${EXPECTED}" RESULT_VARIABLE differ)
file(READ "${output}" out)
file(REMOVE "${output}")
if(NOT rc STREQUAL "0" OR NOT err STREQUAL "" OR NOT differ EQUAL 0)
    file(READ "${EXPECTED}" expected)
    message(FATAL_ERROR "${PROGRAM} answered ${rc} (expected 0)\nstandard output:\n"
        "${out}\nstandard error:\n${err}\nexpected standard output (${EXPECTED}):\n${expected}")
endif()
