# Builds for a Debian release architecture with Debian's cross compiler for
# HOUSE_TARGET_TRIPLET (i686-linux-gnu, arm-linux-gnueabihf, ...), which the
# presets set. qemu-user runs the programs with the triplet's own libraries.
# An x86-64 kernel runs i386 programs itself, so the triplet's loader starts
# them there: qemu-i386 hangs in the threads' tests.
if(NOT HOUSE_TARGET_TRIPLET)
    message(FATAL_ERROR "linux-cross.cmake needs -DHOUSE_TARGET_TRIPLET=<triplet>")
endif()
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${HOUSE_TARGET_TRIPLET}")
string(REPLACE powerpc64le ppc64le CMAKE_SYSTEM_PROCESSOR "${CMAKE_SYSTEM_PROCESSOR}")
set(CMAKE_C_COMPILER ${HOUSE_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HOUSE_TARGET_TRIPLET}-g++)
set(sysroot /usr/${HOUSE_TARGET_TRIPLET})
# Each prefix of CMAKE_PREFIX_PATH is a root too, as for mingw-w64.
set(CMAKE_FIND_ROOT_PATH ${sysroot} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${sysroot}/lib/ld-linux.so.2 --library-path ${sysroot}/lib)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L ${sysroot})
endif()
# The checks that CMake compiles read this file again and need the triplet.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HOUSE_TARGET_TRIPLET)
