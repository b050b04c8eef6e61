/// @file
/// HOUSE_API, the mark of what the shared library exports, and the
/// link-time check of the standard library's mode; every public header
/// includes this one.
///
/// The library is built with its symbols hidden by default, so that a shared
/// build exports what HOUSE_API marks and nothing else: the public classes,
/// the free functions and objects that the library defines, the mode object
/// below, and house::detail::ForEachRoom, which the template CHouse::ForEachDo
/// calls from the program. HOUSE_API gives a name default visibility when
/// HOUSE_SHARED is defined, and is empty otherwise; it changes the
/// visibility alone, nothing of a class's layout or of a name's mangling.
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

// The standard library's own configuration, which defines its modes.
#include <cstddef>

/// @def HOUSE_API
/// Exports a public name from the shared library; empty in a static build.
#if defined(HOUSE_SHARED)
#define HOUSE_API __attribute__((visibility("default")))
#else
#define HOUSE_API
#endif

/// @def HOUSE_BUILD_MODE
/// The name of the standard library modes that this unit is compiled in,
/// the modes that change the layout of the library's classes.
///
/// The library defines one object of that name (house/core/BuildMode.cpp),
/// and every unit that includes a house header refers to the object of its
/// own modes: a program of other modes than the library finds none, and
/// fails to link with the name of the modes it needs. README.md ("The same
/// build of the standard library") has the rule and what to do.
#if defined(_GLIBCXX_DEBUG)
#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI == 0
#define HOUSE_BUILD_MODE house_built_with_GLIBCXX_DEBUG_old_abi
#else
#define HOUSE_BUILD_MODE house_built_with_GLIBCXX_DEBUG_cxx11_abi
#endif
#else
#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI == 0
#define HOUSE_BUILD_MODE house_built_without_GLIBCXX_DEBUG_old_abi
#else
#define HOUSE_BUILD_MODE house_built_without_GLIBCXX_DEBUG_cxx11_abi
#endif
#endif

/// The object that the library defines for the modes it was compiled in.
extern "C" HOUSE_API const char HOUSE_BUILD_MODE;

// The reference that makes the linker look for the object. `used` keeps it
// in the unit's object file although nothing reads it, and `retain` keeps it
// in the linked file when the linker drops unused sections (--gc-sections).
#if defined(__has_attribute)
#if __has_attribute(retain)
#define HOUSE_DETAIL_RETAIN __attribute__((used, retain))
#endif
#endif
#ifndef HOUSE_DETAIL_RETAIN
#define HOUSE_DETAIL_RETAIN __attribute__((used))
#endif
namespace house::detail {
HOUSE_DETAIL_RETAIN static const char* const kBuildModeReference =
    &HOUSE_BUILD_MODE;
}  // namespace house::detail
#undef HOUSE_DETAIL_RETAIN

#endif  // HOUSE_CORE_EXPORT_H
