// How the fuzz harness reports a difference between the library and its model.
//
// A failed check names what it compared and aborts the process at once. A
// failed text check also prints both texts, with line breaks and zero bytes
// made visible. libFuzzer then keeps the input as a crash. A replay stops at
// the first difference instead of piling later ones on it.
#ifndef HOUSE_FUZZ_EXPECT_H
#define HOUSE_FUZZ_EXPECT_H

#include <string>

[[noreturn]] void Fail(const std::string& strWhat);
void Expect(bool bHolds, const char* pszWhat);
void ExpectText(const std::string& strActual, const std::string& strExpected,
                const char* pszWhat);

#endif  // HOUSE_FUZZ_EXPECT_H
