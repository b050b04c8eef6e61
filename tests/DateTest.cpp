// CDate: leap years, validity, texts, equality and hash, accessors, and the
// current time.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <iterator>
#include <unordered_set>

#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {

// Drives a date class through tables of literal inputs, building each row into a CDate and
// comparing its flag or text with a value written out by hand. The constructor stores out-of-range
// fields instead of rejecting them, and several tests depend on that to check, dump and read back
// invalid dates. No objects are shared between tests, so they can run in any order. This constant
// is the largest 32-bit unsigned value, which is a valid year but an invalid day, month or second.
constexpr std::uint32_t kMaxU32 = 4294967295U;

// The years cover each branch of the Gregorian rule: 2004 divides by 4, 1900 by 100 but not 400,
// and 2000 by 400. 4294967292 is the largest leap year that fits the type, as it divides by 4 and
// not by 100.
TEST(Date, LeapYears) {
    const struct {
        std::uint32_t nYear;
        bool bLeap;
    } kCases[] = {
        {2000, true},  {2004, true},     {0, true},
        {400, true},   {1900, false},    {2001, false},
        {2100, false}, {kMaxU32, false}, {4294967292U, true},
    };
    for (const auto& c : kCases) {
        // A failed EXPECT does not stop the loop, so the trace tells which row failed.
        SCOPED_TRACE(c.nYear);
        EXPECT_EQ(IsLeapYear(c.nYear), c.bLeap);
    }
}

TEST(Date, Validity) {
    const struct {
        std::uint32_t nDay, nMonth, nYear, nHour, nMinute, nSecond;
        bool bValid;
    } kCases[] = {
        // The last day of every month of a common year, and the day after.
        {31, 1, 2001, 0, 0, 0, true},
        {32, 1, 2001, 0, 0, 0, false},
        {28, 2, 2001, 0, 0, 0, true},
        {29, 2, 2001, 0, 0, 0, false},
        {31, 3, 2001, 0, 0, 0, true},
        {32, 3, 2001, 0, 0, 0, false},
        {30, 4, 2001, 0, 0, 0, true},
        {31, 4, 2001, 0, 0, 0, false},
        {31, 5, 2001, 0, 0, 0, true},
        {32, 5, 2001, 0, 0, 0, false},
        {30, 6, 2001, 0, 0, 0, true},
        {31, 6, 2001, 0, 0, 0, false},
        {31, 7, 2001, 0, 0, 0, true},
        {32, 7, 2001, 0, 0, 0, false},
        {31, 8, 2001, 0, 0, 0, true},
        {32, 8, 2001, 0, 0, 0, false},
        {30, 9, 2001, 0, 0, 0, true},
        {31, 9, 2001, 0, 0, 0, false},
        {31, 10, 2001, 0, 0, 0, true},
        {32, 10, 2001, 0, 0, 0, false},
        {30, 11, 2001, 0, 0, 0, true},
        {31, 11, 2001, 0, 0, 0, false},
        {31, 12, 2001, 0, 0, 0, true},
        {32, 12, 2001, 0, 0, 0, false},
        // 29 February, and 30 February in a leap year.
        {29, 2, 2000, 0, 0, 0, true},
        {29, 2, 2004, 0, 0, 0, true},
        {29, 2, 0, 0, 0, 0, true},
        {29, 2, 1900, 0, 0, 0, false},
        {29, 2, 2100, 0, 0, 0, false},
        {29, 2, kMaxU32, 0, 0, 0, false},
        {30, 2, 2000, 0, 0, 0, false},
        // Day and month ends. Every year is in range, 0 and the largest too.
        {0, 1, 2001, 0, 0, 0, false},
        {1, 0, 2001, 0, 0, 0, false},
        {1, 13, 2001, 0, 0, 0, false},
        {1, kMaxU32, 2001, 0, 0, 0, false},
        {kMaxU32, 1, 2001, 0, 0, 0, false},
        {1, 1, 0, 0, 0, 0, true},
        {1, 1, kMaxU32, 0, 0, 0, true},
        // Time of day.
        {1, 1, 2001, 23, 59, 59, true},
        {1, 1, 2001, 24, 0, 0, false},
        {1, 1, 2001, 0, 60, 0, false},
        {1, 1, 2001, 0, 0, 60, false},
    };
    for (const auto& c : kCases) {
        const CDate date(c.nDay, c.nMonth, c.nYear, c.nHour, c.nMinute,
                         c.nSecond);
        // The dump identifies the row because ToString gives an empty text for an invalid date.
        SCOPED_TRACE(date.DebugInfo());
        EXPECT_EQ(date.IsValid(), c.bValid);
    }
}

