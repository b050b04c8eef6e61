// The library's date keeps the library's leap-year rule, although this
// program defines an IsLeapYear of its own (OwnLeapYear.cpp).
#include <cstdio>

#include "house/model/Date.h"

int main() {
    // The program's calls reach its own function...
    if (!IsLeapYear(1900)) {
        std::fputs("the program's own IsLeapYear is not the one it calls\n",
                   stderr);
        return 1;
    }
    // ...and the library's reach the library's: 1900 is no leap year.
    if (CDate(29, 2, 1900, 0, 0, 0).IsValid()) {
        std::fputs(
            "CDate took the program's IsLeapYear for its own: "
            "29.02.1900 is valid\n",
            stderr);
        return 1;
    }
    return 0;
}
