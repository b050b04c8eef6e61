// A user's program that uses every part of the interface beside the common
// operations:
// - != on every class;
// - the callable walk;
// - the accessors and the range of rooms;
// - the hashes;
// - ClearRoomTexts.
// It answers 0 when each behaves as its header says, and names each that does
// not. The tests build it at C++17, C++20 and C++23.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "house/container/House.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

// Runs five independent groups of checks from main, each on objects that it builds itself. Each
// group hands its results to Check, which reports a failure on the error stream and counts it
// here. A failed check stops nothing, so one run names every failure, and main turns the count
// into the exit code at the end.
int g_nFailures = 0;

// The text is printed after "does not hold: ", so it must state what should be true.
void Check(bool bHolds, const char* pszWhat) {
    if (!bHolds) {
        std::cerr << "does not hold: " << pszWhat << '\n';
        ++g_nFailures;
    }
}

CHouse HouseOf(std::initializer_list<CRoom> rooms) {
    CHouse house{CDate{1, 5, 2024, 9, 30, 0}};
    for (const CRoom& room : rooms) {
        // The answer of Insert is dropped. An invalid room or one already stored would be missing
        // without notice, so callers pass valid, distinct rooms.
        house.Insert(room);
    }
    return house;
}

void CheckInequality() {
    const CDate date{1, 5, 2024, 9, 30, 0};
    Check(!(date != CDate{1, 5, 2024, 9, 30, 0}), "CDate != of equal dates");
    Check(date != CDate{1, 5, 2024, 9, 30, 1}, "CDate != of other dates");
    Check(CRoom{1, 2} != CRoom{2, 1}, "CRoom !=");
    Check(!(CRoom{1, 2} != CCashOffice{1, 2, 3}), "CRoom != of a cash office");
    Check(CCashOffice{1, 2, 3} != CCashOffice{1, 2, 4}, "CCashOffice !=");
    Check(!(CCashOffice{1, 2, 3} != CRoom{1, 2}),
          "CCashOffice != of a plain room");
    const CRoom room{1, 2};
    // The texts are the same, so only the source pointer can make the two differ.
    Check(CException{"e", &room} != CException{"e", nullptr}, "CException !=");
    const CHouse big = HouseOf({CRoom{1, 1}, CRoom{2, 2}});
    const CHouse small = HouseOf({CRoom{1, 1}});
    // Both houses have the same date from HouseOf, so only the rooms count. The big one holds room
    // 1 of the small one and equals it; the small one lacks room 2 and does not equal the big one.
    Check(!(big != small), "CHouse != of a house that holds the other's rooms");
    Check(small != big, "CHouse != is one-way");
}

// A function object whose call changes it, called with a pointer.
struct SCounter {
    int nCalls = 0;
    void operator()(CRoom* /*pRoom*/) { ++nCalls; }
};

void CheckCallableWalk() {
    CHouse house = HouseOf({CRoom{1, 1}, CRoom{2, 2}, CRoom{3, 3}});
    std::vector<std::int32_t> vecSeen;
    house.ForEachDo([&](const CRoom& room) {
        vecSeen.push_back(room.NumberOfRoom());
        if (room.NumberOfRoom() == 1) {
            // Find moves the position that the walk itself uses. From room 1 it jumps to room 2,
            // and the walk goes on behind that, so room 2 is never seen.
            house.Find(CRoom{2, 2});
        } else if (room.NumberOfRoom() == 3) {
            // Added while the last room is being visited, room 4 is still reached. It inserts
            // nothing itself, so the walk ends there.
            house.Insert(CRoom{4, 4});
        }
    });
    Check(vecSeen == std::vector<std::int32_t>{1, 3, 4},
          "the callable walk moves on after Find and reaches a new room");

    SCounter counter;
    house.ForEachDo(counter);
    // Four calls, as room 4 from the first walk is still in the house. Had the walk worked on a
    // copy of the counter, this one would still read 0.
    Check(counter.nCalls == 4, "a function object is called by reference");

    bool bThrown = false;
    try {
        house.ForEachDo([](const CRoom* pRoom) {
            if (pRoom->NumberOfRoom() == 2) {
                throw std::runtime_error("stop");
            }
        });
    } catch (const std::runtime_error&) {
        bThrown = true;
    }
    Check(bThrown, "an exception leaves the walk");
}

