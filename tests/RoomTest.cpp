// CRoom: validity, texts, equality, accessors, hashing and copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_set>

#include "house/model/CashOffice.h"
#include "house/model/Room.h"

namespace {

// Each test builds its own rooms and shares only these two constants, so the tests can run in any
// order. Where many inputs matter, a table of cases is walked in a loop, and a SCOPED_TRACE makes
// a failure name its row. Rooms outside the valid range are ordinary objects here: they can be
// built, read, dumped, hashed and copied, while ToString answers them with an empty text.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Room, ValidityRanges) {
    // Number and area are each valid from 1 to 100, both ends included. Nearly every bad row
    // breaks one value and keeps the other at 50, so a missing check on either side cannot hide
    // behind the other.
    const struct {
        std::int32_t nNumber;
        std::int32_t nArea;
        bool bValid;
    } kCases[] = {
        {1, 1, true},      {100, 100, true},  {1, 100, true},
        {100, 1, true},    {0, 50, false},    {101, 50, false},
        {-1, 50, false},   {kMin, 50, false}, {kMax, 50, false},
        {50, 0, false},    {50, 101, false},  {50, -1, false},
        {50, kMin, false}, {50, kMax, false}, {0, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << "number " << c.nNumber << ", area " << c.nArea);
        EXPECT_EQ(CRoom(c.nNumber, c.nArea).IsValid(), c.bValid);
    }
}

TEST(Room, TextIsOneLine) {
    const std::string strText = CRoom(10, 20).ToString();
    EXPECT_EQ(strText, "Room no. 10 covers an area of 20 square feet.\n");
    // 42 fixed characters, the line feed included, plus two digits each for number and area.
    EXPECT_EQ(strText.size(), 46U);
    EXPECT_EQ(CRoom(100, 1).ToString(),
              "Room no. 100 covers an area of 1 square feet.\n");
    EXPECT_EQ(CRoom(0, 20).ToString(), "");
}

TEST(Room, DumpHasAreaAndNumberOnOneLine) {
    EXPECT_EQ(CRoom(10, 20).DebugInfo(),
              "DEBUG info for 'CRoom'\n"
              "      m_nArea         = 20      m_nNumberOfRoom = 10\n");
    // The dump shows the stored values even where ToString gives nothing.
    EXPECT_EQ(CRoom(-5, 0).DebugInfo(),
              "DEBUG info for 'CRoom'\n"
              "      m_nArea         = 0      m_nNumberOfRoom = -5\n");
}

TEST(Room, EqualityNeedsNumberAndArea) {
    const struct {
        CRoom other;
        bool bEqual;
    } kCases[] = {
        {CRoom(10, 20), true},
        {CRoom(10, 21), false},
        {CRoom(11, 20), false},
        {CRoom(20, 10), false},
    };
    const CRoom room(10, 20);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.other.DebugInfo());
        EXPECT_EQ(room == c.other, c.bEqual);
        EXPECT_EQ(room != c.other, !c.bEqual);
        EXPECT_EQ(room.IsEqual(&c.other), c.bEqual);
        // Stricter than std::hash demands, since unequal rooms may collide. The row with 20 and 10
        // swapped fails if the hash ignores which value is which.
        EXPECT_EQ(std::hash<CRoom>{}(room) == std::hash<CRoom>{}(c.other),
                  c.bEqual)
            << "equal rooms must hash alike; these rooms happen to collide";
    }
}

TEST(Room, AccessorsReadTheStoredValuesValidOrNot) {
    const CRoom room(kMin, 101);
    EXPECT_EQ(room.NumberOfRoom(), kMin);
    EXPECT_EQ(room.Area(), 101);
}

TEST(Room, HashedContainersKeepOneOfEqualRooms) {
    // A cash office hashes and compares as its room part, so it meets the
    // plain room of the same number and area.
    std::unordered_set<CRoom> setRooms{CRoom(1, 2), CRoom(2, 1), CRoom(1, 2),
                                       CCashOffice(2, 1, 7), CRoom(kMin, kMax)};
    // Five rooms go in and three stay: the second (1, 2) and the cash office, equal to (2, 1), are
    // duplicates.
    EXPECT_EQ(setRooms.size(), 3U);
    EXPECT_EQ(setRooms.count(CCashOffice(1, 2, 9)), 1U);
    EXPECT_EQ(setRooms.count(CRoom(kMax, kMin)), 0U);
}

TEST(Room, CopyIsEqualAndDescribesItselfAlike) {
    const CRoom original(42, 7);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const CRoom copy(original);
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(copy.ToString(), original.ToString());

    CRoom assigned(1, 1);
    assigned = original;
    EXPECT_EQ(assigned.DebugInfo(), original.DebugInfo());
}

TEST(Room, InvalidRoomCanStillBeCopiedAndCompared) {
    const CRoom invalid(-5, 0);
    CRoom target(10, 20);
    // Assign answers true for an invalid source too, and the target takes over its invalid values.
    EXPECT_TRUE(target.Assign(&invalid));
    EXPECT_FALSE(target.IsValid());
    EXPECT_TRUE(target.IsEqual(&invalid));
}

}  // namespace