// Padding is to two digits and the year is written as it is, so year 33 stays "33". The last row,
// 31 April, shows that an invalid date has an empty text.
TEST(Date, TextPadsEveryFieldButTheYear) {
    const struct {
        CDate date;
        const char* pszText;
    } kCases[] = {
        {CDate(27, 12, 1978, 0, 0, 0), "27.12.1978 - 00:00:00"},
        {CDate(5, 7, 2001, 9, 3, 4), "05.07.2001 - 09:03:04"},
        {CDate(10, 10, 2010, 10, 10, 10), "10.10.2010 - 10:10:10"},
        {CDate(1, 1, 33, 12, 30, 0), "01.01.33 - 12:30:00"},
        {CDate(1, 1, 5, 0, 0, 0), "01.01.5 - 00:00:00"},
        {CDate(1, 1, 0, 0, 0, 0), "01.01.0 - 00:00:00"},
        {CDate(31, 12, kMaxU32, 23, 59, 59), "31.12.4294967295 - 23:59:59"},
        {CDate(31, 4, 2001, 0, 0, 0), ""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.date.ToString(), c.pszText);
    }
}

// Unlike the text, the dump does not depend on validity and pads no value: month 0 appears as 0.
// The spaces after the shorter names line up the equals signs.
TEST(Date, DumpShowsStoredValuesOfAnInvalidDate) {
    const struct {
        CDate date;
        const char* pszDump;
    } kCases[] = {
        {CDate(kMaxU32, 0, kMaxU32, 24, 60, 61),
         "DEBUG info for 'CDate'\n"
         "      m_nDay    = 4294967295\n"
         "      m_nMonth  = 0\n"
         "      m_nYear   = 4294967295\n"
         "      m_nHour   = 24\n"
         "      m_nMinute = 60\n"
         "      m_nSecond = 61\n"},
        {CDate(27, 12, 1978, 0, 0, 0),
         "DEBUG info for 'CDate'\n"
         "      m_nDay    = 27\n"
         "      m_nMonth  = 12\n"
         "      m_nYear   = 1978\n"
         "      m_nHour   = 0\n"
         "      m_nMinute = 0\n"
         "      m_nSecond = 0\n"},
        {CDate(10, 10, 2010, 10, 10, 10),
         "DEBUG info for 'CDate'\n"
         "      m_nDay    = 10\n"
         "      m_nMonth  = 10\n"
         "      m_nYear   = 2010\n"
         "      m_nHour   = 10\n"
         "      m_nMinute = 10\n"
         "      m_nSecond = 10\n"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.date.DebugInfo(), c.pszDump);
    }
}

TEST(Date, DatesDifferingInTheSecondBecomeEqualByCopy) {
    CDate date(1, 2, 2003, 4, 5, 6);
    const CDate later(1, 2, 2003, 4, 5, 7);
    // Without this check, the equality after the assignment could come from a comparison that
    // ignores seconds.
    EXPECT_FALSE(date == later);
    date = later;
    EXPECT_TRUE(date == later);
    EXPECT_EQ(date.ToString(), "01.02.2003 - 04:05:07");
}

