/// @file
/// HOUSE_API, the mark of every public class, function and object of the
/// library.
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

// Every public header includes this one, and so the check that the program
// and the library agree on the standard library's layout.
#include "house/core/BuildConfig.h"

#if defined(HOUSE_SHARED)
#define HOUSE_API __attribute__((visibility("default")))
#else
#define HOUSE_API
#endif

#endif  // HOUSE_CORE_EXPORT_H
