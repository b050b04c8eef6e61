# Below C++17 the first error of each public header (those outside
# internal/) says that house needs C++17.
#   -DSOURCE=<house's src folder> -DCXX=<compiler> [-DCXX_FLAGS=<flags>]
file(GLOB_RECURSE headers "${SOURCE}/house/*.h")
list(FILTER headers EXCLUDE REGEX "/internal/")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
foreach(header IN LISTS headers)
    execute_process(COMMAND "${CXX}" -std=c++14 ${cxx_flags} "-I${SOURCE}"
            -fsyntax-only -x c++ "${header}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
    string(REGEX MATCH "error:[^\n]*" first "${messages}")
    if(rc EQUAL 0 OR NOT first MATCHES "house needs C\\+\\+17")
        message(FATAL_ERROR "${header} at C++14 answered ${rc}, expected a "
            "first error that names C++17:\n${messages}")
    endif()
endforeach()