// In the swapped rows the sum stays the same: day 1 and month 2 become 2 and 1, and hour 4 and
// second 6 become 6 and 4.
TEST(Date, EveryFieldTakesPartInEqualityAndHash) {
    const CDate date(1, 2, 2003, 4, 5, 6);
    // The first six each differ from date in one field. The last two swap
    // two of its fields, where a hash that merely summed them would collide.
    // Distinct values may collide in general, but these must not.
    const CDate kOthers[] = {
        {2, 2, 2003, 4, 5, 6}, {1, 3, 2003, 4, 5, 6}, {1, 2, 2004, 4, 5, 6},
        {1, 2, 2003, 5, 5, 6}, {1, 2, 2003, 4, 6, 6}, {1, 2, 2003, 4, 5, 7},
        {2, 1, 2003, 4, 5, 6}, {1, 2, 2003, 6, 5, 4},
    };
    const std::hash<CDate> hash;
    for (const CDate& other : kOthers) {
        SCOPED_TRACE(other.DebugInfo());
        EXPECT_FALSE(date == other);
        EXPECT_TRUE(date != other);
        EXPECT_NE(hash(date), hash(other));
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const CDate copy(date);
    EXPECT_FALSE(date != copy);
    // Equal dates must hash alike, or an unordered_set could miss an element it holds.
    EXPECT_EQ(hash(date), hash(copy));

    const std::unordered_set<CDate> setDates(std::begin(kOthers),
                                             std::end(kOthers));
    // The set drops duplicates, so a full count means that no two of the dates compare equal.
    EXPECT_EQ(setDates.size(), std::size(kOthers));
    // A separately built date is found, so lookup goes by value and not by object.
    EXPECT_EQ(setDates.count(CDate(1, 2, 2003, 6, 5, 4)), 1U);
    EXPECT_EQ(setDates.count(date), 0U);
}

// 31 February is invalid even though year 0 is a leap year. The accessors must return what was
// passed in, without clamping or carrying over, such as hour 24 into the next day.
TEST(Date, AccessorsReadTheStoredFieldsValidOrNot) {
    const CDate date(31, 2, 0, 24, 60, kMaxU32);
    EXPECT_FALSE(date.IsValid());
    EXPECT_EQ(date.Day(), 31U);
    EXPECT_EQ(date.Month(), 2U);
    EXPECT_EQ(date.Year(), 0U);
    EXPECT_EQ(date.Hour(), 24U);
    EXPECT_EQ(date.Minute(), 60U);
    EXPECT_EQ(date.Second(), kMaxU32);
}

// Assign and IsEqual take a base class pointer, so an object of another class can reach them. The
// refusal is a false result, and the final text shows that the date kept its fields.
TEST(Date, RoomIsNeitherAssignedNorEqual) {
    CDate date(1, 2, 2003, 4, 5, 6);
    const CRoom room(1, 2);
    EXPECT_FALSE(date.Assign(&room));
    EXPECT_FALSE(date.IsEqual(&room));
    EXPECT_EQ(date.ToString(), "01.02.2003 - 04:05:06");
}

// Reads the clock through the C library, giving the default constructor something independent to
// be compared with.
CDate LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    // The two platform functions take their arguments in opposite order. Both fill the caller's
    // struct.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_mon counts from 0 and tm_year from 1900, so December 1978 arrives as 11 and 78 and
    // becomes 12 and 1978.
    return {static_cast<std::uint32_t>(local.tm_mday),
            static_cast<std::uint32_t>(local.tm_mon + 1),
            static_cast<std::uint32_t>(local.tm_year + 1900),
            static_cast<std::uint32_t>(local.tm_hour),
            static_cast<std::uint32_t>(local.tm_min),
            static_cast<std::uint32_t>(local.tm_sec)};
}

TEST(Date, CurrentTimeConstructorReadsTheLocalClock) {
    // The clock may tick between the reads. A try in which it did not tick
    // must agree exactly.
    for (int nTry = 0; nTry < 5; ++nTry) {
        const CDate before = LocalNow();
        // This read must stay between the other two, since their agreement is what pins it to one
        // second.
        const CDate now;
        const CDate after = LocalNow();
        if (before == after) {
            EXPECT_TRUE(now == before) << now.DebugInfo() << before.DebugInfo();
            EXPECT_TRUE(now.IsValid());
            return;
        }
    }
    // Failing here keeps the test from passing without a single comparison made.
    GTEST_FAIL() << "the clock ticked during every try";
}

}  // namespace
