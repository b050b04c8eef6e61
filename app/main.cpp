// house-demo, the demonstration program. Its manual page, app/house-demo.1,
// says what it writes and what it answers.
#include <iostream>
#include <string>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "house/container/House.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"

int main() {
#if defined(_WIN32)
    // Binary mode keeps the report's bytes as they are. In text mode, the C
    // runtime would end each line in "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    CHouse house{CDate{27, 12, 1978, 0, 0, 0}};
    house.Insert(CCashOffice{10, 20, 1});
    house.Insert(CCashOffice{11, 21, 2});

    std::cout << "ForEachDo: " << std::endl;
    // Write the text up to its first zero byte, as operator<< does
    // (house/core/BasicClass.h).
    const std::string strRooms = house.ForEachDoToString();
    // cppcheck-suppress stlcstrStream
    std::cout << strRooms.c_str();  // NOLINT(readability-redundant-string-cstr)
    std::cout << std::endl;

    std::cout << "STL:       " << std::endl;
    std::cout << house << std::endl;

    if (!std::cout) {
        std::cerr << "house-demo: the report could not be written to "
                     "standard output"
                  << std::endl;
        return 1;
    }
    return 0;
}
