# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the components are installed
# into its staging folder, before it makes the packages: strips what the
# packages ship as Debian's own tools strip it. Every ELF file loses the
# .comment and .note sections (the compiler's and linker's names; the
# build ID is in .note.gnu.build-id, which stays); the static libraries
# lose their debug information too, deterministically. The executables and
# shared libraries keep theirs here: CPack moves it into the -dbgsym
# packages and strips them afterwards.
set(unneeded --remove-section=.comment --remove-section=.note)
file(GLOB_RECURSE staged LIST_DIRECTORIES false
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 8 HEX)
    if(magic STREQUAL "213c617263683e0a") # "!<arch>\n": a static library
        set(command "${CPACK_HOUSE_STRIP}" --strip-debug ${unneeded}
            --enable-deterministic-archives "${file}")
    elseif(magic MATCHES "^7f454c46") # "\x7fELF"
        set(command "${CPACK_HOUSE_OBJCOPY}" ${unneeded} "${file}")
    else()
        continue()
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "stripping ${file} failed: ${err}")
    endif()
endforeach()
