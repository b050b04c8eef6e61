// A house with two rooms: its description, then what a program reads of it.
#include <iostream>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

int main() {
    CHouse house{CDate{1, 5, 2024, 9, 30, 0}};
    house.Insert(CRoom{1, 24});
    house.Insert(CRoom{2, 16});
    std::cout << house;

    // The walk takes any callable: this one sums the areas.
    int nArea = 0;
    house.ForEachDo([&nArea](const CRoom& room) { nArea += room.Area(); });
    std::cout << house.RoomCount() << " rooms, " << nArea << " square feet\n";

    // The rooms, read-only, in a range-for.
    for (const CRoom& room : house.Rooms()) {
        if (room != CRoom{1, 24}) {
            std::cout << "Not the first: " << room;
        }
    }
}
