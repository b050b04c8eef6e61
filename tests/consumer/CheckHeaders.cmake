# What an installed house gives a program: every header below INCLUDE/house
# compiles on its own, and below C++17 fails with an error that names it
# (but BuildConfig.h, which holds preprocessor lines alone); no
# internal header is installed; and PROGRAM, compiled in the other
# _GLIBCXX_DEBUG mode than the installed library's, is refused with an error
# that names the mode.
#   -DINCLUDE=<installed include folder> -DCXX=<compiler> [-DCXX_FLAGS=<flags>]
#   -DPROGRAM=<source>
file(GLOB_RECURSE internal LIST_DIRECTORIES true "${INCLUDE}/house/*")
list(FILTER internal INCLUDE REGEX "/internal(/|$)")
if(internal)
    message(FATAL_ERROR "internal headers are installed: ${internal}")
endif()
file(GLOB_RECURSE headers RELATIVE "${INCLUDE}" "${INCLUDE}/house/*.h")
if(NOT headers)
    message(FATAL_ERROR "no header installed below ${INCLUDE}/house")
endif()
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")

# compile(<standard> <source> <output variable> [<flag>...]): the compiler's
# answer and its messages, in <output variable>_rc and <output variable>.
function(compile standard source out)
    execute_process(COMMAND "${CXX}" -std=c++${standard} ${cxx_flags} ${ARGN}
            -fsyntax-only "-I${INCLUDE}" -x c++ "${source}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
    set(${out}_rc "${rc}" PARENT_SCOPE)
    set(${out} "${messages}" PARENT_SCOPE)
endfunction()

foreach(header IN LISTS headers)
    compile(17 "${INCLUDE}/${header}" alone)
    if(NOT alone_rc STREQUAL "0")
        message(FATAL_ERROR "${header} does not compile on its own:\n${alone}")
    endif()
    if(header STREQUAL "house/core/BuildConfig.h")
        continue()
    endif()
    compile(14 "${INCLUDE}/${header}" old)
    if(old_rc STREQUAL "0" OR NOT old MATCHES "house needs C\\+\\+17")
        message(FATAL_ERROR "${header} at C++14 answered ${old_rc}, expected "
            "the error that names C++17:\n${old}")
    endif()
endforeach()

file(STRINGS "${INCLUDE}/house/core/BuildConfig.h" debug
    REGEX "^#define HOUSE_BUILT_WITH_GLIBCXX_DEBUG [01]$")
if(debug MATCHES "1$")
    set(other -U_GLIBCXX_DEBUG)
else()
    set(other -D_GLIBCXX_DEBUG)
endif()
compile(17 "${PROGRAM}" refused ${other})
if(refused_rc STREQUAL "0" OR NOT refused MATCHES "_GLIBCXX_DEBUG[^\n]*differ in layout")
    message(FATAL_ERROR "${PROGRAM} with ${other} against this house "
        "answered ${refused_rc}, expected a refusal naming _GLIBCXX_DEBUG:\n${refused}")
endif()
message(STATUS "${PROGRAM} with ${other}: refused, as it must be")
