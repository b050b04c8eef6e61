/// @file
/// @class CDate house/model/Date.h "house/model/Date.h"
/// A date and time of day: day, month, year, hour, minute and second, with no
/// time zone and no fractions of a second.
///
/// A date stores any six values; only IsValid tells a well-formed date from
/// another (months 1 to 12, days up to the month's length with February's
/// leap day, 00:00:00 to 23:59:59; every year is accepted).
///
/// Threads: as every class of the family (see CBasicClass). Reading the
/// current local time (localtime_r, on Windows localtime_s) is safe from
/// several threads at once.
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

/// Reads the current local time into the six out-parameters. When the clock or
/// the conversion to local time gives no result, all six are set to 0, which
/// makes an invalid date rather than a made-up time.
HOUSE_API void GetCurrentDateTime(std::uint32_t& nDay, std::uint32_t& nMonth,
                                  std::uint32_t& nYear, std::uint32_t& nHour,
                                  std::uint32_t& nMinute,
                                  std::uint32_t& nSecond);

/// Answers whether nYear is a leap year in the Gregorian rule: divisible by 4,
/// and by 400 or not by 100. Year 0 is a leap year.
[[nodiscard]] HOUSE_API bool IsLeapYear(std::uint32_t nYear);

class HOUSE_API CDate : public CBasicClass {
  public:
    /// The current local time (see GetCurrentDateTime).
    CDate();
    /// Stores the six values unchanged; nothing is checked.
    CDate(std::uint32_t nDay, std::uint32_t nMonth, std::uint32_t nYear,
          std::uint32_t nHour, std::uint32_t nMinute, std::uint32_t nSecond);
    /// A date with the same six values.
    CDate(const CDate&) = default;
    ~CDate() override;

    /// "DD.MM.Y - hh:mm:ss": every field but the year two digits wide with
    /// leading zeros; the year as many digits as it needs; no line break.
    [[nodiscard]] std::string ToString() const override;
    /// Seven lines: the header, then one line per field.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    bool Assign(const CBasicClass* pOther) override;
    /// @copydoc CBasicClass::IsEqual
    /// Answers true for the date itself, unlike the other classes.
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    [[nodiscard]] bool IsValid() const override;

    /// The day of the month, as stored.
    [[nodiscard]] std::uint32_t Day() const noexcept { return m_nDay; }
    /// The month, January being 1, as stored.
    [[nodiscard]] std::uint32_t Month() const noexcept { return m_nMonth; }
    /// The year as a full number (1978, not 78), as stored.
    [[nodiscard]] std::uint32_t Year() const noexcept { return m_nYear; }
    /// The hour of the day, as stored.
    [[nodiscard]] std::uint32_t Hour() const noexcept { return m_nHour; }
    /// The minute, as stored.
    [[nodiscard]] std::uint32_t Minute() const noexcept { return m_nMinute; }
    /// The second, as stored.
    [[nodiscard]] std::uint32_t Second() const noexcept { return m_nSecond; }

    /// Takes other's six values.
    CDate& operator=(const CDate& other);
    /// Equal when all six fields are pairwise equal.
    [[nodiscard]] bool operator==(const CDate& other) const;
    /// The negation of the equality operator.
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

/// Hashes a date by its six fields, as the equality operator compares
/// dates, so that dates can be kept in unordered containers. Each field
/// reaches every bit of the hash, whatever the width of std::size_t.
template <>
struct std::hash<CDate> {
    /// Equal dates give equal hashes.
    [[nodiscard]] std::size_t operator()(const CDate& date) const noexcept {
        return house::detail::HashFields({date.Day(), date.Month(), date.Year(),
                                          date.Hour(), date.Minute(),
                                          date.Second()});
    }
};

#endif  // HOUSE_MODEL_DATE_H
