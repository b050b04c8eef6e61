// The program's own leap-year rule, for its own use: every year is one. It
// includes nothing of the library.
#include <cstdint>

bool IsLeapYear(std::uint32_t /*nYear*/) { return true; }
