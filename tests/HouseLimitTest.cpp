// Insert's capacity rule, against a copy of the library whose room limit is 3,
// small enough to reach.
#include <gtest/gtest.h>

#include <string>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

// Numbers and areas run from 1, so the rooms are valid and distinct. Four is the most that nRooms
// can be: the insert at 3 rooms still passes, the one at 4 raises.
CHouse HouseWithRooms(int nRooms) {
    CHouse house(CDate(27, 12, 1978, 0, 0, 0));
    for (int n = 1; n <= nRooms; ++n) {
        // An ASSERT macro would not compile here, because it returns without a value.
        EXPECT_TRUE(house.Insert(CRoom(n, n)));
    }
    return house;
}

TEST(HouseLimit, HouseAtTheLimitAcceptsOneMore) {
    CHouse house = HouseWithRooms(3);
    EXPECT_TRUE(house.Insert(CRoom(4, 4)));
    EXPECT_NE(house.DebugInfo().find("   m_nCount=4\n"), std::string::npos);
}

TEST(HouseLimit, FullHouseRaisesAndStaysUnchanged) {
    CHouse house = HouseWithRooms(4);
    const std::string strBefore = house.DebugInfo();
    try {
        house.Insert(CRoom(5, 5));
        FAIL() << "Insert did not raise";
    } catch (const CException& error) {
        // The house goes in as well, since the exception's text ends with that house's
        // description.
        const CException expected("CHouse::Insert: out of memory", &house);
        EXPECT_TRUE(error == expected);
        EXPECT_EQ(error.ToString(),
                  "Exception CHouse::Insert: out of memory thrown.\n" +
                      house.ToString());
    }
    EXPECT_EQ(house.DebugInfo(), strBefore);
}

TEST(HouseLimit, CapacityComesAfterValidityAndBeforeTheSearch) {
    CHouse house = HouseWithRooms(4);
    EXPECT_FALSE(house.Insert(CRoom(0, 5)));               // invalid: no raise
    // Below the limit a duplicate only returns false. The raise shows that the search was not
    // reached.
    EXPECT_THROW(house.Insert(CRoom(1, 1)), CBasicClass);  // a duplicate
}

}  // namespace
