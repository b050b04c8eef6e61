/// @file
/// HOUSE_API, the mark of every public class, function and object of the
/// library.
///
/// The library is built with its symbols hidden by default, so that a shared
/// build exports the library's public names and nothing else. HOUSE_API
/// gives a name default visibility when the library is built shared
/// (HOUSE_SHARED, which the build defines for the library and for everything
/// that links it), and is empty for the static build.
#ifndef HOUSE_CORE_EXPORT_H
#define HOUSE_CORE_EXPORT_H

// Every public header includes this one, and so the check that the program
// and the library agree on the standard library's layout.
#include "house/core/BuildConfig.h"

#if defined(HOUSE_SHARED) && defined(__GNUC__)
#define HOUSE_API __attribute__((visibility("default")))
#else
#define HOUSE_API
#endif

#endif  // HOUSE_CORE_EXPORT_H
