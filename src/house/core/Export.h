/// @file
/// HOUSE_API, the mark of every public class, function and object of the
/// library; every public header includes this one.
///
/// The library is built with its symbols hidden by default, so that a shared
/// build exports the library's public names and nothing else. HOUSE_API
/// gives a name default visibility when HOUSE_SHARED is defined, and is
/// empty otherwise; it changes the visibility alone, nothing of a class's
/// layout or of a name's mangling.
///
/// The build defines HOUSE_SHARED when it compiles the shared library, and the
/// CMake targets pass it on to whatever links that library through CMake;
/// the pkg-config file does not, and need not. The mark matters only where
/// the library's own definitions are compiled, with hidden symbols: code
/// that uses the library, a program or a plugin, links and runs the same
/// with HOUSE_SHARED or without it.
#ifndef HOUSE_CORE_EXPORT_H
#define HOUSE_CORE_EXPORT_H

#if __cplusplus < 201703L
#error "house needs C++17 or later: compile with -std=c++17 or later"
#endif

// The installed library records how it was compiled, and a program compiled in
// another standard library mode stops there (house/core/BuildConfig.h). A
// build tree, where the library and its users are compiled together, and a
// source tree have no record.
#if !defined(HOUSE_IN_BUILD_TREE) && __has_include("house/core/BuildConfig.h")
#include "house/core/BuildConfig.h"
#endif

/// @def HOUSE_API
/// Exports a public name from the shared library; empty in a static build.
#if defined(HOUSE_SHARED)
#define HOUSE_API __attribute__((visibility("default")))
#else
#define HOUSE_API
#endif

#endif  // HOUSE_CORE_EXPORT_H
