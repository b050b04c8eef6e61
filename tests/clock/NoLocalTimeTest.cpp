// The clock read when no local time can be had: this program supplies its
// own localtime_r, which always fails, and which the library's clock read
// calls in place of the C library's.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {
int g_nConversions = 0;
}  // namespace

// The conversion to local time, failing as it may (for a time it cannot
// represent, say).
extern "C" std::tm* localtime_r(const std::time_t* /*pTime*/,
                                std::tm* /*pResult*/) noexcept {
    ++g_nConversions;
    return nullptr;
}

namespace {

TEST(NoLocalTime, CurrentTimeIsSixZeros) {
    const int nBefore = g_nConversions;
    const CDate date;
    EXPECT_EQ(g_nConversions, nBefore + 1)
        << "the library did not call this program's localtime_r";
    EXPECT_FALSE(date.IsValid());
    EXPECT_EQ(date.ToString(), "");
    EXPECT_EQ(date.DebugInfo(),
              "DEBUG info for 'CDate'\n"
              "      m_nDay    = 0\n"
              "      m_nMonth  = 0\n"
              "      m_nYear   = 0\n"
              "      m_nHour   = 0\n"
              "      m_nMinute = 0\n"
              "      m_nSecond = 0\n");

    // Every field is set, whatever it held before.
    std::uint32_t nDay = 7;
    std::uint32_t nMonth = 7;
    std::uint32_t nYear = 7;
    std::uint32_t nHour = 7;
    std::uint32_t nMinute = 7;
    std::uint32_t nSecond = 7;
    GetCurrentDateTime(nDay, nMonth, nYear, nHour, nMinute, nSecond);
    EXPECT_EQ(nDay + nMonth + nYear + nHour + nMinute + nSecond, 0U);
}

TEST(NoLocalTime, HouseTakesItsGivenDateAllTheSame) {
    CHouse house(CDate(27, 12, 1978, 0, 0, 0));
    EXPECT_TRUE(house.Insert(CRoom(10, 20)));
    EXPECT_EQ(house.ToString(),
              "The house was founded on 27.12.1978 - 00:00:00 and consists "
              "of 1 rooms: \n"
              "   Room no. 10 covers an area of 20 square feet.\n\n");
}

}  // namespace
