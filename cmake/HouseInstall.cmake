# Install rules, the exported CMake package `house`, the pkg-config file
# house.pc and the Debian packages (cpack -G DEB).
#
# Installed, in three components that the Debian packages follow:
#   runtime  the shared library libhouse.so.<major> (package
#            libhouse<major>)
#   dev      the public headers in <includedir>/house/, in their folders
#            core/, model/ and container/, so that users write
#            #include "house/model/Room.h" as the library itself does and
#            the library owns one folder of <includedir>, named after
#            itself, with the generated house/core/BuildConfig.h; the
#            static library or the shared library's .so link; the CMake
#            package and house.pc (package libhouse-dev)
#   demo     house-demo and its manual page (package house-demo)
# Nothing built only for the tests is installed.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(HOUSE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/house"
    CACHE STRING "Where the CMake package files go, below the prefix")
# The default is a placeholder (example.org is reserved for examples): set
# it to the real maintainer before publishing the packages.
set(HOUSE_PACKAGE_CONTACT "Placeholder Maintainer <placeholder@example.org>"
    CACHE STRING
    "Maintainer of the Debian packages, as \"Name <address>\"; set it before publishing")
option(HOUSE_INSTALL_DEBIAN_DOCS
    "Install each Debian package's copyright and changelog (for cpack)" OFF)
# A distribution's package states the licence in its own copyright file, and
# one more licence file beside it is one too many: it turns this off.
option(HOUSE_INSTALL_LICENSE
    "Install LICENSE into <datarootdir>/doc/house (unless HOUSE_INSTALL_DEBIAN_DOCS)"
    ON)

get_target_property(house_library_type house_house TYPE)
if(house_library_type STREQUAL "SHARED_LIBRARY")
    set(house_kind shared)
else()
    set(house_kind static)
endif()

# Installed shared, house-demo finds the library from where it stands: an $ORIGIN-relative run path, so that a
# prefix outside the loader's folders works, and still works when moved. A
# libdir that the toolchain searches anyway (/usr/lib/<multiarch>, as in
# the Debian packages) gets none. The build tree's run paths are
# $ORIGIN-relative too, so that no build folder reaches a linked file (its
# build ID included): two builds in two folders give the same files.
if(house_kind STREQUAL "shared" AND NOT CMAKE_INSTALL_RPATH)
    set_target_properties(house_house PROPERTIES BUILD_RPATH_USE_ORIGIN ON)
    if(TARGET house-demo)
        set_target_properties(house-demo PROPERTIES BUILD_RPATH_USE_ORIGIN ON)
    endif()
    if(NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST
            CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES)
        file(RELATIVE_PATH house_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}"
            "${CMAKE_INSTALL_FULL_LIBDIR}")
        if(TARGET house-demo)
            set_target_properties(house-demo PROPERTIES
                INSTALL_RPATH "\$ORIGIN/${house_bin_to_lib}")
        endif()
    endif()
endif()

install(TARGETS house_house
    EXPORT house-targets
    INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT dev
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime
        NAMELINK_COMPONENT dev)
# The public headers alone: each layer's internal/ folder holds the headers
# that only the library's sources include, and no public header may include
# one (tests/CheckLayering.cmake), so they stay out of the install.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/src/house"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
    COMPONENT dev
    FILES_MATCHING PATTERN "*.h"
    PATTERN "internal" EXCLUDE)
install(FILES "${HOUSE_GENERATED_INCLUDE_DIR}/house/core/BuildConfig.h"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/house/core"
    COMPONENT dev)
if(TARGET house-demo)
    install(TARGETS house-demo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
        COMPONENT demo)
    # The manual page, compressed as Debian wants it.
    set(house_manpage "${PROJECT_BINARY_DIR}/man/house-demo.1.gz")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/man")
    execute_process(COMMAND gzip -9nc "${PROJECT_SOURCE_DIR}/app/house-demo.1"
        OUTPUT_FILE "${house_manpage}" COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/app/house-demo.1")
    install(FILES "${house_manpage}"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT demo)
endif()

# The CMake package: find_package(house CONFIG) accepts any version of the
# same major version. The static and the shared library export the same targets from files of
# their own, so that one prefix may hold both; house-config.cmake chooses.
install(EXPORT house-targets
    NAMESPACE house::
    FILE house-${house_kind}-targets.cmake
    DESTINATION "${HOUSE_INSTALL_CMAKEDIR}"
    COMPONENT dev)
configure_package_config_file(
    "${CMAKE_CURRENT_LIST_DIR}/house-config.cmake.in"
    "${PROJECT_BINARY_DIR}/house-config.cmake"
    INSTALL_DESTINATION "${HOUSE_INSTALL_CMAKEDIR}")
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/house-config-version.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES
        "${PROJECT_BINARY_DIR}/house-config.cmake"
        "${PROJECT_BINARY_DIR}/house-config-version.cmake"
    DESTINATION "${HOUSE_INSTALL_CMAKEDIR}"
    COMPONENT dev)

