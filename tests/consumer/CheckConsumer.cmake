# Builds and runs the consumer project beside this script the way a user of
# house would, and checks what it prints against expected-output.txt.
#   -DMODE=install -DBUILD=<house build tree> -DPREFIX=<dir> [-DCONFIG=<cfg>]
#       installs house into PREFIX, emptied first
#   -DMODE=find_package -DPREFIX=<dir> -DWORK=<dir> [toolchain]
#       the consumer project finds house installed in PREFIX
#   -DMODE=add_subdirectory -DHOUSE=<house source tree> -DWORK=<dir> [toolchain]
#       the consumer project builds house as its subdirectory
#   -DMODE=pkg_config -DPC_DIR=<dir of house.pc> -DWORK=<dir> -DCXX=<compiler>
#       [-DCXX_FLAGS=<flags>] [-DLINKER_FLAGS=<flags>] [-DPC_PREFIX=<dir>]
#       compiles main.cpp with the flags that pkg-config gives for house;
#       with PC_PREFIX, pkg-config reads house.pc's prefix as that folder
#   -DMODE=moved -DBUILD=<house build tree> -DWORK=<dir> -DLIBDIR=<libdir>
#       -DCXX=<compiler> [-DCONFIG=<cfg>] [-DDEMO=<bindir>/house-demo -DEXPECTED=<report>]
#       installs house into WORK/installed, moves that prefix to WORK/moved,
#       then builds and runs the pkg-config consumer against the moved
#       prefix, and runs the moved house-demo (DEMO, relative to the prefix)
#       with an empty environment
#   -DMODE=headers -DPREFIX=<dir> -DWORK=<dir> -DCXX=<compiler> [-DCXX_FLAGS=<flags>]
#       every header installed in PREFIX compiles on its own, no internal
#       header is installed, and a program built with _GLIBCXX_DEBUG against
#       a house built without it (or the reverse) fails to compile, naming
#       the cause
# [-DSHARED=ON]: house is installed shared; the program must need its
#   libraries (readelf -d), and finds them by its run path. Without it, the
#   program must need none of them.
# toolchain: [-DGENERATOR=<name>] [-DCXX=<compiler>] [-DBUILD_TYPE=<cfg>]
#            [-DCXX_FLAGS=<flags>] [-DLINKER_FLAGS=<flags>]
set(consumer "${CMAKE_CURRENT_LIST_DIR}")

# run(<step> <command>...): runs the command and fails, with its output,
# unless it succeeds.
function(run step)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE rc
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "${step} failed (${rc}):\n${out}")
    endif()
endfunction()

