/// @file
/// Declares the mode object, whose name spells the standard library modes
/// that the library was compiled in. Every unit that includes the header of
/// a class with code in the library refers to it.
#ifndef HOUSE_CORE_BUILDMODE_H
#define HOUSE_CORE_BUILDMODE_H

#include "house/core/Export.h"

/// @def HOUSE_BUILD_MODE
/// Names the standard library modes that this unit is compiled in.
#if defined(_GLIBCXX_DEBUG) && defined(HOUSE_DETAIL_OLD_ABI)
#define HOUSE_BUILD_MODE house_built_with_GLIBCXX_DEBUG_old_abi
#elif defined(_GLIBCXX_DEBUG)
#define HOUSE_BUILD_MODE house_built_with_GLIBCXX_DEBUG_cxx11_abi
#elif defined(HOUSE_DETAIL_OLD_ABI)
#define HOUSE_BUILD_MODE house_built_without_GLIBCXX_DEBUG_old_abi
#else
#define HOUSE_BUILD_MODE house_built_without_GLIBCXX_DEBUG_cxx11_abi
#endif

/// The object that the library defines for the modes it was compiled in.
///
/// The mode tags of house/core/Export.h already refuse a program of other
/// modes than the library's. This object makes the linker name the modes
/// that the program needs, in either direction. It names the default modes
/// too, which carry no tag. docs/modes.md shows both complaints. Programs
/// built against 2.2.0 refer to the object too.
///
/// house/core/BasicClass.h does not include this header. Its class has no
/// code in the library, so a unit that uses the root alone needs no
/// library.
extern "C" HOUSE_DETAIL_EXPORT const char HOUSE_BUILD_MODE;

// The reference that makes the linker look for the object. `used` keeps it
// in the unit's object file, although nothing reads it. `retain` keeps it in
// the linked file when the linker drops unused sections (--gc-sections).
// `retain` is an ELF section flag, which other formats ignore with a warning.
#if defined(__has_attribute) && defined(__ELF__)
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

#endif  // HOUSE_CORE_BUILDMODE_H
