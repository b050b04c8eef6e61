# Install rules, the exported CMake package `house`, the pkg-config file
# house.pc and the Debian package (cpack -G DEB).
#
# Installed: the static libraries with the exported targets house::core,
# house::model, house::container and the umbrella house::house; the headers
# in <includedir>/house/, in their folders core/, model/ and container/, so
# that users write #include "house/model/Room.h" as the library itself does
# and the library owns one folder of <includedir>, named after itself;
# house-demo. Nothing built only for the tests is installed.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(HOUSE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/house"
    CACHE STRING "Where the CMake package files go, below the prefix")

install(TARGETS house_core
    EXPORT house-targets
    INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(TARGETS house_model house_container house_house
    EXPORT house-targets
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/src/house"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
    FILES_MATCHING PATTERN "*.h")
if(TARGET house-demo)
    install(TARGETS house-demo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

# The CMake package: find_package(house CONFIG) accepts any version 1.x.
install(EXPORT house-targets
    NAMESPACE house::
    FILE house-targets.cmake
    DESTINATION "${HOUSE_INSTALL_CMAKEDIR}")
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
    DESTINATION "${HOUSE_INSTALL_CMAKEDIR}")

# house.pc names absolute paths, so it is written when installing, for the
# prefix installed to: `cmake --install --prefix <dir>` and CPack (which
# installs to /usr) each get their own. The CMake package needs no such step:
# its files find the prefix from where they stand.
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(house_pc_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(house_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
set(house_pc "${PROJECT_BINARY_DIR}/pkgconfig/house.pc")
install(CODE "
    set(HOUSE_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(HOUSE_PC_LIBDIR [[${house_pc_LIBDIR}]])
    set(HOUSE_PC_INCLUDEDIR [[${house_pc_INCLUDEDIR}]])
    set(PROJECT_DESCRIPTION [[${PROJECT_DESCRIPTION}]])
    set(PROJECT_VERSION [[${PROJECT_VERSION}]])
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/house.pc.in]] [[${house_pc}]]
        @ONLY)
")
install(FILES "${house_pc}" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# The Debian package holds everything installed above. CPack writes its
# configuration into the top of the build tree, so only the top-level
# project sets it up.
if(NOT HOUSE_IS_TOP_LEVEL)
    return()
endif()
set(CPACK_PACKAGE_NAME "libhouse-dev")
set(CPACK_PACKAGE_VENDOR "The house developers")
set(CPACK_PACKAGE_CONTACT "The house developers"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "C++17 object model of a house with rooms, and its demonstration")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A small C++17 library: a date, a room, a cash office, an error object"
    "and a house that holds rooms, all derived from one abstract root that"
    "gives them the same six operations."
    ""
    "This package holds the static libraries, the headers, the CMake package"
    "(find_package(house)), the pkg-config file house.pc and the"
    "demonstration program house-demo.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "libdevel")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The dependencies are those of house-demo's shared libraries, found by
# dpkg-shlibdeps; the static libraries bring no others.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cmake, pkg-config")
include(CPack)
