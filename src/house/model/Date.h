/// @file
/// Declares CDate, a date and time of day, with the clock read and the
/// leap-year rule that it uses.
#ifndef HOUSE_MODEL_DATE_H
#define HOUSE_MODEL_DATE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "house/core/BasicClass.h"
#include "house/core/BuildMode.h"
#include "house/core/Export.h"
#include "house/core/Hash.h"

/// Reads the current local time into the six out-parameters. Sets all six to 0
/// when the clock or the conversion to local time gives no result. Zeros make
/// an invalid date, never a made-up time. It is safe from several threads at
/// once: it calls localtime_r, on Windows localtime_s.
HOUSE_API void GetCurrentDateTime(std::uint32_t& nDay, std::uint32_t& nMonth,
                                  std::uint32_t& nYear, std::uint32_t& nHour,
                                  std::uint32_t& nMinute,
                                  std::uint32_t& nSecond);

/// Answers whether nYear is a leap year in the Gregorian rule: divisible by 4,
/// and by 400 or not by 100. Year 0 is a leap year.
[[nodiscard]] HOUSE_API bool IsLeapYear(std::uint32_t nYear);

/// @class CDate house/model/Date.h "house/model/Date.h"
/// A date and time of day: day, month, year, hour, minute and second, with no
/// time zone and no fractions of a second.
///
/// A date stores any six values. Only IsValid tells a well-formed date from
/// another.
///
/// Threads follow the family's rule (see CBasicClass).
class HOUSE_API CDate : public CBasicClass {
  public:
    /// Reads the current local time (see GetCurrentDateTime).
    CDate();
    /// Stores the six values unchanged, without a check.
    CDate(std::uint32_t nDay, std::uint32_t nMonth, std::uint32_t nYear,
          std::uint32_t nHour, std::uint32_t nMinute, std::uint32_t nSecond);
    /// Copies the six values.
    CDate(const CDate&) = default;
    ~CDate() override;

    /// Returns "DD.MM.Y - hh:mm:ss", with no line break. Every field but the
    /// year is two digits wide, with leading zeros. The year takes as many
    /// digits as it needs. Returns empty text for an invalid date.
    [[nodiscard]] std::string ToString() const override;
    /// Returns seven lines: the header, then one line per field.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    bool Assign(const CBasicClass* pOther) override;
    /// @copydoc CBasicClass::IsEqual
    /// Answers true for the date itself, unlike the other classes.
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// Answers whether the date is well formed. A well-formed date has:
    /// - a month from 1 to 12;
    /// - a day from 1 to the month's length, 29 for February of a leap year;
    /// - a time from 00:00:00 to 23:59:59.
    ///
    /// It may have any year.
    [[nodiscard]] bool IsValid() const override;

    /// Returns the day of the month, as stored.
    [[nodiscard]] std::uint32_t Day() const noexcept { return m_nDay; }
    /// Returns the month, January being 1, as stored.
    [[nodiscard]] std::uint32_t Month() const noexcept { return m_nMonth; }
    /// Returns the year as a full number (1978, not 78), as stored.
    [[nodiscard]] std::uint32_t Year() const noexcept { return m_nYear; }
    /// Returns the hour of the day, as stored.
    [[nodiscard]] std::uint32_t Hour() const noexcept { return m_nHour; }
    /// Returns the minute, as stored.
    [[nodiscard]] std::uint32_t Minute() const noexcept { return m_nMinute; }
    /// Returns the second, as stored.
    [[nodiscard]] std::uint32_t Second() const noexcept { return m_nSecond; }

    /// Copies other's six values.
    CDate& operator=(const CDate& other);
    /// Answers whether all six fields are pairwise equal.
    [[nodiscard]] bool operator==(const CDate& other) const;
    /// Answers the negation of the equality operator.
    [[nodiscard]] bool operator!=(const CDate& other) const {
        return !(*this == other);
    }

  private:
    std::uint32_t m_nDay = 0;
    std::uint32_t m_nMonth = 0;
    std::uint32_t m_nYear = 0;
    std::uint32_t m_nHour = 0;
    std::uint32_t m_nMinute = 0;
    std::uint32_t m_nSecond = 0;
};

/// Hashes a date by its six fields, which the equality operator compares. So
/// dates can be kept in unordered containers. Each field reaches every bit of
/// the hash, whatever the width of std::size_t.
template <>
struct std::hash<CDate> {
    /// Returns the date's hash. Equal dates give equal hashes.
    [[nodiscard]] std::size_t operator()(const CDate& date) const noexcept {
        return house::detail::HashFields({date.Day(), date.Month(), date.Year(),
                                          date.Hour(), date.Minute(),
                                          date.Second()});
    }
};

#endif  // HOUSE_MODEL_DATE_H
