# The consumer project beside this file, built as a user of house would
# build it: against house installed into a fresh prefix in the build tree,
# once with find_package and once with pkg-config, and with house's source
# tree added as a subdirectory. The install runs first, as a fixture. The
# installed programs run with no LD_LIBRARY_PATH: a shared install finds its
# libraries by its run paths alone.
set(consumer_script "${CMAKE_CURRENT_LIST_DIR}/CheckConsumer.cmake")
set(consumer_work "${CMAKE_CURRENT_BINARY_DIR}/consumer")
set(consumer_prefix "${consumer_work}/prefix")
set(consumer_toolchain
    "-DGENERATOR=${CMAKE_GENERATOR}"
    "-DCXX=${CMAKE_CXX_COMPILER}"
    "-DBUILD_TYPE=$<CONFIG>"
    "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}"
    "-DLINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    "-DSHARED=${BUILD_SHARED_LIBS}")

add_test(NAME Consumer.AddSubdirectory
    COMMAND ${CMAKE_COMMAND} -DMODE=add_subdirectory
            -DHOUSE=${PROJECT_SOURCE_DIR} -DWORK=${consumer_work}/subdirectory
            ${consumer_toolchain} -P ${consumer_script})

if(NOT HOUSE_INSTALL)
    return()
endif()

add_test(NAME Consumer.Install
    COMMAND ${CMAKE_COMMAND} -DMODE=install -DBUILD=${PROJECT_BINARY_DIR}
            -DPREFIX=${consumer_prefix} -DCONFIG=$<CONFIG>
            -P ${consumer_script})
set_tests_properties(Consumer.Install PROPERTIES FIXTURES_SETUP HouseInstalled)

add_test(NAME Consumer.FindPackage
    COMMAND ${CMAKE_COMMAND} -DMODE=find_package -DPREFIX=${consumer_prefix}
            -DWORK=${consumer_work}/find-package
            ${consumer_toolchain} -P ${consumer_script})
set_tests_properties(Consumer.FindPackage PROPERTIES
    FIXTURES_REQUIRED HouseInstalled)

add_test(NAME Consumer.InstalledHeaders
    COMMAND ${CMAKE_COMMAND} -DMODE=headers -DPREFIX=${consumer_prefix}
            -DWORK=${consumer_work}/headers
            ${consumer_toolchain} -P ${consumer_script})
set_tests_properties(Consumer.InstalledHeaders PROPERTIES
    FIXTURES_REQUIRED HouseInstalled)

# Configured for a system prefix (/usr, as the Debian packages are), the
# install names its folders plainly: house.pc names /usr, which pkg-config
# is told to read as the test's prefix, and house-demo carries no run path,
# so it finds the library in the test's prefix by LD_LIBRARY_PATH alone.
set(consumer_pc_prefix "")
set(consumer_library_path "")
if(NOT HOUSE_PC_RELOCATABLE)
    set(consumer_pc_prefix "-DPC_PREFIX=${consumer_prefix}")
endif()
if(HOUSE_INSTALL_SYSTEM_LIBDIR AND BUILD_SHARED_LIBS)
    set(consumer_library_path
        "-DLIBRARY_PATH=${consumer_prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()

find_program(HOUSE_PKG_CONFIG NAMES pkg-config pkgconf)
if(HOUSE_PKG_CONFIG)
    add_test(NAME Consumer.PkgConfig
        COMMAND ${CMAKE_COMMAND} -DMODE=pkg_config
                -DPC_DIR=${consumer_prefix}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
                ${consumer_pc_prefix} -DWORK=${consumer_work}/pkg-config
                ${consumer_toolchain} -P ${consumer_script})
    set_tests_properties(Consumer.PkgConfig PROPERTIES
        FIXTURES_REQUIRED HouseInstalled)
endif()

if(TARGET house-demo)
    add_test(NAME Consumer.InstalledDemo
        COMMAND ${CMAKE_COMMAND}
                -DDEMO=${consumer_prefix}/${CMAKE_INSTALL_BINDIR}/house-demo
                -DMODE=report
                -DEXPECTED=${CMAKE_CURRENT_LIST_DIR}/../demo/expected-report.txt
                -DWORK=${consumer_work} -DCLEAN_ENV=ON ${consumer_library_path}
                -P ${CMAKE_CURRENT_LIST_DIR}/../demo/CheckDemo.cmake)
    set_tests_properties(Consumer.InstalledDemo PROPERTIES
        FIXTURES_REQUIRED HouseInstalled)
endif()

# A prefix moved after the install still serves: house.pc and the run paths
# name it relative to where they stand. A system prefix is not moved.
if(HOUSE_PKG_CONFIG AND HOUSE_PC_RELOCATABLE)
    set(consumer_moved_demo "")
    if(TARGET house-demo)
        set(consumer_moved_demo
            "-DDEMO=${CMAKE_INSTALL_BINDIR}/house-demo"
            "-DEXPECTED=${CMAKE_CURRENT_LIST_DIR}/../demo/expected-report.txt")
    endif()
    add_test(NAME Consumer.MovedPrefix
        COMMAND ${CMAKE_COMMAND} -DMODE=moved -DBUILD=${PROJECT_BINARY_DIR}
                -DCONFIG=$<CONFIG> -DWORK=${consumer_work}/moved
                -DLIBDIR=${CMAKE_INSTALL_LIBDIR} ${consumer_moved_demo}
                ${consumer_toolchain} -P ${consumer_script})
endif()
