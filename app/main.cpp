// house-demo: builds a house founded on 27.12.1978 at 00:00:00, inserts two
// cash offices and writes two reports to standard output: the room texts
// gathered by the house's traversal, then the house's own description. It
// takes no argument and reads no input, and its report is the same on every
// run.
//
// Exit status: 0 once the report is written; 1, after a line on standard
// error, when standard output reported a failed write.
#include <iostream>
#include <string>

#include "house/container/House.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"

int main() {
    CHouse house{CDate{27, 12, 1978, 0, 0, 0}};
    house.Insert(CCashOffice{10, 20, 1});
    house.Insert(CCashOffice{11, 21, 2});

    std::cout << "ForEachDo: " << std::endl;
    // The text goes in as operator<< writes one (house/core/BasicClass.h).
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
