# What an installed house gives a program: its headers are exactly the
# public headers of the source tree (those outside internal/); each compiles
# on its own, and below C++17 its first error says that house needs C++17;
# and PROGRAM links with the installed library in one _GLIBCXX_DEBUG mode
# and is refused in the other, the linker naming the mode.
#   -DINCLUDE=<installed include folder> -DSOURCE=<house's src folder>
#   -DCXX=<compiler> [-DCXX_FLAGS=<flags>] -DPROGRAM=<source>
#   [-DLIBDIR=<installed library folder>]
# The programs are linked in the working folder.
file(GLOB_RECURSE public RELATIVE "${SOURCE}" "${SOURCE}/house/*.h")
list(FILTER public EXCLUDE REGEX "/internal/")
file(GLOB_RECURSE headers RELATIVE "${INCLUDE}" "${INCLUDE}/house/*.h")
set(missing ${public})
list(REMOVE_ITEM missing ${headers})
set(extra ${headers})
list(REMOVE_ITEM extra ${public})
if(NOT public OR missing OR extra)
    message(FATAL_ERROR "the headers below ${INCLUDE}/house are not the "
        "public headers of ${SOURCE}/house: missing '${missing}', "
        "not public '${extra}'")
endif()
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")

# compile(<standard> <source> <output variable> [<argument>...]): the
# compiler's answer and its messages, in <output variable>_rc and <output
# variable>.
function(compile standard source out)
    execute_process(COMMAND "${CXX}" -std=c++${standard} ${cxx_flags}
            "-I${INCLUDE}" -x c++ "${source}" ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
    set(${out}_rc "${rc}" PARENT_SCOPE)
    set(${out} "${messages}" PARENT_SCOPE)
endfunction()

foreach(header IN LISTS headers)
    compile(17 "${INCLUDE}/${header}" alone -fsyntax-only)
    if(NOT alone_rc STREQUAL "0")
        message(FATAL_ERROR "${header} does not compile on its own:\n${alone}")
    endif()
    compile(14 "${INCLUDE}/${header}" old -fsyntax-only)
    string(REGEX MATCH "error:[^\n]*" first "${old}")
    if(old_rc STREQUAL "0" OR NOT first MATCHES "house needs C\\+\\+17")
        message(FATAL_ERROR "${header} at C++14 answered ${old_rc}, expected "
            "a first error that names C++17:\n${old}")
    endif()
endforeach()

set(libraries -lhouse)
if(LIBDIR)
    list(PREPEND libraries "-L${LIBDIR}")
endif()
string(RANDOM LENGTH 8 tag)
set(linked "")
foreach(mode -D_GLIBCXX_DEBUG -U_GLIBCXX_DEBUG)
    set(program "${CMAKE_CURRENT_BINARY_DIR}/mode-${tag}")
    compile(17 "${PROGRAM}" link ${mode} -x none ${libraries} -o "${program}")
    file(REMOVE "${program}")
    if(link_rc STREQUAL "0")
        list(APPEND linked ${mode})
    elseif(NOT link MATCHES "undefined[^\n]*house_built_with(out)?_GLIBCXX_DEBUG")
        message(FATAL_ERROR "${PROGRAM} with ${mode} failed to link without "
            "naming the mode:\n${link}")
    endif()
endforeach()
list(LENGTH linked count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${PROGRAM} linked with '${linked}': exactly one "
        "_GLIBCXX_DEBUG mode must link")
endif()
message(STATUS "${PROGRAM} links with ${linked} alone, as it must")
