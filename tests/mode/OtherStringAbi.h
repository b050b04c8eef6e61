// Included before anything else (-include), it sets _GLIBCXX_USE_CXX11_ABI
// the other way than the build has it: to 0, or to 1 where the build says 0.
// The macro is the standard library's own.
// NOLINTBEGIN(bugprone-reserved-identifier)
#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI == 0
#undef _GLIBCXX_USE_CXX11_ABI
#define _GLIBCXX_USE_CXX11_ABI 1
#else
#undef _GLIBCXX_USE_CXX11_ABI
#define _GLIBCXX_USE_CXX11_ABI 0
#endif
// NOLINTEND(bugprone-reserved-identifier)
