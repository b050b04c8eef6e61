/*
 * Fills a date from the local clock or from six given numbers, then checks, prints, copies and
 * compares it. Construction never refuses a value, so validity is worked out afresh on each
 * IsValid call, from the month table and the leap-year rule. ToString depends on that check, while
 * DebugInfo and the equality operator work on the stored fields whatever they hold.
 */
#include "house/model/Date.h"

#include <array>
#include <cstddef>
#include <ctime>

#include "house/core/internal/CheckedOps.h"
#include "house/core/internal/TextBuilder.h"
#include "house/model/internal/Descriptions.h"

using house::detail::BuildDump;
using house::detail::CheckedAssign;
using house::detail::CheckedIsEqual;
using house::detail::CTextWriter;
using house::detail::DescribeIfValid;
using house::detail::ESelfComparison;
using house::detail::kDateTextSize;
using house::detail::WriteDateText;

namespace {

constexpr const char* kClassName = "CDate";
// The longest dump: six numbers of ten digits.
constexpr std::size_t kDumpSize = 197;

constexpr std::array<std::uint32_t, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};

// Needs nMonth from 1 to 12. For 0 the unsigned subtraction wraps round, and at() throws
// std::out_of_range, as it does for 13.
std::uint32_t DaysInMonth(std::uint32_t nMonth, std::uint32_t nYear) {
    if (nMonth == 2 && IsLeapYear(nYear)) {
        return 29;
    }
    return kDaysInMonth.at(nMonth - 1);
}

// Converts now to local time by each platform's re-entrant call. Answers
// false when it gives none.
bool ToLocalTime(std::time_t now, std::tm& local) {
#if defined(_WIN32)
    return localtime_s(&local, &now) == 0;
#else
    return localtime_r(&now, &local) != nullptr;
#endif
}

}  // namespace

void GetCurrentDateTime(std::uint32_t& nDay, std::uint32_t& nMonth,
                        std::uint32_t& nYear, std::uint32_t& nHour,
                        std::uint32_t& nMinute, std::uint32_t& nSecond) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // std::time reports failure as -1. Testing that first keeps the failure value from being
    // converted as if it were a moment.
    if (now == static_cast<std::time_t>(-1) || !ToLocalTime(now, local)) {
        nDay = nMonth = nYear = nHour = nMinute = nSecond = 0;
        return;
    }
    nDay = static_cast<std::uint32_t>(local.tm_mday);
    // std::tm counts months from 0 and years from 1900, so tm_mon 1 and tm_year 124 become 2 and
    // 2024.
    nMonth = static_cast<std::uint32_t>(local.tm_mon + 1);
    nYear = static_cast<std::uint32_t>(local.tm_year) + 1900U;
    nHour = static_cast<std::uint32_t>(local.tm_hour);
    nMinute = static_cast<std::uint32_t>(local.tm_min);
    nSecond = static_cast<std::uint32_t>(local.tm_sec);
}

bool IsLeapYear(std::uint32_t nYear) {
    // 2024 passes by 4 and not by 100, 2000 passes by 400, and 1900 fails both inner tests.
    return nYear % 4U == 0U && (nYear % 400U == 0U || nYear % 100U != 0U);
}

CDate::CDate() {
    GetCurrentDateTime(m_nDay, m_nMonth, m_nYear, m_nHour, m_nMinute,
                       m_nSecond);
}

CDate::CDate(std::uint32_t nDay, std::uint32_t nMonth, std::uint32_t nYear,
             std::uint32_t nHour, std::uint32_t nMinute, std::uint32_t nSecond)
    : m_nDay(nDay),
      m_nMonth(nMonth),
      m_nYear(nYear),
      m_nHour(nHour),
      m_nMinute(nMinute),
      m_nSecond(nSecond) {}

CDate::~CDate() = default;

std::string CDate::ToString() const {
    return DescribeIfValid(*this, kDateTextSize, [this](CTextWriter& writer) {
        WriteDateText(writer, *this);
    });
}

// An invalid date is dumped too. The header takes 23 bytes and each field line at most 18 + 10 +
// 1, which gives the 197 reserved.
std::string CDate::DebugInfo() const {
    return BuildDump(kClassName, kDumpSize, [this](CTextWriter& writer) {
        writer.Literal("      m_nDay    = ").Number(m_nDay).EndLine();
        writer.Literal("      m_nMonth  = ").Number(m_nMonth).EndLine();
        writer.Literal("      m_nYear   = ").Number(m_nYear).EndLine();
        writer.Literal("      m_nHour   = ").Number(m_nHour).EndLine();
        writer.Literal("      m_nMinute = ").Number(m_nMinute).EndLine();
        writer.Literal("      m_nSecond = ").Number(m_nSecond).EndLine();
    });
}

std::string CDate::ClassName() const { return kClassName; }

// Answers false for the date itself, although IsEqual answers true there.
bool CDate::Assign(const CBasicClass* pOther) {
    return CheckedAssign(*this, pOther);
}

bool CDate::IsEqual(const CBasicClass* pOther) const {
    return CheckedIsEqual(*this, pOther, ESelfComparison::kCompared);
}

bool CDate::IsValid() const {
    // This test must come first, because DaysInMonth accepts no other month.
    if (m_nMonth < 1 || m_nMonth > 12) {
        return false;
    }
    // 29.02.2023 fails here, as 29 exceeds 28. The time fields are unsigned, so they need upper
    // bounds only.
    return m_nDay >= 1 && m_nDay <= DaysInMonth(m_nMonth, m_nYear) &&
           m_nHour <= 23 && m_nMinute <= 59 && m_nSecond <= 59;
}

CDate& CDate::operator=(const CDate& other) = default;

// Validity plays no part: two dates of six zeros are equal. A field added here belongs in
// std::hash<CDate> too.
bool CDate::operator==(const CDate& other) const {
    return m_nDay == other.m_nDay && m_nMonth == other.m_nMonth &&
           m_nYear == other.m_nYear && m_nHour == other.m_nHour &&
           m_nMinute == other.m_nMinute && m_nSecond == other.m_nSecond;
}
