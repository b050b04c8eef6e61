// CHouse: texts, Insert, traversals with every kind of callable, the
// collector, the range of rooms, copies and moves, and the death tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ios>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <ranges>
#endif

#include "house/container/House.h"
#include "house/core/FunctionRef.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {

const CDate kFoundation(27, 12, 1978, 0, 0, 0);

const char* const kRoom10 = "Room no. 10 covers an area of 20 square feet.\n";
const char* const kRoom11 = "Room no. 11 covers an area of 21 square feet.\n";

// The house of the demonstration: two cash offices, stored as plain rooms.
CHouse DemoHouse() {
    CHouse house(kFoundation);
    EXPECT_TRUE(house.Insert(CCashOffice(10, 20, 1)));
    EXPECT_TRUE(house.Insert(CCashOffice(11, 21, 2)));
    return house;
}

CHouse HouseWith(const std::vector<CRoom>& vecRooms,
                 const CDate& date = kFoundation) {
    CHouse house(date);
    for (const CRoom& room : vecRooms) {
        EXPECT_TRUE(house.Insert(room));
    }
    return house;
}

// Everything the collector holds so far. A house without rooms adds nothing
// to it and returns it whole.
std::string CollectorText() {
    CHouse empty(kFoundation);
    return empty.ForEachDoToString();
}

TEST(House, DescribesItselfAndItsRooms) {
    const CHouse house = DemoHouse();
    EXPECT_EQ(house.ToString(),
              "The house was founded on 27.12.1978 - 00:00:00 and consists "
              "of 2 rooms: \n"
              "   Room no. 10 covers an area of 20 square feet.\n"
              "\n"
              "   Room no. 11 covers an area of 21 square feet.\n"
              "\n");
    EXPECT_EQ(house.DebugInfo(),
              "DEBUG info for 'CHouse'\n"
              "  m_dtDateOfFoundation=27.12.1978 - 00:00:00\n"
              "   m_nCount=2\n"
              "  m_vecSet=\n"
              "        Room no. 10 covers an area of 20 square feet.\n"
              "\n"
              "        Room no. 11 covers an area of 21 square feet.\n"
              "\n");
}

TEST(House, NewHouseHasNoRooms) {
    const CHouse house(kFoundation);
    EXPECT_EQ(house.ToString(),
              "The house was founded on 27.12.1978 - 00:00:00 and consists "
              "of 0 rooms: \n");
    EXPECT_EQ(HouseWith({CRoom(1, 1)}).ToString(),
              "The house was founded on 27.12.1978 - 00:00:00 and consists "
              "of 1 rooms: \n"
              "   Room no. 1 covers an area of 1 square feet.\n\n");
}

TEST(House, InvalidDateMakesHouseInvalid) {
    const CHouse house =
        HouseWith({CRoom(10, 20)}, CDate(31, 4, 2000, 0, 0, 0));
    EXPECT_FALSE(house.IsValid());
    EXPECT_EQ(house.ToString(), "");
    EXPECT_EQ(house.DebugInfo(),
              "DEBUG info for 'CHouse'\n"
              "  m_dtDateOfFoundation=\n"
              "   m_nCount=1\n"
              "  m_vecSet=\n"
              "        Room no. 10 covers an area of 20 square feet.\n"
              "\n");
}

