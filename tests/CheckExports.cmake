# Fails unless a shared library of the release build's modes exports exactly
# the names of its symbols file, whatever the optimisation level.
#   -DNM=<nm> -DLIBRARY=<libhouse.so.N> -DSYMBOLS=<debian/libhouseN.symbols>
# In other modes every name carries a tag, which the file does not list.
execute_process(COMMAND ${NM} -D --defined-only --format=posix "${LIBRARY}"
    OUTPUT_VARIABLE out COMMAND_ERROR_IS_FATAL ANY)
if(NOT out MATCHES "(^|\n)house_built_without_GLIBCXX_DEBUG_cxx11_abi ")
    message(STATUS "${LIBRARY}: not the release build's modes, whose names the file lists")
    return()
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" exported "${out}")
list(TRANSFORM exported STRIP)
file(STRINGS "${SYMBOLS}" listed REGEX "^ [^ ]+@Base ")
list(TRANSFORM listed REPLACE "^ ([^@]+)@Base .*" "\\1")
set(added ${exported})
list(REMOVE_ITEM added ${listed})
set(gone ${listed})
list(REMOVE_ITEM gone ${exported})
if(added OR gone)
    list(TRANSFORM added PREPEND "+ ")
    list(TRANSFORM gone PREPEND "- ")
    list(JOIN added "\n" added)
    list(JOIN gone "\n" gone)
    message(FATAL_ERROR "${LIBRARY} exports (+) or lacks (-) names of ${SYMBOLS} "
        "(c++filt reads them):\n${added}\n${gone}")
endif()
list(LENGTH listed count)
message(STATUS "${LIBRARY} exports the ${count} names of ${SYMBOLS}")
