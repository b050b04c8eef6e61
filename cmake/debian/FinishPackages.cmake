# Run by cpack (CPACK_POST_BUILD_SCRIPTS) on the packages it made: what the
# DEB generator of CPack 3.25 cannot write. Each package is unpacked and
# rebuilt with dpkg-deb, which dates its members by SOURCE_DATE_EPOCH when
# that is set, as CPack does:
# - the packages in CPACK_HOUSE_MULTIARCH_SAME get "Multi-Arch: same" (CPack
#   has no variable for the field);
# - the packages in CPACK_HOUSE_LDCONFIG_TRIGGERED lose the postinst and the
#   postrm that CPack adds to any package with a library below /usr/lib,
#   which only call ldconfig: their ldconfig trigger does that already;
# - a -dbgsym package gets its md5sums file written anew (CPack's names its
#   files by their absolute paths in the staging folder), its .debug files
#   the mode 0644, and its documentation folder as a link to that of the
#   package it depends on, as Debian's own -dbgsym packages have it.

find_program(dpkg_deb dpkg-deb)
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err
        OUTPUT_QUIET)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed: ${err}")
    endif()
endfunction()

foreach(package_file IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package_file MATCHES "\\.d?deb$")
        continue()
    endif()
    if(NOT dpkg_deb)
        message(FATAL_ERROR "finishing ${package_file} needs dpkg-deb")
    endif()
    set(tree "${package_file}.tree")
    file(REMOVE_RECURSE "${tree}")
    run("${dpkg_deb}" --raw-extract "${package_file}" "${tree}")
    set(control "${tree}/DEBIAN/control")
    file(READ "${control}" fields)
    string(REGEX MATCH "(^|\n)Package: ([^\n]+)" name "${fields}")
    set(name "${CMAKE_MATCH_2}")

    if(name IN_LIST CPACK_HOUSE_MULTIARCH_SAME
            AND NOT fields MATCHES "(^|\n)Multi-Arch:")
        string(REGEX REPLACE "(^|\n)(Architecture: [^\n]+\n)"
            "\\1\\2Multi-Arch: same\n" fields "${fields}")
        file(WRITE "${control}" "${fields}")
    endif()

    if(name IN_LIST CPACK_HOUSE_LDCONFIG_TRIGGERED)
        file(STRINGS "${tree}/DEBIAN/triggers" triggers)
        if(NOT "activate-noawait ldconfig" IN_LIST triggers)
            message(FATAL_ERROR "${name} has no ldconfig trigger")
        endif()
        foreach(script postinst postrm)
            if(EXISTS "${tree}/DEBIAN/${script}")
                # Only CPack's own script goes: if/fi around one ldconfig.
                file(STRINGS "${tree}/DEBIAN/${script}" lines)
                list(FILTER lines EXCLUDE REGEX
                    "^(|#!/bin/sh|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|fi|[\t ]*ldconfig)$")
                if(lines)
                    message(FATAL_ERROR "${name}'s ${script} does more than "
                        "call ldconfig: ${lines}")
                endif()
                file(REMOVE "${tree}/DEBIAN/${script}")
            endif()
        endforeach()
    endif()

    string(REGEX MATCH "(^|\n)Package-Type: ddeb\n" ddeb "${fields}")
    if(ddeb)
        string(REGEX REPLACE "-dbgsym$" "" stripped "${name}")
        file(MAKE_DIRECTORY "${tree}/usr/share/doc")
        file(CREATE_LINK "${stripped}" "${tree}/usr/share/doc/${name}" SYMBOLIC)
        file(GLOB_RECURSE debug_files "${tree}/usr/lib/debug/*.debug")
        set(md5sums "")
        foreach(file IN LISTS debug_files)
            file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
                WORLD_READ)
            file(MD5 "${file}" sum)
            file(RELATIVE_PATH path "${tree}" "${file}")
            string(APPEND md5sums "${sum}  ${path}\n")
        endforeach()
        file(WRITE "${tree}/DEBIAN/md5sums" "${md5sums}")
    endif()

    run("${dpkg_deb}" --root-owner-group -Zxz --build "${tree}" "${package_file}")
    file(REMOVE_RECURSE "${tree}")
endforeach()
