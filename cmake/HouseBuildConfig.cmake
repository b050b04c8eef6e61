# Run by the install (cmake/HouseInstall.cmake): writes house/core/BuildConfig.h
# from the record that src/house/core/BuildConfig.cpp leaves in the library
# file, and installs it.
#   house_library     the library file being installed
#   house_config_in   cmake/BuildConfig.h.in
#   house_config      where the header is written first
#   house_config_dir  its folder in the install, below the prefix
file(STRINGS "${house_library}" house_modes REGEX "house build: _GLIBCXX_")
foreach(mode GLIBCXX_DEBUG GLIBCXX_USE_CXX11_ABI)
    if(NOT house_modes MATCHES "house build: _${mode}=([01])")
        message(FATAL_ERROR "${house_library} records no _${mode}")
    endif()
    set(HOUSE_${mode} ${CMAKE_MATCH_1})
endforeach()
configure_file("${house_config_in}" "${house_config}" @ONLY)
if(NOT IS_ABSOLUTE "${house_config_dir}")
    set(house_config_dir "${CMAKE_INSTALL_PREFIX}/${house_config_dir}")
endif()
file(INSTALL "${house_config}" DESTINATION "${house_config_dir}")
