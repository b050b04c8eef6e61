// A program that uses a house, built in the standard library modes that the
// mode tests give it: it answers 0 when the house behaves, which it can only
// do when it shares the library's modes.
#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

int main() {
    CHouse house(CDate(1, 5, 2024, 9, 30, 0));
    const bool bInserted = house.Insert(CRoom(1, 24)) &&
                           house.Insert(CRoom(2, 16)) &&
                           !house.Insert(CRoom(1, 24));
    const CHouse copy(house);
    return bInserted && copy.RoomCount() == 2 && copy == house ? 0 : 1;
}
