# The install rules, the CMake package and house.pc.
# Each rule names a component, for `cmake --install --component`: runtime (the
# shared library), dev (the rest of the library), demo (house-demo) and doc
# (the API reference, cmake/HouseDocs.cmake). Debian's build installs every
# component (CONTRIBUTING.md, "The packages").
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(HOUSE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/house"
    CACHE STRING "Where the CMake package files go, below the prefix")
option(HOUSE_INSTALL_LICENSE "Install LICENSE (not for a distribution's package)" ON)

# The install is relocatable unless the libdir is absolute or one the compiler
# searches (docs/install.md, "A moved prefix"). CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES holds
# /usr/lib/<multiarch>, which the platform's list lacks.
cmake_path(SET house_libdir NORMALIZE "${CMAKE_INSTALL_FULL_LIBDIR}")
string(REGEX REPLACE "(.)/$" "\\1" house_libdir "${house_libdir}")
set(HOUSE_INSTALL_RELOCATABLE ON)
if(house_libdir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES
        OR IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(HOUSE_INSTALL_RELOCATABLE OFF)
endif()
if(HOUSE_INSTALL_RELOCATABLE AND BUILD_SHARED_LIBS AND TARGET house-demo
        AND NOT CMAKE_INSTALL_RPATH)
    file(RELATIVE_PATH house_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${house_libdir}")
    set_target_properties(house-demo PROPERTIES INSTALL_RPATH "\$ORIGIN/${house_bin_to_lib}")
endif()

# The destinations are GNUInstallDirs' defaults.
install(TARGETS house EXPORT house-targets ARCHIVE COMPONENT dev
    LIBRARY COMPONENT runtime NAMELINK_COMPONENT dev RUNTIME COMPONENT runtime
    FILE_SET HEADERS COMPONENT dev)
if(TARGET house-demo)
    install(TARGETS house-demo COMPONENT demo)
    install(FILES app/house-demo.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT demo)
endif()
if(HOUSE_INSTALL_LICENSE)
    install(FILES LICENSE TYPE DOC COMPONENT dev)
endif()

# The static and the shared library's targets, for a prefix that holds both.
set(house_kind static)
if(BUILD_SHARED_LIBS)
    set(house_kind shared)
endif()
install(EXPORT house-targets NAMESPACE house:: FILE house-${house_kind}-targets.cmake
    DESTINATION "${HOUSE_INSTALL_CMAKEDIR}" COMPONENT dev)
configure_package_config_file(cmake/house-config.cmake.in house-config.cmake
    INSTALL_DESTINATION "${HOUSE_INSTALL_CMAKEDIR}")
write_basic_package_version_file(house-config-version.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/house-config.cmake"
    "${PROJECT_BINARY_DIR}/house-config-version.cmake"
    DESTINATION "${HOUSE_INSTALL_CMAKEDIR}" COMPONENT dev)

# A relocatable house.pc finds its prefix from its own folder, <libdir>/pkgconfig.
set(HOUSE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
if(HOUSE_INSTALL_RELOCATABLE)
    string(REGEX REPLACE "[^/]+" ".." house_pc_up "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    set(HOUSE_PC_PREFIX "\${pcfiledir}/${house_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)  # an absolute folder replaces ${prefix}
    set(HOUSE_PC_${dir} "\${prefix}")
    cmake_path(APPEND HOUSE_PC_${dir} "${CMAKE_INSTALL_${dir}}")
endforeach()
configure_file(cmake/house.pc.in house.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/house.pc"
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig" COMPONENT dev)
