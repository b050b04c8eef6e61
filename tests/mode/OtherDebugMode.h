// Included before anything else (-include), it turns _GLIBCXX_DEBUG the
// other way than the build has it. The macro is the standard library's own.
// NOLINTBEGIN(bugprone-reserved-identifier)
#ifdef _GLIBCXX_DEBUG
#undef _GLIBCXX_DEBUG
#else
#define _GLIBCXX_DEBUG 1
#endif
// NOLINTEND(bugprone-reserved-identifier)
