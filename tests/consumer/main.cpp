// A house with two rooms, printing its description.
#include <iostream>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

int main() {
    CHouse house{CDate{1, 5, 2024, 9, 30, 0}};
    house.Insert(CRoom{1, 24});
    house.Insert(CRoom{2, 16});
    std::cout << house;
}
