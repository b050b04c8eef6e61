# Builds EveryAddition.cpp as a user would, with g++, clang++ and clang++-19
# (those found) at C++17, C++20 and C++23 (-std=c++2b), warnings as errors, against the
# library of this build, and runs each program.
#
#   cmake -DSOURCE=<EveryAddition.cpp> -DINCLUDE=<dir> -DLIBRARY=<file>
#         -DDEFINES=<name;...> -DWORK=<folder> -P CheckAdditions.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
list(TRANSFORM DEFINES PREPEND "-D")
get_filename_component(library_dir "${LIBRARY}" DIRECTORY)
foreach(name g++ clang++ clang++-19)
    find_program(compiler_${name} NAMES ${name})
    set(compiler "${compiler_${name}}")
    if(NOT compiler)
        continue()
    endif()
    # g++ 12 and clang 14 know C++23 by its draft name only.
    foreach(standard 17 20 2b)
        set(program "${WORK}/every_addition_${name}_${standard}")
        execute_process(
            COMMAND "${compiler}" -std=c++${standard} -Wall -Wextra -Wpedantic
                    -Werror ${DEFINES} "-I${INCLUDE}" "${SOURCE}" "${LIBRARY}"
                    "-Wl,-rpath,${library_dir}" -pthread -o "${program}"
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
