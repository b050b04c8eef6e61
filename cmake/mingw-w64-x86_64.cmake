# Builds for 64-bit Windows with Debian's mingw-w64 (posix threads). wine runs
# the programs quietly: its notes on standard error would fail the tests' checks.
# Each program and DLL carries its C++ runtime, so wine needs no path to it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
# Each prefix of CMAKE_PREFIX_PATH is a root too, searched as it stands and not
# below mingw-w64's. Libraries, headers and packages come from these roots
# alone. Programs, such as wine, come from the host's own folders.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
# Without wine, or with a cached one since removed, there is no emulator.
# house's tests then refuse to configure.
find_program(WINE_EXECUTABLE wine)
if(WINE_EXECUTABLE AND EXISTS "${WINE_EXECUTABLE}")
    set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all "${WINE_EXECUTABLE}")
endif()
