# Install rules, the exported CMake package `house` and the pkg-config file
# house.pc. The Debian packages (debian/) install through them.
#
# Installed, in the components that the Debian packages follow:
#   runtime  the shared library libhouse.so.<major> (package libhouse<major>)
#   dev      the public headers in <includedir>/house/, in the folders of the
#            source tree; the static library or the shared library's .so
#            link; the CMake package, house.pc and LICENSE (package
#            libhouse-dev, which leaves LICENSE out)
#   demo     house-demo and its manual page (package house-demo)
#   doc      the API reference, from cmake/HouseDocs.cmake (libhouse-doc)
# Nothing built only for the tests is installed.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(HOUSE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/house"
    CACHE STRING "Where the CMake package files go, below the prefix")
# A distribution's package states the licence in its own copyright file, and
# one more licence file beside it is one too many: it turns this off.
option(HOUSE_INSTALL_LICENSE "Install LICENSE into <datarootdir>/doc/house" ON)

# Whether the libdir is one of the folders that the toolchain searches by
# itself. CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES names /lib, /usr/lib and
# their 32- and 64-bit siblings but no multiarch folder (on Debian 12 it
# lacks /usr/lib/x86_64-linux-gnu, where the packages put the library); the
# compiler's own folders, CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES, have them,
# and so does each of the former joined with CMAKE_LIBRARY_ARCHITECTURE.
set(house_system_libdirs ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES}
    ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
if(CMAKE_LIBRARY_ARCHITECTURE)
    foreach(dir IN LISTS CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES)
        list(APPEND house_system_libdirs "${dir}/${CMAKE_LIBRARY_ARCHITECTURE}")
    endforeach()
endif()
set(house_libdir "${CMAKE_INSTALL_FULL_LIBDIR}")
cmake_path(NORMAL_PATH house_libdir)
string(REGEX REPLACE "(.)/+$" "\\1" house_libdir "${house_libdir}")
set(HOUSE_INSTALL_SYSTEM_LIBDIR OFF)
foreach(dir IN LISTS house_system_libdirs)
    cmake_path(NORMAL_PATH dir)
    string(REGEX REPLACE "(.)/+$" "\\1" dir "${dir}")
    if(dir STREQUAL house_libdir)
        set(HOUSE_INSTALL_SYSTEM_LIBDIR ON)
    endif()
endforeach()

# Installed shared, house-demo finds the library from where it stands: an
# $ORIGIN-relative run path, so that a prefix outside the loader's folders
# works, and still works when moved. In a libdir that the toolchain searches
# anyway (/usr/lib/<multiarch>, as in the Debian packages) nothing gets a
# run path: it would only make the loader look there first. The build
# tree's run paths are $ORIGIN-relative too, so that no build folder reaches
# a linked file (its build ID included): two builds in two folders give the
# same files.
if(BUILD_SHARED_LIBS AND NOT CMAKE_INSTALL_RPATH)
    set_target_properties(house PROPERTIES BUILD_RPATH_USE_ORIGIN ON)
    if(TARGET house-demo)
        set_target_properties(house-demo PROPERTIES BUILD_RPATH_USE_ORIGIN ON)
        if(NOT HOUSE_INSTALL_SYSTEM_LIBDIR)
            file(RELATIVE_PATH house_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}"
                "${CMAKE_INSTALL_FULL_LIBDIR}")
            set_target_properties(house-demo PROPERTIES
                INSTALL_RPATH "\$ORIGIN/${house_bin_to_lib}")
        endif()
    endif()
endif()

install(TARGETS house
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
if(TARGET house-demo)
    install(TARGETS house-demo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
        COMPONENT demo)
    # The manual page as it stands; a distribution compresses it as it
    # wants (debhelper does for the Debian packages).
    install(FILES "${PROJECT_SOURCE_DIR}/app/house-demo.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT demo)
endif()

# The CMake package: find_package(house <version> CONFIG) accepts a request
# of the same major version, up to the installed one. The static and the shared library export the same
# targets from files of their own, so that one prefix may hold both;
# house-config.cmake chooses.
if(BUILD_SHARED_LIBS)
    set(house_kind shared)
else()
    set(house_kind static)
endif()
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

# house.pc. In a system prefix (/usr, or wherever the libdir is one of the
# toolchain's own folders, above) it names the plain system folders,
# prefix=/usr and libdir=${prefix}/lib/<multiarch>, so that pkg-config
# recognises them and gives no -I or -L for them. Anywhere else it names its
# prefix from where it stands (${pcfiledir}), as the CMake package does, so
# that a prefix still works after it is moved: it climbs from
# <libdir>/pkgconfig to the prefix, as many folders as that path has (three
# for lib/<multiarch>/pkgconfig). An absolute libdir, or one that climbs
# out of the prefix (../), keeps an absolute prefix.
set(house_pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
cmake_path(NORMAL_PATH house_pc_dir)
set(house_prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(NORMAL_PATH house_prefix)
if(house_prefix MATCHES "^/usr/?$" OR HOUSE_INSTALL_SYSTEM_LIBDIR)
    set(HOUSE_PC_RELOCATABLE OFF)
else()
    set(HOUSE_PC_RELOCATABLE ON)
endif()
if(NOT HOUSE_PC_RELOCATABLE OR IS_ABSOLUTE "${house_pc_dir}"
        OR house_pc_dir MATCHES "^\\.\\.(/|$)")
    string(REGEX REPLACE "(.)/+$" "\\1" HOUSE_PC_PREFIX "${house_prefix}")
else()
    string(REGEX REPLACE "[^/]+" ".." house_pc_up "${house_pc_dir}")
    set(HOUSE_PC_PREFIX "\${pcfiledir}/${house_pc_up}")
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

if(HOUSE_INSTALL_LICENSE)
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/house" COMPONENT dev)
endif()
