/// @file
/// Defines HOUSE_API, which marks the names that the library exports.
/// Every public header includes this file.
#ifndef HOUSE_CORE_EXPORT_H
#define HOUSE_CORE_EXPORT_H

#if __cplusplus < 201703L
#error "house needs C++17 or later: compile with -std=c++17 or later"
#endif

// Brings in the standard library's configuration, which defines its modes.
#include <cstddef>

// Exports a name from the shared library. The library is compiled with its
// symbols hidden. On ELF its version script, cmake/HouseExports.map, also hides
// the standard library's names, which libstdc++ marks visible. So a shared
// build exports what this macro marks and nothing else. The build defines
// HOUSE_SHARED for the shared library, and the CMake target passes it on to
// what links that library. On Windows the DLL's own sources export, since CMake
// defines house_EXPORTS there; every other unit imports. A program compiled
// without HOUSE_SHARED links too, as by the pkg-config line of docs/link.md.
#if defined(HOUSE_SHARED) && defined(_WIN32) && defined(house_EXPORTS)
#define HOUSE_DETAIL_EXPORT __declspec(dllexport)
#elif defined(HOUSE_SHARED) && defined(_WIN32)
#define HOUSE_DETAIL_EXPORT __declspec(dllimport)
#elif defined(HOUSE_SHARED)
#define HOUSE_DETAIL_EXPORT __attribute__((visibility("default")))
#else
#define HOUSE_DETAIL_EXPORT
#endif

// Tags a name with the standard library's modes, as the standard library
// tags its own names `[abi:cxx11]`:
// - `abi:glibcxx_debug` for _GLIBCXX_DEBUG;
// - `abi:glibcxx_old_abi` for _GLIBCXX_USE_CXX11_ABI=0.
//
// Both modes change the layout of the standard containers that the classes
// hold. A class's tag marks its members and every signature that names the
// class. So a library of other modes defines none of a program's calls, and
// the link fails. Libraries of two modes may meet in one program, and the
// linker keeps one definition of each name. So a name whose code depends on
// the modes must differ by mode. The library's helpers, which it does not
// export, carry this tag alone where they need it. The default modes (no
// _GLIBCXX_DEBUG, the C++11 string ABI) carry no tag, so their names stay
// those of every earlier 2.x. docs/modes.md says which modes a program must
// share, and which libraries of two modes can serve one program.
#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI == 0
#define HOUSE_DETAIL_OLD_ABI 1
#endif
#if defined(_GLIBCXX_DEBUG) && defined(HOUSE_DETAIL_OLD_ABI)
#define HOUSE_DETAIL_MODE_TAG \
    __attribute__((abi_tag("glibcxx_debug", "glibcxx_old_abi")))
#elif defined(_GLIBCXX_DEBUG)
#define HOUSE_DETAIL_MODE_TAG __attribute__((abi_tag("glibcxx_debug")))
#elif defined(HOUSE_DETAIL_OLD_ABI)
#define HOUSE_DETAIL_MODE_TAG __attribute__((abi_tag("glibcxx_old_abi")))
#else
#define HOUSE_DETAIL_MODE_TAG
#endif

/// @def HOUSE_API
/// Exports a name from the shared library.
///
/// It also tags the name with the unit's standard library modes, unless they
/// are the default ones. The library marks these names with it:
/// - the public classes;
/// - the free functions and objects that the library defines;
/// - house::detail::ForEachRoom, which the template CHouse::ForEachDo calls
///   from the program.
///
/// Beside them, the shared library exports only the mode object of
/// house/core/BuildMode.h.
#define HOUSE_API HOUSE_DETAIL_EXPORT HOUSE_DETAIL_MODE_TAG

// A program imports nothing of the root class from a DLL, since the root
// has no code there (house/core/BuildMode.h says what that gives). The DLL
// still exports the root's type information.
#if defined(HOUSE_SHARED) && defined(_WIN32) && !defined(house_EXPORTS)
#define HOUSE_DETAIL_ROOT_API HOUSE_DETAIL_MODE_TAG
#else
#define HOUSE_DETAIL_ROOT_API HOUSE_API
#endif

#endif  // HOUSE_CORE_EXPORT_H
