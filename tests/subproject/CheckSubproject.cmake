# Configures tests/subproject, a host that adds house with add_subdirectory,
# with each set of switches below, and checks which of house's targets it
# gets: the tests exactly when HOUSE_BUILD_TESTS asks for them, whatever the
# host's BUILD_TESTING.
#
#   cmake -DHOUSE=<house source> -DWORK=<scratch folder> -P CheckSubproject.cmake
cmake_minimum_required(VERSION 3.20)

# Each case: its name, its switches (comma-separated) and the targets made.
set(cases
    "no switch||"
    "tests alone|-DHOUSE_BUILD_TESTS=ON|house_tests"
    "host's BUILD_TESTING alone|-DBUILD_TESTING=ON|"
    "both|-DBUILD_TESTING=ON,-DHOUSE_BUILD_TESTS=ON|house_tests"
    "tests and demo|-DHOUSE_BUILD_TESTS=ON,-DHOUSE_BUILD_DEMO=ON|house_tests house-demo")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 switches)
    list(GET fields 2 expected)
    string(REPLACE "," ";" switches "${switches}")
    string(MAKE_C_IDENTIFIER "${name}" folder)
    set(build "${WORK}/${folder}")
    file(REMOVE_RECURSE "${build}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${build}"
                "-DHOUSE=${HOUSE}" ${switches}
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: the configure failed:\n${output}")
    endif()
    string(REGEX MATCHALL "house target: [^\n]*" found "${output}")
    list(TRANSFORM found REPLACE "house target: " "")
    list(JOIN found " " found)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${name}: targets '${found}', expected '${expected}'")
    endif()
    message(STATUS "${name}: ${found}")
endforeach()