# check_report(<program> <expected> [<argument>...]): the program prints
# exactly the text of the file <expected> in the consumer project, and
# nothing on standard error.
function(check_report program expected_file)
    execute_process(COMMAND "${program}" ${ARGN}
        INPUT_FILE /dev/null
        RESULT_VARIABLE rc
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    file(READ "${consumer}/${expected_file}" expected)
    if(NOT rc STREQUAL "0" OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
        message(FATAL_ERROR "${program} answered ${rc}\n"
            "standard output:\n${out}\nstandard error:\n${err}\n"
            "expected:\n${expected}")
    endif()
endfunction()

# check_needed(<program>): the program needs house's shared libraries when
# SHARED is on, and none of them otherwise.
function(check_needed program)
    find_program(readelf NAMES readelf REQUIRED)
    execute_process(COMMAND "${readelf}" -d "${program}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "readelf -d ${program} failed:\n${dynamic}")
    endif()
    foreach(library libhouse.so.2)
        string(FIND "${dynamic}" "Shared library: [${library}]" at)
        if(SHARED AND at LESS 0)
            message(FATAL_ERROR "${program} does not need ${library}:\n${dynamic}")
        elseif(NOT SHARED AND NOT at LESS 0)
            message(FATAL_ERROR "${program} needs ${library}, yet house "
                "is static:\n${dynamic}")
        endif()
    endforeach()
endfunction()

# build_consumer(<configure arguments>...): configures, builds and runs the
# consumer project in WORK, emptied first.
function(build_consumer)
    file(REMOVE_RECURSE "${WORK}")
    set(toolchain "")
    if(GENERATOR)
        list(APPEND toolchain -G "${GENERATOR}")
    endif()
    if(CXX)
        list(APPEND toolchain "-DCMAKE_CXX_COMPILER=${CXX}")
    endif()
    if(SHARED)
        set(shared ON)
    else()
        set(shared OFF)
    endif()
    list(APPEND toolchain
        "-DBUILD_SHARED_LIBS=${shared}"
        "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
    run("configure" "${CMAKE_COMMAND}" -S "${consumer}" -B "${WORK}"
        ${toolchain} ${ARGN})
    run("build" "${CMAKE_COMMAND}" --build "${WORK}")
    check_needed("${WORK}/two_rooms")
    check_report("${WORK}/two_rooms" expected-output.txt)
    check_report("${WORK}/load_plugin" expected-plugin-output.txt
        "${WORK}/libtwo_rooms_plugin.so")
endfunction()

# pkg_config_consumer(<dir of house.pc> <work dir>): compiles main.cpp in the
# work folder, emptied first, with the flags that pkg-config gives for house,
# and runs it.
function(pkg_config_consumer pc_dir work)
    find_program(pkg_config NAMES pkg-config pkgconf REQUIRED)
    set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
    if(PC_PREFIX)
        set(pkg_config "${pkg_config}" "--define-variable=prefix=${PC_PREFIX}")
    endif()
    execute_process(COMMAND ${pkg_config} --cflags --libs house
        RESULT_VARIABLE rc
        OUTPUT_VARIABLE flags
        ERROR_VARIABLE err
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "pkg-config knows no house in ${pc_dir}: ${err}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS} ${LINKER_FLAGS}")
    if(SHARED)
        # The run path to the shared libraries, which sit where no loader
        # looks by itself: what the README tells pkg-config users to add.
        execute_process(COMMAND ${pkg_config} --variable=libdir house
            OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND flags "-Wl,-rpath,${libdir}")
    endif()
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    set(program "${work}/two_rooms")
    run("compile" "${CXX}" -std=c++17 ${cxx_flags} "-I${consumer}/decoy"
        "${consumer}/main.cpp" ${flags} -o "${program}")
    check_needed("${program}")
    check_report("${program}" expected-output.txt)
endfunction()

set(config "")
if(CONFIG)
    set(config --config "${CONFIG}")
endif()
if(MODE STREQUAL "install")
    file(REMOVE_RECURSE "${PREFIX}")
    run("install" "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
        ${config})
elseif(MODE STREQUAL "find_package")
    build_consumer("-DCMAKE_PREFIX_PATH=${PREFIX}")
    # The package found must be the one in PREFIX, not one installed elsewhere.
    file(STRINGS "${WORK}/CMakeCache.txt" found REGEX "^house_DIR:")
    string(REGEX REPLACE "^[^=]*=" "" found "${found}")
    file(REAL_PATH "${PREFIX}" prefix)
    file(REAL_PATH "${found}" found)
    string(FIND "${found}/" "${prefix}/" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "found house in ${found}, not below ${prefix}")
    endif()
elseif(MODE STREQUAL "add_subdirectory")
    # BUILD_TESTING as a project that uses CTest has it: house's own tests
    # must stay out all the same.
    build_consumer("-DHOUSE_SOURCE_DIR=${HOUSE}" -DBUILD_TESTING=ON)
elseif(MODE STREQUAL "pkg_config")
    pkg_config_consumer("${PC_DIR}" "${WORK}")
elseif(MODE STREQUAL "headers")
    # What is installed is all that a program has: a public header that
    # needs one of the library's internal headers fails here.
    set(include "${PREFIX}/include")
    file(GLOB_RECURSE internal LIST_DIRECTORIES true "${include}/house/*")
    list(FILTER internal INCLUDE REGEX "/internal(/|$)")
    if(internal)
        message(FATAL_ERROR "internal headers are installed: ${internal}")
    endif()
    file(GLOB_RECURSE headers RELATIVE "${include}" "${include}/house/*.h")
    if(NOT headers)
        message(FATAL_ERROR "no header installed below ${include}/house")
    endif()
    file(REMOVE_RECURSE "${WORK}")
    file(MAKE_DIRECTORY "${WORK}")
    separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
    foreach(header IN LISTS headers)
        file(WRITE "${WORK}/alone.cpp" "#include \"${header}\"\n")
        run("${header} on its own" "${CXX}" -std=c++17 ${cxx_flags}
            -fsyntax-only "-I${include}" "${WORK}/alone.cpp")
    endforeach()
    # The other standard library mode: std::list of another layout.
    file(STRINGS "${include}/house/core/BuildConfig.h" debug
        REGEX "^#define HOUSE_BUILT_WITH_GLIBCXX_DEBUG [01]$")
    if(debug MATCHES "1$")
        set(other -U_GLIBCXX_DEBUG)
    else()
        set(other -D_GLIBCXX_DEBUG)
    endif()
    execute_process(COMMAND "${CXX}" -std=c++17 ${cxx_flags} -fsyntax-only ${other}
            "-I${include}" "${consumer}/main.cpp"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(rc STREQUAL "0" OR NOT out MATCHES "_GLIBCXX_DEBUG.*differ in layout")
        message(FATAL_ERROR "main.cpp with ${other} against this house "
            "answered ${rc}, expected a refusal naming _GLIBCXX_DEBUG:\n${out}")
    endif()
    message(STATUS "${other}: refused, as it must be")
elseif(MODE STREQUAL "moved")
    file(REMOVE_RECURSE "${WORK}")
    run("install" "${CMAKE_COMMAND}" --install "${BUILD}"
        --prefix "${WORK}/installed" ${config})
    file(RENAME "${WORK}/installed" "${WORK}/moved")
    pkg_config_consumer("${WORK}/moved/${LIBDIR}/pkgconfig" "${WORK}/pkg-config")
    if(DEMO)
        run("house-demo from the moved prefix" "${CMAKE_COMMAND}"
            "-DDEMO=${WORK}/moved/${DEMO}" -DMODE=report -DCLEAN_ENV=ON
            "-DEXPECTED=${EXPECTED}" "-DWORK=${WORK}"
            -P "${consumer}/../demo/CheckDemo.cmake")
    endif()
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
