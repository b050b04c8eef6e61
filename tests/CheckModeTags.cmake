# Fails on a name that a library archive defines without its standard library
# modes' tag. The default modes carry no tag, so they pass.
#   -DNM=<nm> -DLIBRARY=<archive>
# Archives of two modes may meet in one program, where the linker keeps one
# definition of each name. So each name must differ (house/core/Export.h).
# The C names are left out: the mode object names its modes itself. So are the
# standard library's names, which it tags itself.
set(standard "^_Z(T[VIS]|GV)?Z?N?K?(S[tsaidob]|[0-9]+__gnu_(cxx|debug)|10__cxxabiv1|n[wa]|d[la])")
execute_process(COMMAND ${NM} -g --defined-only --format=posix "${LIBRARY}"
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(symbols MATCHES "house_built_without_GLIBCXX_DEBUG_cxx11_abi")
    message(STATUS "${LIBRARY}: the default modes, which carry no tag")
    return()
endif()
string(REGEX MATCHALL "(^|\n)_Z[^ \n]*" names "${symbols}")
list(TRANSFORM names STRIP)
list(REMOVE_DUPLICATES names)
list(FILTER names EXCLUDE REGEX "${standard}")
set(untagged ${names})
list(FILTER untagged EXCLUDE REGEX "B(13glibcxx_debug|15glibcxx_old_abi)")
if(untagged)
    list(JOIN untagged "\n" untagged)
    message(FATAL_ERROR "${LIBRARY} defines names without its modes' tag "
        "(c++filt reads them):\n${untagged}")
endif()
list(LENGTH names count)
message(STATUS "${LIBRARY}: each of its ${count} own names carries its modes")