# house.pc names its prefix from where it stands (${pcfiledir}), as the CMake
# package does, so that a prefix still works after it is moved: it climbs
# from <libdir>/pkgconfig to the prefix, as many folders as that path has
# (three for lib/<multiarch>/pkgconfig). An absolute libdir is the one case
# left with an absolute prefix.
set(house_pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
cmake_path(NORMAL_PATH house_pc_dir)
if(IS_ABSOLUTE "${house_pc_dir}" OR house_pc_dir MATCHES "^\\.\\.(/|$)")
    set(HOUSE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
    string(REGEX MATCHALL "[^/]+" house_pc_parts "${house_pc_dir}")
    set(HOUSE_PC_PREFIX "\${pcfiledir}")
    foreach(part IN LISTS house_pc_parts)
        string(APPEND HOUSE_PC_PREFIX "/..")
    endforeach()
endif()
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(HOUSE_PC_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(HOUSE_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
set(house_pc "${PROJECT_BINARY_DIR}/pkgconfig/house.pc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/house.pc.in" "${house_pc}" @ONLY)
install(FILES "${house_pc}" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig"
    COMPONENT dev)

# The Debian packages, one a component. CPack writes its configuration into
# the top of the build tree, so only the top-level project sets it up.
#
# libhouse-dev holds the static libraries beside the shared libraries'
# links, and one build makes one kind: the packages are made from a shared
# build, and HOUSE_PACKAGE_STATIC_BUILD names a static build of the same
# sources (configured with HOUSE_BUILD_DEMO off) whose dev component goes
# into libhouse-dev as well.
if(NOT HOUSE_IS_TOP_LEVEL)
    return()
endif()
set(HOUSE_PACKAGE_STATIC_BUILD "" CACHE PATH
    "A static build of house whose libraries libhouse-dev holds too")

set(house_runtime_package "libhouse${PROJECT_VERSION_MAJOR}")
set(house_packages ${house_runtime_package} libhouse-dev house-demo)
set(CPACK_PACKAGE_NAME "house")
set(CPACK_PACKAGE_VENDOR "The house authors")
set(CPACK_PACKAGE_CONTACT "${HOUSE_PACKAGE_CONTACT}")
# Each package's description is its component's own, synopsis first. CPack
# puts the package summary before it unless the summary is CPack's default,
# so the summary is left at that.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# The ELF files go in unstripped: CPack splits each one's debug information
# into a -dbgsym package (.ddeb, found by its build ID), then strips it.
# Stripped as Debian strips them: StripStaged.cmake takes the .comment and
# .note sections out of every ELF file and the debug information out of the
# static libraries, before CPack looks at them. The debug information is
# what the compiler flags ask for (-g in a distribution's flags).
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/debian/StripStaged.cmake")
set(CPACK_HOUSE_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_HOUSE_STRIP "${CMAKE_STRIP}")
# CPack 3.25 writes no Multi-Arch field, and it adds a postinst and a postrm
# that call ldconfig to any package with a library below /usr/lib, although
# the runtime package has dpkg's ldconfig trigger. FinishPackages.cmake
# rebuilds each package with dpkg-deb: the field added, those two scripts
# taken out. Every file in the packages carries SOURCE_DATE_EPOCH as its
# date when that is set, so that two builds give the same packages.
set(CPACK_POST_BUILD_SCRIPTS
    "${CMAKE_CURRENT_LIST_DIR}/debian/FinishPackages.cmake")
set(CPACK_HOUSE_MULTIARCH_SAME
    "${house_runtime_package}" "${house_runtime_package}-dbgsym" libhouse-dev)
set(CPACK_HOUSE_LDCONFIG_TRIGGERED "${house_runtime_package}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The packages depend on one another as their components do.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME "${house_runtime_package}")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION "libs")
# The symbols file (cmake/debian/symbols, which update-symbols.sh
# regenerates) gives each exported symbol the upstream version that first
# exported it; the shlibs file, for tools that read no symbols file, names
# this upstream version: a program built against it runs with any later one
# of the same major version, which is the ABI promise. dpkg's ldconfig
# trigger brings the loader's cache up to date.
set(house_shlibs "libhouse ${PROJECT_VERSION_MAJOR} ${house_runtime_package} (>= ${PROJECT_VERSION})\n")
file(WRITE "${PROJECT_BINARY_DIR}/debian/shlibs" "${house_shlibs}")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    "${PROJECT_BINARY_DIR}/debian/shlibs"
    "${CMAKE_CURRENT_LIST_DIR}/debian/symbols"
    "${CMAKE_CURRENT_LIST_DIR}/debian/triggers")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(JOIN "\n" CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "C++17 object model of a house with rooms - shared library"
    "A small C++17 library: a date, a room, a cash office, an error object"
    "and a house that holds rooms, all derived from one abstract root that"
    "gives them the same six operations."
    ""
    "This package holds the shared library libhouse.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME "libhouse-dev")
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION "libdevel")
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_DEBIAN_DEV_PACKAGE_SUGGESTS "cmake, pkg-config")
string(JOIN "\n" CPACK_COMPONENT_DEV_DESCRIPTION
    "C++17 object model of a house with rooms - development files"
    "A small C++17 library: a date, a room, a cash office, an error object"
    "and a house that holds rooms, all derived from one abstract root that"
    "gives them the same six operations."
    ""
    "This package holds the headers, the static libraries, the links to the"
    "shared libraries, the CMake package (find_package(house)) and the"
    "pkg-config file house.pc.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME "house-demo")
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION "misc")
string(JOIN "\n" CPACK_COMPONENT_DEMO_DESCRIPTION
    "demonstration program of the house object model"
    "house-demo builds a house with two cash offices and prints a fixed"
    "report: the rooms' descriptions as the house's traversal gathers them,"
    "and the house's own description.")
# house-demo needs the runtime package's libraries. dpkg-shlibdeps finds
# them here, and the package depends on the runtime package's own version.
set(CPACK_COMPONENT_DEMO_DEPENDS runtime)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${PROJECT_BINARY_DIR}/src/house")

if(HOUSE_PACKAGE_STATIC_BUILD)
    set(CPACK_INSTALL_CMAKE_PROJECTS
        "${HOUSE_PACKAGE_STATIC_BUILD};house;ALL;/"
        "${PROJECT_BINARY_DIR};house;ALL;/")
endif()

# Each package's machine-readable copyright file and its changelog.
if(HOUSE_INSTALL_DEBIAN_DOCS)
    # The licence's text after its copyright line. In the copyright format
    # a paragraph's lines begin with a blank, and an empty line is " .".
    file(READ "${PROJECT_SOURCE_DIR}/LICENSE" license)
    string(FIND "${license}" "Permission" at)
    string(SUBSTRING "${license}" ${at} -1 license)
    string(STRIP "${license}" license)
    string(REPLACE "\n\n" "\n.\n" license "${license}")
    string(REPLACE "\n" "\n " license "${license}")
    set(HOUSE_LICENSE_TEXT " ${license}")
    set(debian "${PROJECT_BINARY_DIR}/debian")
    configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in"
        "${debian}/copyright" @ONLY)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in"
        "${debian}/changelog" @ONLY)
    # The changelog names each version itself, as CHANGELOG.md does: its
    # newest entry must be this one.
    file(STRINGS "${debian}/changelog" house_newest LIMIT_COUNT 1)
    set(house_package_version
        "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
    if(NOT house_newest MATCHES "^house \\(${house_package_version}\\) ")
        message(FATAL_ERROR "cmake/debian/changelog.in begins with "
            "'${house_newest}': it needs an entry for ${house_package_version}")
    endif()
    execute_process(COMMAND gzip -9nc "${debian}/changelog"
        OUTPUT_FILE "${debian}/changelog.Debian.gz" COMMAND_ERROR_IS_FATAL ANY)
    foreach(component runtime dev demo)
        list(POP_FRONT house_packages package)
        install(FILES "${debian}/copyright" "${debian}/changelog.Debian.gz"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}"
            COMPONENT ${component})
    endforeach()
elseif(HOUSE_INSTALL_LICENSE)
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/house" COMPONENT dev)
endif()
include(CPack)
