// demo-floor: the least program that writes house-demo's report. It writes
// the same 291 bytes through std::cout and flushes where house-demo flushes:
// after each label line and after each report, four times in all.
// demo-cost.sh measures house-demo beside it.
#include <iostream>

int main() {
    std::cout << "ForEachDo: " << std::endl;
    std::cout << "Room no. 10 covers an area of 20 square feet.\n"
                 "Room no. 11 covers an area of 21 square feet.\n"
              << std::endl;
    std::cout << "STL:       " << std::endl;
    std::cout << "The house was founded on 27.12.1978 - 00:00:00 and consists "
                 "of 2 rooms: \n"
                 "   Room no. 10 covers an area of 20 square feet.\n\n"
                 "   Room no. 11 covers an area of 21 square feet.\n\n"
              << std::endl;
    return 0;
}
