// The check of the mode programs: a house that behaves and describes itself
// exactly. It has internal linkage, so each unit that includes it has its own
// copy, compiled in the unit's own standard library modes.
#ifndef HOUSE_TESTS_MODE_HOUSECHECK_H
#define HOUSE_TESTS_MODE_HOUSECHECK_H

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {

bool HouseBehaves() {
    CHouse house(CDate(1, 5, 2024, 9, 30, 0));
    const bool bInserted = house.Insert(CRoom(1, 24)) &&
                           house.Insert(CRoom(2, 16)) &&
                           !house.Insert(CRoom(1, 24));
    const CHouse copy(house);
    return bInserted && copy.RoomCount() == 2 && copy == house &&
           copy.ToString() ==
               "The house was founded on 01.05.2024 - 09:30:00 and consists "
               "of 2 rooms: \n"
               "   Room no. 1 covers an area of 24 square feet.\n\n"
               "   Room no. 2 covers an area of 16 square feet.\n\n";
}

}  // namespace

#endif  // HOUSE_TESTS_MODE_HOUSECHECK_H
