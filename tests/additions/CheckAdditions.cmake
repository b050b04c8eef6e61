# Builds EveryAddition.cpp as a user would, with each compiler given and at
# C++17 and C++20, warnings as errors, against the libraries of this build,
# and runs each program.
#
#   cmake -DCOMPILERS=<c++;...> -DSOURCE=<EveryAddition.cpp> -DINCLUDE=<dirs>
#         -DLIBRARIES=<library files> -DDEFINES=<-D...> -DWORK=<folder>
#         -P CheckAdditions.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
list(TRANSFORM INCLUDE PREPEND "-I")
file(MAKE_DIRECTORY "${WORK}")
set(rpath "")
foreach(library IN LISTS LIBRARIES)
    get_filename_component(folder "${library}" DIRECTORY)
    list(APPEND rpath "-Wl,-rpath,${folder}")
endforeach()
foreach(compiler IN LISTS COMPILERS)
    get_filename_component(name "${compiler}" NAME)
    foreach(standard 17 20)
        set(program "${WORK}/every_addition_${name}_${standard}")
        execute_process(
            COMMAND "${compiler}" -std=c++${standard} -Wall -Wextra -Wpedantic
                    -Werror ${DEFINES} ${INCLUDE} "${SOURCE}" ${LIBRARIES}
                    ${rpath} -pthread -o "${program}"
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${name} -std=c++${standard} failed:\n${out}")
        endif()
        execute_process(COMMAND "${program}"
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${name} -std=c++${standard}: ${program} "
                "answered ${rc}:\n${out}")
        endif()
        message(STATUS "${name} -std=c++${standard}: built and passed")
    endforeach()
endforeach()
