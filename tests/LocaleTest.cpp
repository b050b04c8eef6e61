// The texts inside a program whose global locale groups digits, as most
// national locales do. Every number stays plain decimal digits.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

// Groups of three digits with an apostrophe between them, and a comma as
// the decimal point.
class CGroupingPunct : public std::numpunct<char> {
  protected:
    char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\3"; }
    char do_decimal_point() const override { return ','; }
};

// Sets the grouping locale as the global one for each test. It puts the one
// before it back afterwards.
class GroupingLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = std::locale::global(
            std::locale(std::locale::classic(), new CGroupingPunct));
    }
    void TearDown() override { std::locale::global(m_previous); }

  private:
    std::locale m_previous;
};

TEST_F(GroupingLocale, StreamsOfTheProgramDoGroup) {
    // Without this, the other tests would prove nothing.
    std::ostringstream os;
    os << 1978U;
    EXPECT_EQ(os.str(), "1'978");
}

TEST_F(GroupingLocale, DateTextsKeepPlainDigits) {
    const CDate date(27, 12, 1978, 0, 0, 0);
    EXPECT_EQ(date.ToString(), "27.12.1978 - 00:00:00");
    EXPECT_EQ(date.DebugInfo(),
              "DEBUG info for 'CDate'\n"
              "      m_nDay    = 27\n"
              "      m_nMonth  = 12\n"
              "      m_nYear   = 1978\n"
              "      m_nHour   = 0\n"
              "      m_nMinute = 0\n"
              "      m_nSecond = 0\n");

    const CDate last(31, 12, 4294967295U, 23, 59, 59);
    EXPECT_EQ(last.ToString(), "31.12.4294967295 - 23:59:59");
    EXPECT_NE(last.DebugInfo().find("      m_nYear   = 4294967295\n"),
              std::string::npos)
        << last.DebugInfo();
}

TEST_F(GroupingLocale, HouseOfMoreThanAThousandRooms) {
    CHouse house(CDate(27, 12, 1978, 0, 0, 0));
    for (std::int32_t nArea = 1; nArea <= 11; ++nArea) {
        for (std::int32_t nNumber = 1; nNumber <= 100; ++nNumber) {
            ASSERT_TRUE(house.Insert(CRoom(nNumber, nArea)));
        }
    }
    const std::string strText = house.ToString();
    EXPECT_EQ(strText.substr(0, strText.find('\n') + 1),
              "The house was founded on 27.12.1978 - 00:00:00 and consists "
              "of 1100 rooms: \n");
    EXPECT_NE(house.DebugInfo().find("\n   m_nCount=1100\n"),
              std::string::npos);

    // The collector holds the room texts as they are, whatever the locale.
    CHouse small(CDate(1, 1, 2000, 0, 0, 0));
    ASSERT_TRUE(small.Insert(CRoom(100, 100)));
    const std::string strCollected = small.ForEachDoToString();
    const std::string strRoom =
        "Room no. 100 covers an area of 100 square feet.\n";
    ASSERT_GE(strCollected.size(), strRoom.size());
    EXPECT_EQ(strCollected.substr(strCollected.size() - strRoom.size()),
              strRoom);
}

TEST_F(GroupingLocale, ErrorDumpWritesThePointerPlainly) {
    const CRoom room(10, 20);
    const CException error("e", &room);
    // The C library's form, which the C++ global locale never reaches.
    char szAddress[32];
    std::snprintf(szAddress, sizeof szAddress, "0x%" PRIxPTR,
                  reinterpret_cast<std::uintptr_t>(&room));
    EXPECT_EQ(error.DebugInfo(), std::string("DEBUG info for 'CException'\n"
                                             "   m_strError=e\n"
                                             "   m_pSource=") +
                                     szAddress + "\n");
    EXPECT_EQ(CException("e", nullptr).DebugInfo(),
              "DEBUG info for 'CException'\n"
              "   m_strError=e\n"
              "   m_pSource=0\n");
}

}  // namespace