TEST(House, InsertRefusesInvalidAndEqualRooms) {
    const CRoom sameRoom(10, 20);
    const CCashOffice equalRoomPart(10, 20, 2);  // the counter is not compared
    const CCashOffice counterZero(12, 20, 0);    // its own IsValid is asked
    const CRoom roomPartAlone(12, 20);
    const CRoom areaZero(13, 0);
    const CRoom number101(101, 20);
    const CRoom otherArea(10, 21);
    const struct {
        const char* pszCase;
        const CRoom* pRoom;
        bool bStored;
    } kCases[] = {
        {"same room", &sameRoom, false},
        {"cash office, equal room part", &equalRoomPart, false},
        {"cash office with counter 0", &counterZero, false},
        {"its room part alone", &roomPartAlone, true},
        {"area 0", &areaZero, false},
        {"room number 101", &number101, false},
        {"same number, other area", &otherArea, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CHouse house = HouseWith({CRoom(10, 20)});
        const std::string strBefore = house.DebugInfo();
        EXPECT_EQ(house.Insert(*c.pRoom), c.bStored);
        if (!c.bStored) {
            EXPECT_EQ(house.DebugInfo(), strBefore);
        }
    }
}

// Callbacks are plain functions. They reach their house and record what they
// see through these.
CHouse* g_pHouse = nullptr;
std::vector<std::string> g_vecVisited;

void Record(CRoom* pRoom) { g_vecVisited.push_back(pRoom->ToString()); }
// What a plain function taking a room calls.
std::function<void(const CRoom&)> g_act;
void ActOnRoom(CRoom& room) { g_act(room); }

class HouseTraversal : public ::testing::Test {
  protected:
    void SetUp() override {
        g_pHouse = &m_house;
        g_vecVisited.clear();
    }
    void TearDown() override { g_pHouse = nullptr; }

    CHouse m_house =
        HouseWith({CRoom(1, 1), CRoom(2, 2), CRoom(3, 3), CRoom(4, 4)});
};

TEST_F(HouseTraversal, VisitsEveryRoomInOrder) {
    m_house.ForEachDo(Record);
    EXPECT_EQ(g_vecVisited,
              (std::vector<std::string>{
                  CRoom(1, 1).ToString(), CRoom(2, 2).ToString(),
                  CRoom(3, 3).ToString(), CRoom(4, 4).ToString()}));

    CHouse empty(kFoundation);
    g_vecVisited.clear();
    empty.ForEachDo(Record);
    EXPECT_TRUE(g_vecVisited.empty());
}

TEST_F(HouseTraversal, FindFromTheCallbackSkipsAhead) {
    m_house.ForEachDo([](CRoom* pRoom) {
        Record(pRoom);
        if (*pRoom == CRoom(1, 1)) {
            EXPECT_TRUE(g_pHouse->Find(CRoom(3, 3)));
        }
    });
    EXPECT_EQ(g_vecVisited, (std::vector<std::string>{CRoom(1, 1).ToString(),
                                                      CRoom(4, 4).ToString()}));
}

TEST_F(HouseTraversal, RoomInsertedFromTheCallbackIsReached) {
    m_house.ForEachDo([](CRoom* pRoom) {
        Record(pRoom);
        if (*pRoom == CRoom(4, 4)) {
            EXPECT_TRUE(g_pHouse->Insert(CRoom(5, 5)));
        }
    });
    ASSERT_EQ(g_vecVisited.size(), 5U);
    EXPECT_EQ(g_vecVisited.back(), CRoom(5, 5).ToString());
}

TEST_F(HouseTraversal, NestedTraversalPutsTheCursorBack) {
    m_house.ForEachDo([](CRoom* pRoom) {
        Record(pRoom);
        if (*pRoom == CRoom(2, 2)) {
            g_pHouse->ForEachDo([](CRoom*) {});
        }
    });
    EXPECT_EQ(g_vecVisited.size(), 4U);
    EXPECT_EQ(g_vecVisited.back(), CRoom(4, 4).ToString());
}

TEST_F(HouseTraversal, WalkGoesOnAfterAnInnerWalkThatThrew) {
    // The inner walk leaves by an exception at room 3. The cursor goes back to
    // room 2, so the outer walk goes on with room 3.
    m_house.ForEachDo([](CRoom* pRoom) {
        Record(pRoom);
        if (*pRoom == CRoom(2, 2)) {
            try {
                // ForEachDo's callback takes a CRoom*, read or not.
                // cppcheck-suppress constParameter
                g_pHouse->ForEachDo([](CRoom* pInner) {
                    if (*pInner == CRoom(3, 3)) {
                        throw std::runtime_error("from the inner walk");
                    }
                });
            } catch (const std::runtime_error&) {
            }
        }
    });
    EXPECT_EQ(g_vecVisited,
              (std::vector<std::string>{
                  CRoom(1, 1).ToString(), CRoom(2, 2).ToString(),
                  CRoom(3, 3).ToString(), CRoom(4, 4).ToString()}));
}

TEST_F(HouseTraversal, RoomSpoiledByTheCallbackMakesHouseInvalid) {
    m_house.ForEachDo([](CRoom* pRoom) {
        if (*pRoom == CRoom(2, 2)) {
            const CRoom spoiled(2, 0);
            EXPECT_TRUE(pRoom->Assign(&spoiled));
        }
    });
    EXPECT_FALSE(m_house.IsValid());
    EXPECT_EQ(m_house.ToString(), "");
    EXPECT_NE(m_house.DebugInfo().find("  m_vecSet=\n"
                                       "        Room no. 1 covers an area of "
                                       "1 square feet.\n\n"
                                       "        \n"
                                       "        Room no. 3"),
              std::string::npos)
        << m_house.DebugInfo();
}

// The callable walk is the function pointer's walk. The walk finds ahead from
// room 1 and inserts a room at room 4. Each kind of callable then visits rooms
// 1, 4 and 5. FindFromTheCallbackSkipsAhead and
// RoomInsertedFromTheCallbackIsReached show the same for the pointer.
TEST_F(HouseTraversal, EveryKindOfCallableWalksAsThePointerDoes) {
    std::vector<std::string> vecSeen;
    const auto act = [this, &vecSeen](const CRoom& room) {
        vecSeen.push_back(room.ToString());
        if (room == CRoom(1, 1)) {
            EXPECT_TRUE(m_house.Find(CRoom(3, 3)));
        } else if (room == CRoom(4, 4)) {
            EXPECT_TRUE(m_house.Insert(CRoom(5, 5)));
        }
    };
    // A function object that is called with a pointer, and changes as it is
    // called.
    struct SCounting {
        const decltype(act)* pAct;
        int nCalls;
        void operator()(CRoom* pRoom) {
            ++nCalls;
            (*pAct)(*pRoom);
        }
    };
    SCounting counting{&act, 0};
    // A function object callable both ways gets the room.
    struct SOverloaded {
        const decltype(act)* pAct;
        void operator()(CRoom& room) const { (*pAct)(room); }
        void operator()(CRoom* /*pRoom*/) const { ADD_FAILURE(); }
    };
    g_act = act;
    const struct {
        const char* pszName;
        std::function<void(CHouse&)> walk;
    } kCases[] = {
        {"lambda taking CRoom&",
         [&](CHouse& house) {
             house.ForEachDo([&](CRoom& room) { act(room); });
         }},
        {"lambda taking CRoom*",
         [&](CHouse& house) {
             house.ForEachDo([&](CRoom* pRoom) { act(*pRoom); });
         }},
        {"lambda taking const CRoom&",
         [&](CHouse& house) { house.ForEachDo(act); }},
        {"function object, by reference",
         [&](CHouse& house) { house.ForEachDo(counting); }},
        {"generic lambda taking const auto&",
         [&](CHouse& house) {
             house.ForEachDo([&](const auto& room) { act(room); });
         }},
        {"generic lambda taking auto&",
         [&](CHouse& house) {
             house.ForEachDo([&](auto& room) { act(room); });
         }},
        {"generic lambda taking auto&&",
         [&](CHouse& house) {
             house.ForEachDo([&](auto&& room) { act(room); });
         }},
        {"generic lambda taking auto, a copy",
         [&](CHouse& house) {
             house.ForEachDo([&](auto room) { act(room); });
         }},
        {"plain function taking CRoom&",
         [](CHouse& house) { house.ForEachDo(ActOnRoom); }},
        {"function object overloaded for CRoom& and CRoom*",
         [&](CHouse& house) { house.ForEachDo(SOverloaded{&act}); }},
        {"std::function taking CRoom&",
         [&](CHouse& house) {
             house.ForEachDo(std::function<void(CRoom&)>(act));
         }},
        {"std::function taking CRoom*",
         [&](CHouse& house) {
             house.ForEachDo(std::function<void(CRoom*)>(
                 [&](CRoom* pRoom) { act(*pRoom); }));
         }},
        {"mutable lambda, a temporary",
         [&](CHouse& house) {
             // Its count goes on from call to call: one object serves the
             // whole walk.
             house.ForEachDo([&, nCalls = std::size_t{0}](CRoom& room) mutable {
                 act(room);
                 EXPECT_EQ(vecSeen.size(), ++nCalls);
             });
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_house =
            HouseWith({CRoom(1, 1), CRoom(2, 2), CRoom(3, 3), CRoom(4, 4)});
        vecSeen.clear();
        c.walk(m_house);
        EXPECT_EQ(vecSeen, (std::vector<std::string>{CRoom(1, 1).ToString(),
                                                     CRoom(4, 4).ToString(),
                                                     CRoom(5, 5).ToString()}));
    }
    // The function object was used by reference, not copied.
    EXPECT_EQ(counting.nCalls, 3);
}

TEST_F(HouseTraversal, CallableThatThrowsLeavesTheWalkWithTheCursorPutBack) {
    // The inner walk throws at room 3. The outer walk goes on with room 3.
    std::vector<int> vecSeen;
    m_house.ForEachDo([this, &vecSeen](const CRoom& room) {
        vecSeen.push_back(room.NumberOfRoom());
        if (room.NumberOfRoom() == 2) {
            EXPECT_THROW(m_house.ForEachDo([](const CRoom& inner) {
                if (inner.NumberOfRoom() == 3) {
                    throw std::runtime_error("from the inner walk");
                }
            }),
                         std::runtime_error);
        }
    });
    EXPECT_EQ(vecSeen, (std::vector<int>{1, 2, 3, 4}));

    // A walk that throws at once leaves the house as it was. It is whole, and
    // the next walk visits it whole.
    EXPECT_THROW(
        m_house.ForEachDo([](CRoom*) { throw std::runtime_error("x"); }),
        std::runtime_error);
    vecSeen.clear();
    m_house.ForEachDo([&vecSeen](const CRoom& room) {
        vecSeen.push_back(room.NumberOfRoom());
    });
    EXPECT_EQ(vecSeen, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(HouseTraversal, PointerToMemberWalkLeavesTheHouseAsItWas) {
    // No member callable on a room alone changes it. So these walks are seen
    // only in what they leave. The allocation tests show with &CRoom::ToString
    // that the member is called on every room.
    const std::string strBefore = m_house.DebugInfo();
    m_house.ForEachDo(&CRoom::IsValid);
    m_house.ForEachDo(&CRoom::ToString);
    EXPECT_EQ(m_house.DebugInfo(), strBefore);
}

TEST(FunctionRef, CallsAsStdInvokeDoes) {
    struct SCounter {
        int nCalls = 0;
        bool Count() { return ++nCalls % 2 == 1; }
    };
    auto pCount = &SCounter::Count;
    SCounter counter;
    // A pointer to member is called on the first argument. A reference that
    // returns void drops the result. One that returns bool passes it on.
    const house::detail::CFunctionRef<void(SCounter&)> discarding(pCount);
    discarding(counter);
    const house::detail::CFunctionRef<bool(SCounter&)> answering(pCount);
    EXPECT_FALSE(answering(counter));
    EXPECT_TRUE(answering(counter));
    EXPECT_EQ(counter.nCalls, 3);
}

TEST_F(HouseTraversal, ReadingTheRoomsDuringAWalkLeavesTheWalkAlone) {
    std::vector<int> vecSeen;
    m_house.ForEachDo([this, &vecSeen](const CRoom& room) {
        vecSeen.push_back(room.NumberOfRoom());
        // Every room is read in a range-for, as a user writes it.
        std::size_t nRead = 0;
        for (const CRoom& other : m_house.Rooms()) {
            // cppcheck-suppress useStlAlgorithm
            nRead += static_cast<std::size_t>(other.Area() > 0);
        }
        EXPECT_EQ(nRead, m_house.RoomCount());
    });
    EXPECT_EQ(vecSeen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(House, CollectorGathersRoomTextsAcrossHouses) {
    const std::string strBefore = CollectorText();
    CHouse first = DemoHouse();
    EXPECT_EQ(first.ForEachDoToString(), strBefore + kRoom10 + kRoom11);
    EXPECT_EQ(first.ForEachDoToString(),
              strBefore + kRoom10 + kRoom11 + kRoom10 + kRoom11);

    CHouse second = HouseWith({CRoom(1, 1)});
    const std::string strAll = strBefore + kRoom10 + kRoom11 + kRoom10 +
                               kRoom11 +
                               "Room no. 1 covers an area of 1 square feet.\n";
    EXPECT_EQ(second.ForEachDoToString(), strAll);
    // A house without rooms adds nothing.
    EXPECT_EQ(CollectorText(), strAll);
}

TEST(House, CollectorGoesOnAfterItsStateWasSetOutsideTheLibrary) {
    // The collector is public, so a program's own write may fail and set any
    // state bit on it. What it collected stays, and collecting goes on.
    const struct {
        const char* pszBit;
        std::ios_base::iostate eBit;
    } kCases[] = {{"failbit", std::ios_base::failbit},
                  {"eofbit", std::ios_base::eofbit},
                  {"badbit", std::ios_base::badbit}};
    const auto setBit = [](std::ios_base::iostate eBit) {
        try {
            g_osForEachDo.setstate(eBit);
        } catch (const std::ios_base::failure&) {
            // badbit raises, as the collector's exception mask asks. The bit
            // is set all the same.
        }
        ASSERT_FALSE(g_osForEachDo.good());
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszBit);
        ClearRoomTexts();
        CHouse house = DemoHouse();
        const std::string strFirst = house.ForEachDoToString();
        ASSERT_EQ(strFirst, std::string(kRoom10) + kRoom11);

        // An empty house appends nothing. So the read itself must clear the
        // state.
        setBit(c.eBit);
        EXPECT_EQ(CollectorText(), strFirst);
        setBit(c.eBit);
        EXPECT_EQ(house.ForEachDoToString(), strFirst + strFirst);
        setBit(c.eBit);
        CRoom room(1, 1);
        AppendRoomText(&room);
        EXPECT_EQ(CollectorText(), strFirst + strFirst + room.ToString());
    }
}

TEST(House, ClearRoomTextsLeavesOnlyWhatComesAfter) {
    CHouse house = DemoHouse();
    static_cast<void>(house.ForEachDoToString());
    ClearRoomTexts();
    EXPECT_EQ(CollectorText(), "");
    EXPECT_EQ(house.ForEachDoToString(), std::string(kRoom10) + kRoom11);
    ClearRoomTexts();
    ClearRoomTexts();
    CRoom room(1, 1);
    AppendRoomText(&room);
    EXPECT_EQ(CollectorText(), room.ToString());
}

// Whether Rooms() may be called on an expression of type House.
template <class House, class = void>
struct SHasRooms : std::false_type {};
template <class House>
struct SHasRooms<House, std::void_t<decltype(std::declval<House>().Rooms())>>
    : std::true_type {};

// A named house gives its range. A temporary one is refused: its range would
// dangle at the end of the full expression.
static_assert(SHasRooms<CHouse&>::value);
static_assert(SHasRooms<const CHouse&>::value);
static_assert(!SHasRooms<CHouse>::value);
static_assert(!SHasRooms<const CHouse>::value);

TEST(House, RangeShowsTheStoredRoomsInListOrder) {
    CHouse house = HouseWith({CRoom(3, 3), CRoom(1, 1)});
    EXPECT_TRUE(house.Insert(CCashOffice(2, 2, 9)));
    EXPECT_EQ(house.RoomCount(), 3U);

    // The rooms as the house's own description lists them.
    std::string strRooms;
    for (const CRoom& room : house.Rooms()) {
        strRooms += "   " + room.ToString() + "\n";
    }
    const std::string strText = house.ToString();
    EXPECT_EQ(strText.substr(strText.find('\n') + 1), strRooms);

    const auto rooms = house.Rooms();
    EXPECT_EQ(
        static_cast<std::size_t>(std::distance(rooms.begin(), rooms.end())),
        house.RoomCount());
    EXPECT_EQ(std::count_if(rooms.begin(), rooms.end(),
                            [](const CRoom& room) { return room.Area() > 1; }),
              2);
    // The range reads the house as it is now, not as it was when made.
    EXPECT_EQ(rooms.size(), 3U);
    EXPECT_TRUE(house.Insert(CRoom(4, 4)));
    EXPECT_EQ(rooms.size(), 4U);
    EXPECT_FALSE(rooms.empty());

    const CHouse empty(kFoundation);
    EXPECT_EQ(empty.RoomCount(), 0U);
    EXPECT_TRUE(empty.Rooms().begin() == empty.Rooms().end());
    EXPECT_TRUE(empty.Rooms().empty());
    EXPECT_EQ(empty.Rooms().size(), 0U);
}

#if __cplusplus >= 202002L
static_assert(std::ranges::bidirectional_range<CHouse::CRoomRange>);
static_assert(std::ranges::sized_range<CHouse::CRoomRange>);
static_assert(std::ranges::borrowed_range<CHouse::CRoomRange>);

TEST(House, RangeAlgorithmsWorkOnTheRooms) {
    const CHouse house = HouseWith({CRoom(3, 3), CRoom(1, 1), CRoom(2, 2)});
    // Rooms() is a temporary, but the iterator found in it is the house's own.
    // It stays usable after the full expression.
    const auto itFound = std::ranges::find(house.Rooms(), CRoom(1, 1));
    ASSERT_NE(itFound, house.Rooms().end());
    EXPECT_EQ(itFound->Area(), 1);
    EXPECT_EQ(std::next(itFound)->NumberOfRoom(), 2);
    EXPECT_EQ(std::ranges::find(house.Rooms(), 2, &CRoom::NumberOfRoom)->Area(),
              2);
    EXPECT_EQ(std::ranges::find(house.Rooms(), CRoom(9, 9)),
              house.Rooms().end());

    EXPECT_EQ(
        std::ranges::count_if(
            house.Rooms(), [](const CRoom& room) { return room.Area() > 1; }),
        2);
    EXPECT_EQ(std::ranges::distance(house.Rooms()), 3);
    EXPECT_EQ(std::ranges::size(house.Rooms()), 3U);
    EXPECT_FALSE(std::ranges::empty(house.Rooms()));
    const CHouse empty(kFoundation);
    EXPECT_TRUE(std::ranges::empty(empty.Rooms()));
    EXPECT_EQ(std::ranges::distance(empty.Rooms()), 0);
}
#endif

TEST(House, DateOfFoundationIsTheStoredDateValidOrNot) {
    const CDate invalidDate(30, 2, 2000, 0, 0, 0);
    const CHouse house(invalidDate);
    EXPECT_TRUE(house.DateOfFoundation() == invalidDate);
    EXPECT_FALSE(house.IsValid());
}

TEST(House, EqualityIsOneWay) {
    const CRoom a(1, 1);
    const CRoom b(2, 2);
    const CDate otherSecond(27, 12, 1978, 0, 0, 1);
    const struct {
        const char* pszCase;
        CHouse house;
        CHouse other;
        bool bEqual;
    } kCases[] = {
        {"A B holds A", HouseWith({a, b}), HouseWith({a}), true},
        {"A lacks B", HouseWith({a}), HouseWith({a, b}), false},
        {"order plays no part", HouseWith({a, b}), HouseWith({b, a}), true},
        {"no rooms", HouseWith({}), HouseWith({}), true},
        {"other has no rooms", HouseWith({a}), HouseWith({}), true},
        {"this has no rooms", HouseWith({}), HouseWith({a}), false},
        {"dates differ", HouseWith({a}), HouseWith({a}, otherSecond), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        EXPECT_EQ(c.house == c.other, c.bEqual);
        EXPECT_EQ(c.house != c.other, !c.bEqual);
        EXPECT_EQ(c.house.IsEqual(&c.other), c.bEqual);
    }
}

TEST(House, CopyAssignmentMatchesTheOtherHouse) {
    const CDate otherDate(1, 2, 2003, 4, 5, 6);
    const struct {
        const char* pszCase;
        std::vector<CRoom> vecMine;
        std::vector<CRoom> vecTheirs;
    } kCases[] = {
        {"to more rooms",
         {CRoom(1, 1)},
         {CRoom(2, 2), CRoom(3, 3), CRoom(4, 4)}},
        {"to fewer rooms",
         {CRoom(1, 1), CRoom(2, 2), CRoom(3, 3)},
         {CRoom(9, 9)}},
        {"to no rooms", {CRoom(1, 1), CRoom(2, 2)}, {}},
        {"from no rooms", {}, {CRoom(1, 1), CRoom(2, 2)}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CHouse house = HouseWith(c.vecMine);
        const CHouse other = HouseWith(c.vecTheirs, otherDate);
        EXPECT_TRUE(house.Assign(&other));
        EXPECT_EQ(house.DebugInfo(), other.DebugInfo());
        EXPECT_TRUE(house.IsEqual(&other));
        EXPECT_TRUE(other.IsEqual(&house));
        // The assigned house goes on working with its own list.
        EXPECT_TRUE(house.Insert(CRoom(50, 50)));
        EXPECT_FALSE(house.Insert(CRoom(50, 50)));
    }
}

TEST(House, AssigningItselfChangesNothing) {
    CHouse house = DemoHouse();
    const std::string strBefore = house.DebugInfo();
    EXPECT_FALSE(house.Assign(&house));
    CHouse& same = house;
    house = same;
    EXPECT_EQ(house.DebugInfo(), strBefore);
    EXPECT_FALSE(house.IsEqual(&house));
    EXPECT_FALSE(house.IsEqual(&kFoundation));
}

TEST(House, CopyConstructionCopiesDateAndRooms) {
    CHouse original = DemoHouse();
    CHouse copy(original);
    EXPECT_EQ(copy.DebugInfo(), original.DebugInfo());
    // The copy's rooms are its own.
    EXPECT_TRUE(copy.Insert(CRoom(12, 22)));
    EXPECT_EQ(original.DebugInfo(), DemoHouse().DebugInfo());
    EXPECT_TRUE(copy == original);
    EXPECT_FALSE(original == copy);
}

static_assert(std::is_nothrow_move_constructible_v<CHouse>);
static_assert(std::is_nothrow_move_assignable_v<CHouse>);

std::vector<const CRoom*> g_vecAddresses;
void RecordAddress(CRoom* pRoom) { g_vecAddresses.push_back(pRoom); }

// Where a house keeps its rooms, in list order.
std::vector<const CRoom*> RoomAddresses(CHouse& house) {
    g_vecAddresses.clear();
    house.ForEachDo(RecordAddress);
    return g_vecAddresses;
}

TEST(House, GrowingVectorMovesHousesWithTheirRooms) {
    std::vector<CHouse> vecHouses;
    std::vector<std::vector<const CRoom*>> vecAddresses;
    for (std::int32_t nNumber = 1; nNumber <= 40; ++nNumber) {
        vecHouses.push_back(HouseWith({CRoom(nNumber, 1), CRoom(nNumber, 2)}));
        vecAddresses.push_back(RoomAddresses(vecHouses.back()));
    }
    // Every growth of the vector moved the houses. Each room is still the very
    // object it was, not a copy.
    for (std::size_t n = 0; n < vecHouses.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(RoomAddresses(vecHouses[n]), vecAddresses[n]);
        const auto nNumber = static_cast<std::int32_t>(n + 1);
        EXPECT_EQ(
            vecHouses[n].DebugInfo(),
            HouseWith({CRoom(nNumber, 1), CRoom(nNumber, 2)}).DebugInfo());
        EXPECT_TRUE(vecHouses[n].Find(CRoom(nNumber, 2)));
    }
}

TEST(House, MovedFromHouseKeepsItsDateAndNoRooms) {
    const std::string strEmpty =
        "The house was founded on 27.12.1978 - 00:00:00 and consists of 0 "
        "rooms: \n";
    CHouse source = DemoHouse();
    const std::string strDump = source.DebugInfo();

    CHouse target(std::move(source));
    EXPECT_EQ(target.DebugInfo(), strDump);
    // The moved-from house can still be described, assigned to and
    // destroyed.
    // What is left after the move is the point here.
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(source.ToString(), strEmpty);
    source = target;
    EXPECT_EQ(source.DebugInfo(), strDump);

    CHouse other(CDate(1, 1, 2000, 0, 0, 0));
    other = std::move(target);
    EXPECT_EQ(other.DebugInfo(), strDump);
    // What is left after the move is the point here.
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(target.ToString(), strEmpty);
    // The moved-into house walks its own list.
    EXPECT_EQ(RoomAddresses(other).size(), 2U);
    EXPECT_TRUE(other.Insert(CRoom(12, 22)));
    EXPECT_FALSE(other.Insert(CRoom(12, 22)));

    // Moving a house to itself changes nothing.
    const std::string strBefore = other.DebugInfo();
    CHouse& same = other;
    other = std::move(same);
    EXPECT_EQ(other.DebugInfo(), strBefore);
}

// The death tests need the debug checks, which NDEBUG compiles out. There
// they are skipped, so the count of skipped tests shows it.
#ifdef NDEBUG
constexpr bool kDebugChecks = false;
#else
constexpr bool kDebugChecks = true;
#endif
constexpr const char* kNoDebugChecks = "NDEBUG leaves out the debug checks";
// A death test starts a fresh copy of its program, for a clean state. Under
// an emulator it forks instead (tests/CMakeLists.txt says why).
#ifdef HOUSE_DEATH_TEST_STYLE
constexpr const char* kDeathTestStyle = HOUSE_DEATH_TEST_STYLE;
#else
constexpr const char* kDeathTestStyle = "threadsafe";
#endif

// The house that the death test's traversal walks.
CHouse& TraversedHouse() {
    static CHouse house = HouseWith({CRoom(1, 1), CRoom(2, 2)});
    return house;
}

// What the traversal's callback does to the walked house. It acts on the
// first call only. A walk that went on after an unchecked assignment would
// call back again. Acting once lets that walk end. So a missing check shows
// as a walk that returns, not as one that never does.
void (*g_pDuringTraversal)(CHouse&) = nullptr;

void ActOnceDuringTraversal(CRoom* /*pRoom*/) {
    if (g_pDuringTraversal != nullptr) {
        std::exchange(g_pDuringTraversal, nullptr)(TraversedHouse());
    }
}

TEST(HouseDeathTest, AssigningOrMovingAHouseDuringItsTraversalIsCaught) {
    if (!kDebugChecks) {
        GTEST_SKIP() << kNoDebugChecks;
    }
    GTEST_FLAG_SET(death_test_style, kDeathTestStyle);
    const struct {
        const char* pszName;
        void (*pAction)(CHouse&);
        const char* pszAssertion;
    } kCases[] = {{"copy assigned to",
                   [](CHouse& house) {
                       const CHouse source = HouseWith({CRoom(3, 3)});
                       house = source;
                   },
                   "a house is assigned to during its traversal"},
                  {"move assigned to",
                   [](CHouse& house) { house = HouseWith({CRoom(3, 3)}); },
                   "a house is assigned to during its traversal"},
                  {"moved into a new house",
                   [](CHouse& house) { const CHouse taken(std::move(house)); },
                   "a house is moved during its traversal"},
                  {"move assigned to another house",
                   [](CHouse& house) {
                       CHouse target(kFoundation);
                       target = std::move(house);
                   },
                   "a house is moved during its traversal"}};

    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_pDuringTraversal = c.pAction;
        EXPECT_DEATH(TraversedHouse().ForEachDo(ActOnceDuringTraversal),
                     c.pszAssertion);
        g_pDuringTraversal = nullptr;
    }
}

TEST(HouseDeathTest, DestroyingAHouseDuringItsTraversalIsCaught) {
    if (!kDebugChecks) {
        GTEST_SKIP() << kNoDebugChecks;
    }
    GTEST_FLAG_SET(death_test_style, kDeathTestStyle);
    // The house is made again in its own storage, its cursor on its one room.
    // A walk that went on after an unchecked destruction then ends at once. It
    // does not read the rooms that were freed.
    g_pDuringTraversal = [](CHouse& house) {
        house.~CHouse();
        // cppcheck takes the object that placement new makes for one that
        // is read before it is made.
        // cppcheck-suppress legacyUninitvar
        auto* const pRebuilt =
            ::new (static_cast<void*>(&house)) CHouse(HouseWith({CRoom(1, 1)}));
        EXPECT_TRUE(pRebuilt->Find(CRoom(1, 1)));
    };
    EXPECT_DEATH(TraversedHouse().ForEachDo(ActOnceDuringTraversal),
                 "a house is destroyed during its traversal");
    g_pDuringTraversal = nullptr;
}

// Walks a house of one room with a null callable of type Function, given by
// name.
template <class Function>
void WalkWithNull() {
    CHouse house = HouseWith({CRoom(1, 1)});
    const Function function = nullptr;
    house.ForEachDo(function);
}

TEST(HouseDeathTest, NullArgumentsAreCaught) {
    if (!kDebugChecks) {
        GTEST_SKIP() << kNoDebugChecks;
    }
    GTEST_FLAG_SET(death_test_style, kDeathTestStyle);
    const char* const pszNullFunction = "ForEachDo is given a null function";
    const struct {
        const char* pszName;
        void (*pAction)();
        const char* pszAssertion;
    } kCases[] = {
        {"ForEachDo with nullptr",
         [] {
             CHouse house = HouseWith({CRoom(1, 1)});
             house.ForEachDo(nullptr);
         },
         pszNullFunction},
        {"void (*)(CRoom*)", WalkWithNull<void (*)(CRoom*)>, pszNullFunction},
        {"void (*)(CRoom&)", WalkWithNull<void (*)(CRoom&)>, pszNullFunction},
        {"bool (*)(CRoom&)", WalkWithNull<bool (*)(CRoom&)>, pszNullFunction},
        {"void (*)(const CRoom*)", WalkWithNull<void (*)(const CRoom*)>,
         pszNullFunction},
        {"bool (CRoom::*)() const", WalkWithNull<bool (CRoom::*)() const>,
         pszNullFunction},
        {"std::int32_t CRoom::*", WalkWithNull<std::int32_t CRoom::*>,
         pszNullFunction},
        {"a pointer to member as a temporary",
         [] {
             CHouse house = HouseWith({CRoom(1, 1)});
             house.ForEachDo(static_cast<bool (CRoom::*)() const>(nullptr));
         },
         pszNullFunction},
        {"AppendRoomText without a room", [] { AppendRoomText(nullptr); },
         "AppendRoomText is given no room"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_DEATH(c.pAction(), c.pszAssertion);
    }
}

}  // namespace
