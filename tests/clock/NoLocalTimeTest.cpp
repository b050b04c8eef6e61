// The clock read when the clock fails. This program supplies its own time and
// localtime_r, which the library's clock read calls in place of the C
// library's. Each passes the call on to the C library's, unless a test has
// armed it to fail. The test's fixture disarms it again, so every other test
// sees a working clock, in any order. That takes a platform where a program's
// symbols interpose, as ELF ones do. Windows binds the library's calls to the
// C runtime's when it is linked, so there the tests are skipped.
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <dlfcn.h>
#endif

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {

bool g_bTimeFails = false;
bool g_bLocalTimeFails = false;
int g_nTimeReads = 0;
int g_nConversions = 0;

}  // namespace

#if !defined(_WIN32)
namespace {

// The C library's definition of a function that this program's hides.
template <class Function>
Function* NextDefinition(const char* pszName) {
    // dlsym answers every symbol as an object address. POSIX lets a function
    // be called through it.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, pszName));
}

}  // namespace

// The clock read, failing as it may (a clock that cannot be read, or a time
// that time_t cannot hold).
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" std::time_t time(std::time_t* pTime) noexcept {
    ++g_nTimeReads;
    if (g_bTimeFails) {
        errno = EOVERFLOW;
        return static_cast<std::time_t>(-1);
    }
    static auto* const pNext =
        NextDefinition<std::time_t(std::time_t*) noexcept>("time");
    return pNext(pTime);
}

// The conversion to local time, failing as it may (for a time it cannot
// represent, say).
// The C library's header names the parameters with reserved names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" std::tm* localtime_r(const std::time_t* pTime,
                                std::tm* pResult) noexcept {
    ++g_nConversions;
    if (g_bLocalTimeFails) {
        errno = EOVERFLOW;
        return nullptr;
    }
    static auto* const pNext =
        NextDefinition<std::tm*(const std::time_t*, std::tm*) noexcept>(
            "localtime_r");
    return pNext(pTime, pResult);
}
#endif

namespace {

// Makes one of the two functions fail for as long as it lives.
class CArmed {
  public:
    explicit CArmed(bool& bFails) : m_bFails(bFails) { m_bFails = true; }
    ~CArmed() { m_bFails = false; }

    CArmed(const CArmed&) = delete;
    CArmed& operator=(const CArmed&) = delete;
    CArmed(CArmed&&) = delete;
    CArmed& operator=(CArmed&&) = delete;

  private:
    bool& m_bFails;
};

class Clock : public testing::Test {
  protected:
    void SetUp() override {
#if defined(_WIN32)
        GTEST_SKIP() << "Windows lets no program replace the C runtime's "
                        "time and localtime_s that the library calls";
#endif
    }
};

class NoClock : public Clock {
    CArmed m_armed{g_bTimeFails};
};

class NoLocalTime : public Clock {
    CArmed m_armed{g_bLocalTimeFails};
};

// The current time, when it cannot be had, is six zeros: an invalid date with
// no text, whatever the fields held before.
void ExpectCurrentTimeIsSixZeros() {
    const CDate date;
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

    std::uint32_t nDay = 7;
    std::uint32_t nMonth = 7;
    std::uint32_t nYear = 7;
    std::uint32_t nHour = 7;
    std::uint32_t nMinute = 7;
    std::uint32_t nSecond = 7;
    GetCurrentDateTime(nDay, nMonth, nYear, nHour, nMinute, nSecond);
    EXPECT_EQ(nDay + nMonth + nYear + nHour + nMinute + nSecond, 0U);
}

TEST_F(Clock, WorksUnlessATestMakesItFail) {
    const int nReadsBefore = g_nTimeReads;
    const int nConversionsBefore = g_nConversions;
    const CDate date;
    EXPECT_TRUE(date.IsValid()) << date.DebugInfo();
    EXPECT_EQ(g_nTimeReads, nReadsBefore + 1)
        << "the library did not call this program's time";
    EXPECT_EQ(g_nConversions, nConversionsBefore + 1)
        << "the library did not call this program's localtime_r";
}

TEST_F(NoClock, CurrentTimeIsSixZeros) {
    const int nBefore = g_nTimeReads;
    ExpectCurrentTimeIsSixZeros();
    EXPECT_EQ(g_nTimeReads, nBefore + 2)
        << "the library did not call this program's time";
}

TEST_F(NoLocalTime, CurrentTimeIsSixZeros) {
    const int nBefore = g_nConversions;
    ExpectCurrentTimeIsSixZeros();
    EXPECT_EQ(g_nConversions, nBefore + 2)
        << "the library did not call this program's localtime_r";
}

TEST_F(NoLocalTime, HouseTakesItsGivenDateAllTheSame) {
    CHouse house(CDate(27, 12, 1978, 0, 0, 0));
    EXPECT_TRUE(house.Insert(CRoom(10, 20)));
    EXPECT_EQ(house.ToString(),
              "The house was founded on 27.12.1978 - 00:00:00 and consists "
              "of 1 rooms: \n"
              "   Room no. 10 covers an area of 20 square feet.\n\n");
}

}  // namespace
