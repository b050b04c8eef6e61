// A plugin of a house user: a shared library that is loaded at run time. It
// links house and prints the description of a house with two rooms.
#include <iostream>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

extern "C" __attribute__((visibility("default"))) void PrintTwoRooms() {
    CHouse house{CDate{1, 5, 2024, 9, 30, 0}};
    house.Insert(CRoom{1, 24});
    house.Insert(CRoom{2, 16});
    std::cout << house.ToString();
}
