// CCashOffice: its own rules, and how it meets a plain room and a house.
#include <gtest/gtest.h>

#include <cstdint>

#include "house/container/House.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {

TEST(CashOffice, ValidityNeedsRoomAndCounter) {
    const struct {
        std::int32_t nNumber, nArea, nCounter;
        bool bValid;
    } kCases[] = {
        {10, 20, 1, true},    {10, 20, 100, true}, {10, 20, 0, false},
        {10, 20, 101, false}, {10, 20, -1, false}, {0, 20, 1, false},
        {10, 101, 1, false},
    };
    for (const auto& c : kCases) {
        const CCashOffice office(c.nNumber, c.nArea, c.nCounter);
        SCOPED_TRACE(office.DebugInfo());
        EXPECT_EQ(office.IsValid(), c.bValid);
    }
}

TEST(CashOffice, TextIsRoomLineThenCounterLine) {
    EXPECT_EQ(CCashOffice(10, 20, 1).ToString(),
              "Room no. 10 covers an area of 20 square feet.\n"
              " Counter no. 1.\n");
    // The room part alone is valid, but the cash office is not.
    EXPECT_EQ(CCashOffice(10, 20, 0).ToString(), "");
}

TEST(CashOffice, DumpIsRoomDumpThenOwnSection) {
    EXPECT_EQ(CCashOffice(10, 20, 1).DebugInfo(),
              "DEBUG info for 'CRoom'\n"
              "      m_nArea         = 20      m_nNumberOfRoom = 10\n"
              "DEBUG info for 'CCashOffice'\n"
              "      m_nNumberOfCounter = 1\n");
    EXPECT_EQ(CCashOffice(-1, 0, 0).DebugInfo(),
              "DEBUG info for 'CRoom'\n"
              "      m_nArea         = 0      m_nNumberOfRoom = -1\n"
              "DEBUG info for 'CCashOffice'\n"
              "      m_nNumberOfCounter = 0\n");
}

TEST(CashOffice, ComparesAndCopiesAllThreeValues) {
    CCashOffice office(10, 20, 1);
    const CCashOffice sameValues(10, 20, 1);
    const CCashOffice otherCounter(10, 20, 2);
    EXPECT_TRUE(office.IsEqual(&sameValues));
    EXPECT_FALSE(office.IsEqual(&otherCounter));
    EXPECT_FALSE(office.IsEqual(&office));
    EXPECT_FALSE(office != sameValues);
    EXPECT_TRUE(office != otherCounter);
    EXPECT_EQ(otherCounter.NumberOfCounter(), 2);
    // Through the room, only the room part is compared. The counter plays no
    // part, as in the room's equality.
    const CRoom& asRoom = office;
    EXPECT_FALSE(asRoom != otherCounter);
    EXPECT_TRUE(asRoom != CRoom(10, 21));

    EXPECT_TRUE(office.Assign(&otherCounter));
    EXPECT_EQ(office.DebugInfo(), otherCounter.DebugInfo());
}

TEST(CashOffice, PlainRoomIsRefusedButRoomAcceptsCashOffice) {
    CCashOffice office(11, 21, 2);
    CRoom room(11, 21);

    EXPECT_FALSE(office.Assign(&room));
    EXPECT_FALSE(office.IsEqual(&room));
    EXPECT_EQ(office.ToString(),
              "Room no. 11 covers an area of 21 square feet.\n"
              " Counter no. 2.\n");

    EXPECT_TRUE(room.IsEqual(&office));
    CRoom other(1, 1);
    EXPECT_TRUE(other.Assign(&office));
    EXPECT_EQ(other.ToString(),
              "Room no. 11 covers an area of 21 square feet.\n");
}

// Both operators in both orders answer as one equality, bEqual.
template <class Left, class Right>
void ExpectEqualityBothWays(const Left& left, const Right& right, bool bEqual) {
    EXPECT_EQ(left == right, bEqual);
    EXPECT_EQ(right == left, bEqual);
    EXPECT_EQ(left != right, !bEqual);
    EXPECT_EQ(right != left, !bEqual);
}

// The static type of the other side decides, whichever side it stands on, in
// every standard. A cash office meets the counter's comparison. A plain room,
// or a cash office seen as one, meets the room parts' comparison alone.
TEST(CashOffice, ComparesWithAPlainRoomByTheRoomPartAlone) {
    const CCashOffice office(11, 21, 2);
    const struct {
        const char* pszName;
        CCashOffice other;
        bool bEqualAsOffice;
        bool bEqualAsRoom;
    } kCases[] = {
        {"the same values", CCashOffice(11, 21, 2), true, true},
        {"another counter", CCashOffice(11, 21, 3), false, true},
        {"another area", CCashOffice(11, 22, 2), false, false},
        {"another room number", CCashOffice(12, 21, 2), false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        {
            SCOPED_TRACE("with the cash office");
            ExpectEqualityBothWays(office, c.other, c.bEqualAsOffice);
        }
        {
            SCOPED_TRACE("with the cash office seen as a room");
            const CRoom& asRoom = c.other;
            ExpectEqualityBothWays(office, asRoom, c.bEqualAsRoom);
        }
        {
            SCOPED_TRACE("with a plain room of its room part");
            const CRoom room = c.other;
            ExpectEqualityBothWays(office, room, c.bEqualAsRoom);
            // IsEqual refuses a plain room, whatever the operator answers.
            EXPECT_FALSE(office.IsEqual(&room));
        }
    }
}

TEST(CashOffice, VirtualOperatorsServeThroughTheRoom) {
    CCashOffice target(1, 1, 1);
    const CCashOffice source(2, 2, 2);
    CRoom& asRoom = target;
    // The room's typed copy is not virtual: only the room part moves.
    asRoom = source;
    EXPECT_EQ(target.ToString(),
              "Room no. 2 covers an area of 2 square feet.\n"
              " Counter no. 1.\n");
    target = source;
    EXPECT_TRUE(target == source);
}

TEST(CashOffice, HouseStoresItAsPlainRoom) {
    CHouse house(CDate(27, 12, 1978, 0, 0, 0));
    EXPECT_TRUE(house.Insert(CCashOffice(10, 20, 1)));
    const std::string strText = house.ToString();
    EXPECT_EQ(strText.find("Counter"), std::string::npos) << strText;
    EXPECT_EQ(house.DebugInfo().find("Counter"), std::string::npos);
}

}  // namespace
