/// @file
/// HOUSE_API, the mark of every name that the library exports, and the mark
/// of the standard library modes that it carries; every public header
/// includes this one.
///
/// The library is built with its symbols hidden by default, so that a shared
/// build exports what HOUSE_API marks and nothing else: the public classes,
/// the free functions and objects that the library defines, and
/// house::detail::ForEachRoom, which the template CHouse::ForEachDo calls
/// from the program; beside them only the mode object of
/// house/core/BuildMode.h. With HOUSE_SHARED defined, HOUSE_API gives a name
/// default visibility, and on Windows dllexport where the DLL's own sources
/// are compiled (CMake defines house_EXPORTS there) and dllimport elsewhere.
/// The build defines HOUSE_SHARED when it compiles the shared library, and the
/// CMake targets pass it on to whatever links that library through CMake;
/// the pkg-config file does not, and need not: code that uses the library, a
/// program or a plugin, links and runs the same with HOUSE_SHARED or without
/// it (on Windows too, whose linker imports what the DLL exports by itself).
///
/// The library's classes hold standard containers, whose layout the standard
/// library's modes change: _GLIBCXX_DEBUG, and _GLIBCXX_USE_CXX11_ABI=0. In a
/// unit compiled in either mode, HOUSE_API tags every name it marks with the
/// mode, as the standard library tags its own `[abi:cxx11]`:
/// `abi:glibcxx_debug`, `abi:glibcxx_old_abi`. A class's tag marks its
/// members and every signature that names the class. The library's own
/// helpers carry HOUSE_DETAIL_MODE_TAG, so every name that the library
/// defines differs by mode. The release build's modes carry no tag: their
/// names are those of every earlier 2.x.
///
/// So a library of other modes defines none of a program's calls.
/// README.md ("The same build of the standard library") shows the linker's
/// complaint. Libraries of both modes may serve one program, each call
/// reaching its own mode's code, in these combinations:
/// - two static libraries: yes;
/// - a shared library and a static one: yes;
/// - two shared libraries: no, since both are libhouse.so.2 and one is
///   loaded;
/// - a Windows DLL, for units compiled with HOUSE_SHARED: no, since each of
///   their calls is an import that only the DLL answers.
#ifndef HOUSE_CORE_EXPORT_H
#define HOUSE_CORE_EXPORT_H

#if __cplusplus < 201703L
#error "house needs C++17 or later: compile with -std=c++17 or later"
#endif

// The standard library's own configuration, which defines its modes.
#include <cstddef>

#if defined(HOUSE_SHARED) && defined(_WIN32) && defined(house_EXPORTS)
#define HOUSE_DETAIL_EXPORT __declspec(dllexport)
#elif defined(HOUSE_SHARED) && defined(_WIN32)
#define HOUSE_DETAIL_EXPORT __declspec(dllimport)
#elif defined(HOUSE_SHARED)
#define HOUSE_DETAIL_EXPORT __attribute__((visibility("default")))
#else
#define HOUSE_DETAIL_EXPORT
#endif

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
/// Exports a public name from the shared library, tagged with the standard
/// library's modes where they are not the release build's.
#define HOUSE_API HOUSE_DETAIL_EXPORT HOUSE_DETAIL_MODE_TAG

// The root class has no code in the library. So a program imports nothing
// of it from a DLL, and a unit that uses it alone links without the DLL.
// The DLL still exports the root's type information.
#if defined(HOUSE_SHARED) && defined(_WIN32) && !defined(house_EXPORTS)
#define HOUSE_DETAIL_ROOT_API HOUSE_DETAIL_MODE_TAG
#else
#define HOUSE_DETAIL_ROOT_API HOUSE_API
#endif

#endif  // HOUSE_CORE_EXPORT_H
