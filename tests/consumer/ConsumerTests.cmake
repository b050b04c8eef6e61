# The consumer project beside this file, built and tested (its own tests
# check what it prints) by ctest --build-and-test as a user of house builds
# it: with house's source tree in it, and against house installed into a
# prefix of this build tree. A relocatable install is moved after it is
# made, and everything runs from where it was moved to.

# house_add_project_test(<name> <project folder> <configure option>...): the
# project configured with this build's compiler, flags and configuration
# (and the options given, which win), built, and its tests run.
function(house_add_project_test name project)
    add_test(NAME ${name} COMMAND ${CMAKE_CTEST_COMMAND}
        --build-and-test "${project}" "${CMAKE_CURRENT_BINARY_DIR}/projects/${name}"
        --build-generator "${CMAKE_GENERATOR}"
        --build-makeprogram "${CMAKE_MAKE_PROGRAM}"
        --build-options
            "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
            "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
            "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
            "-DCMAKE_BUILD_TYPE=$<CONFIG>"
            ${ARGN}
        --test-command "${CMAKE_CTEST_COMMAND}" --output-on-failure)
    set_tests_properties(${name} PROPERTIES LABELS toolchain)
endfunction()

set(consumer "${CMAKE_CURRENT_LIST_DIR}")
if(BUILD_SHARED_LIBS)
    set(shared ON)
else()
    set(shared OFF)
endif()

# The source tree in a parent project whose Debug builds add -D_GLIBCXX_DEBUG
# for every target, house's too; BUILD_TESTING as a project that uses CTest
# has it: house's own tests must stay out all the same.
house_add_project_test(Consumer.AddSubdirectory "${consumer}"
    "-DHOUSE_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -DBUILD_SHARED_LIBS=${shared}
    -DBUILD_TESTING=ON -DTWO_ROOMS_DEBUG_MODE=ON -DCMAKE_BUILD_TYPE=Debug)
house_add_project_test(Consumer.FetchContent "${consumer}" -DHOUSE_FETCH=ON
    "-DFETCHCONTENT_SOURCE_DIR_HOUSE=${PROJECT_SOURCE_DIR}"
    -DBUILD_SHARED_LIBS=${shared})

if(NOT HOUSE_INSTALL)
    return()
endif()

set(work "${CMAKE_CURRENT_BINARY_DIR}/consumer")
set(prefix "${work}/prefix")
if(HOUSE_PC_RELOCATABLE)
    set(installed "${work}/installed")
else()
    set(installed "${prefix}")
endif()
add_test(NAME Consumer.Clean
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${installed}" "${prefix}")
add_test(NAME Consumer.Install
    COMMAND ${CMAKE_COMMAND} --install "${PROJECT_BINARY_DIR}"
            --prefix "${installed}" --config "$<CONFIG>")
set_tests_properties(Consumer.Clean Consumer.Install PROPERTIES
    FIXTURES_SETUP HouseInstalled LABELS toolchain)
set_tests_properties(Consumer.Install PROPERTIES DEPENDS Consumer.Clean)
if(HOUSE_PC_RELOCATABLE)
    add_test(NAME Consumer.MovePrefix
        COMMAND ${CMAKE_COMMAND} -E rename "${installed}" "${prefix}")
    set_tests_properties(Consumer.MovePrefix PROPERTIES
        FIXTURES_SETUP HouseInstalled DEPENDS Consumer.Install LABELS toolchain)
endif()

house_add_project_test(Consumer.FindPackage "${consumer}"
    "-DCMAKE_PREFIX_PATH=${prefix}" -DHOUSE_SHARED_LIBS=${shared}
    -DEXPECT_SHARED_HOUSE=${shared})
set(installed_tests Consumer.FindPackage)

# Configured for a system prefix (/usr, as the Debian packages are), house.pc
# names /usr, which pkg-config is told to read as the prefix. Without
# pkg-config the consumer project says it is missing.
set(pc_prefix "")
if(NOT HOUSE_PC_RELOCATABLE)
    set(pc_prefix "-DHOUSE_PC_PREFIX=${prefix}")
endif()
house_add_project_test(Consumer.PkgConfig "${consumer}" -DHOUSE_PKG_CONFIG=ON
    ${pc_prefix} -DEXPECT_SHARED_HOUSE=${shared})
set_tests_properties(Consumer.PkgConfig PROPERTIES ENVIRONMENT
    "PKG_CONFIG_PATH=${prefix}/${CMAKE_INSTALL_LIBDIR}/pkgconfig")
list(APPEND installed_tests Consumer.PkgConfig)

add_test(NAME Consumer.InstalledHeaders
    COMMAND ${CMAKE_COMMAND} "-DINCLUDE=${prefix}/${CMAKE_INSTALL_INCLUDEDIR}"
            "-DSOURCE=${PROJECT_SOURCE_DIR}/src"
            "-DLIBDIR=${prefix}/${CMAKE_INSTALL_LIBDIR}"
            "-DCXX=${CMAKE_CXX_COMPILER}" "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}"
            "-DPROGRAM=${consumer}/main.cpp"
            -P "${consumer}/CheckHeaders.cmake")
list(APPEND installed_tests Consumer.InstalledHeaders)

if(TARGET house-demo)
    # Installed for a system libdir, house-demo has no run path, and finds
    # the library in the test's prefix by LD_LIBRARY_PATH alone.
    set(library_path "")
    if(HOUSE_INSTALL_SYSTEM_LIBDIR AND BUILD_SHARED_LIBS)
        set(library_path "-DLIBRARY_PATH=${prefix}/${CMAKE_INSTALL_LIBDIR}")
    endif()
    add_test(NAME Consumer.InstalledDemo
        COMMAND ${CMAKE_COMMAND}
                "-DPROGRAM=${prefix}/${CMAKE_INSTALL_BINDIR}/house-demo"
                "-DEXPECTED=${house_report}" -DCLEAN_ENV=ON ${library_path}
                -P "${HOUSE_CHECK_OUTPUT}")
    list(APPEND installed_tests Consumer.InstalledDemo)
endif()
set_tests_properties(${installed_tests} PROPERTIES
    FIXTURES_REQUIRED HouseInstalled LABELS toolchain)
