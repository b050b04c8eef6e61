// The standard library modes that change the layout of the library's classes
// (a CHouse holds a std::list, every class a std::string), as this copy of the
// library is compiled in them, kept as text in the library file itself. The
// install reads this record back into house/core/BuildConfig.h, which checks
// every program compiled against the installed library: the record is what
// the compiler saw here, whatever flags, configuration or generator made the
// library. Nothing refers to it, so a program linked with the static library
// leaves it out.

// The standard library's configuration, which defines its modes.
#include <cstddef>

namespace {

#if defined(_GLIBCXX_DEBUG)
[[maybe_unused]] __attribute__((used)) constexpr const char* kDebugMode =
    "house build: _GLIBCXX_DEBUG=1";
#else
[[maybe_unused]] __attribute__((used)) constexpr const char* kDebugMode =
    "house build: _GLIBCXX_DEBUG=0";
#endif

#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI == 1
[[maybe_unused]] __attribute__((used)) constexpr const char* kStringMode =
    "house build: _GLIBCXX_USE_CXX11_ABI=1";
#else
[[maybe_unused]] __attribute__((used)) constexpr const char* kStringMode =
    "house build: _GLIBCXX_USE_CXX11_ABI=0";
#endif

}  // namespace