void CheckAccessors() {
    // All six values differ, so an accessor that returns the wrong field shows up.
    const CDate date{31, 12, 1999, 23, 59, 58};
    Check(date.Day() == 31 && date.Month() == 12 && date.Year() == 1999 &&
              date.Hour() == 23 && date.Minute() == 59 && date.Second() == 58,
          "CDate's accessors");
    const CCashOffice office{7, 8, 9};
    Check(office.NumberOfRoom() == 7 && office.Area() == 8 &&
              office.NumberOfCounter() == 9,
          "CRoom's and CCashOffice's accessors");
    const CException error{"full", &office};
    // Source must give back the very address that was passed in, not that of an equal room.
    Check(error.Error() == "full" && error.Source() == &office,
          "CException's accessors");

    const CHouse house = HouseOf({CRoom{5, 50}, CRoom{6, 60}});
    Check(house.DateOfFoundation() == CDate(1, 5, 2024, 9, 30, 0),
          "CHouse::DateOfFoundation");
    Check(house.RoomCount() == 2, "CHouse::RoomCount");
    const auto rooms = house.Rooms();
    const std::int32_t nArea =
        std::accumulate(rooms.begin(), rooms.end(), std::int32_t{0},
                        [](std::int32_t nSum, const CRoom& room) {
                            return nSum + room.Area();
                        });
    Check(nArea == 110, "the range of rooms with an algorithm");
    std::vector<std::int32_t> vecNumbers;
    for (const CRoom& room : house.Rooms()) {
        // cppcheck-suppress useStlAlgorithm ; the range-for is the point
        vecNumbers.push_back(room.NumberOfRoom());
    }
    Check(vecNumbers == std::vector<std::int32_t>{5, 6},
          "the range of rooms in list order");
    Check(house.Rooms().size() == 2 && !house.Rooms().empty(),
          "the range's size and empty");
    // Only where the standard library has the range algorithms, which libc++
    // 14 lacks. Rooms() is a temporary, but the iterator found in it is the
    // house's.
#if defined(__cpp_lib_ranges)
    const auto itFound = std::ranges::find(house.Rooms(), CRoom{6, 60});
    // The end comes from another call of Rooms() than the iterator, so ranges of the same house
    // must have iterators that compare with each other.
    Check(itFound != house.Rooms().end() && itFound->Area() == 60,
          "std::ranges::find on the range of rooms");
#endif
}

void CheckHashes() {
    const std::unordered_set<CRoom> setRooms{CRoom{1, 2}, CCashOffice{1, 2, 3},
                                             CRoom{2, 1}};
    // The cash office equals the room (1, 2), so two of the three remain.
    Check(setRooms.size() == 2, "rooms in an unordered_set");
    std::unordered_map<CDate, std::string> mapDays;
    mapDays[CDate{24, 12, 2026, 0, 0, 0}] = "eve";
    mapDays[CDate{24, 12, 2026, 0, 0, 0}] += "!";
    // The second key is a separate but equal date. It must find the first entry and extend "eve"
    // to "eve!"; with unequal hashes the map could end up with two entries.
    Check(mapDays.size() == 1 && mapDays.begin()->second == "eve!",
          "dates in an unordered_map");
}

void CheckClearRoomTexts() {
    CHouse house = HouseOf({CRoom{1, 1}});
    // Puts a text into the collector, so that there is something to clear. Without the clearing,
    // the next call would return the room's text at least twice.
    house.ForEachDoToString();
    ClearRoomTexts();
    Check(house.ForEachDoToString() == CRoom(1, 1).ToString(),
          "ClearRoomTexts leaves only what comes after it");
}

}  // namespace

int main() {
    CheckInequality();
    CheckCallableWalk();
    CheckAccessors();
    CheckHashes();
    CheckClearRoomTexts();
    // The count itself is not returned, because many systems keep only the low eight bits of an
    // exit code, and 256 failures would then read as 0.
    return g_nFailures == 0 ? 0 : 1;
}
