# The project and the pkg-config line of docs/link.md, built with house's
# source tree and against house installed, then moved (unless for a system
# libdir, which the Debian packages' tests take), and what they print; for
# Windows under the emulator, line by line (its text mode ends a line in
# "\r\n").
set(consumer_checks TEST ${CMAKE_COMMAND} "-DEMULATOR=${emulator}" -DTEXT=ON
    -DPROGRAM=./two_rooms${CMAKE_EXECUTABLE_SUFFIX}
    -DEXPECTED=${consumer}/expected-output.txt -P ${check_output})

# In a parent with BUILD_TESTING whose Debug builds add -D_GLIBCXX_DEBUG.
house_add_project_test(Consumer.AddSubdirectory "${consumer}"
    "-DHOUSE_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -DBUILD_TESTING=ON
    -DBUILD_SHARED_LIBS=$<BOOL:${BUILD_SHARED_LIBS}> -DCMAKE_BUILD_TYPE=Debug
    "-DCMAKE_CXX_FLAGS_DEBUG=-g -D_GLIBCXX_DEBUG" ${consumer_checks})
# wine finds a DLL beside the program or in a folder of WINEPATH.
if(WIN32)
    set_tests_properties(Consumer.AddSubdirectory PROPERTIES ENVIRONMENT
        "WINEPATH=${CMAKE_BINARY_DIR}/projects/Consumer.AddSubdirectory/house")
endif()

if(NOT HOUSE_INSTALL OR NOT HOUSE_INSTALL_RELOCATABLE)
    return()
endif()
set(prefix "${CMAKE_CURRENT_BINARY_DIR}/consumer/prefix")
add_test(NAME Consumer.Install COMMAND ${CMAKE_COMMAND} "-DBUILD=${PROJECT_BINARY_DIR}"
    "-DPREFIX=${prefix}" -DCONFIG=$<CONFIG> -P ${consumer}/InstallMoved.cmake)
set_tests_properties(Consumer.Install PROPERTIES FIXTURES_SETUP HouseInstalled LABELS toolchain)

# Found in the prefix alone, not in CMake's own folders.
house_add_project_test(Consumer.FindPackage "${consumer}"
    "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
    -DHOUSE_SHARED_LIBS=$<BOOL:${BUILD_SHARED_LIBS}> ${consumer_checks})
if(WIN32)
    set_tests_properties(Consumer.FindPackage PROPERTIES ENVIRONMENT
        "WINEPATH=${prefix}/${CMAKE_INSTALL_BINDIR}")
endif()
set(installed_tests Consumer.FindPackage)

# The command line of docs/link.md, which passes none of the build's flags;
# so not when a flag changes the library's mode or needs a runtime of its
# own.
file(STRINGS "${PROJECT_SOURCE_DIR}/docs/link.md" pkg_config_command
    REGEX "^c\\+\\+ .*pkg-config")
# Not for another target: the line compiles with the host's c++.
if(NOT CMAKE_CROSSCOMPILING
        AND NOT CMAKE_CXX_FLAGS MATCHES "_GLIBCXX_DEBUG|_GLIBCXX_USE_CXX11_ABI|-fsanitize|-stdlib=")
    file(MAKE_DIRECTORY "${prefix}-pkg-config")
    add_test(NAME Consumer.PkgConfig COMMAND sh -c "cp '${consumer}/main.cpp' . \
&& ${pkg_config_command} && '${CMAKE_COMMAND}' -DPROGRAM=./two_rooms \
-DEXPECTED='${consumer}/expected-output.txt' -P '${check_output}'")
    set_tests_properties(Consumer.PkgConfig PROPERTIES WORKING_DIRECTORY
        "${prefix}-pkg-config" ENVIRONMENT "PKG_CONFIG_PATH=${prefix}/${CMAKE_INSTALL_LIBDIR}/pkgconfig"
        LABELS "toolchain;posix")
    list(APPEND installed_tests Consumer.PkgConfig)
endif()

# The installed house-demo, with an empty environment (not under wine, which
# needs one).
if(TARGET house-demo AND NOT (WIN32 AND CMAKE_CROSSCOMPILING))
    house_add_script_test(Consumer.InstalledDemo CheckOutput.cmake -DCLEAN_ENV=ON
        "-DPROGRAM=${prefix}/${CMAKE_INSTALL_BINDIR}/house-demo"
        "-DEXPECTED=${house_report}")
    set_tests_properties(Consumer.InstalledDemo PROPERTIES LABELS "toolchain;posix")
    list(APPEND installed_tests Consumer.InstalledDemo)
endif()
set_tests_properties(${installed_tests} PROPERTIES FIXTURES_REQUIRED HouseInstalled)
