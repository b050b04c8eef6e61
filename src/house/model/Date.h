/// @file
/// @class CDate house/model/Date.h "house/model/Date.h"
/// A date and time of day: day, month, year, hour, minute and second, with no
/// time zone and no fractions of a second.
///
/// A date stores any six values; only IsValid tells a well-formed date from
/// another (months 1 to 12, days up to the month's length with February's
/// leap day, 00:00:00 to 23:59:59; every year is accepted). Unlike the other
/// classes of the family, a date compared with itself is equal.
///
/// Threads: as every class of the family (see CBasicClass). Reading the
/// current local time (localtime_r) is safe from several threads at once.
#ifndef HOUSE_MODEL_DATE_H
#define HOUSE_MODEL_DATE_H

#include <cstdint>
#include <string>

#include "house/core/BasicClass.h"
#include "house/core/Export.h"
#include "house/core/TextWriter.h"

/// Reads the current local time into the six out-parameters. When the clock or
/// the conversion to local time gives no result, all six are set to 0, which
/// makes an invalid date rather than a made-up time.
HOUSE_API void GetCurrentDateTime(std::uint32_t& nDay, std::uint32_t& nMonth,
                                  std::uint32_t& nYear, std::uint32_t& nHour,
                                  std::uint32_t& nMinute,
                                  std::uint32_t& nSecond);

/// Answers whether nYear is a leap year in the Gregorian rule: divisible by 4,
/// and by 400 or not by 100. Year 0 is a leap year.
HOUSE_API bool IsLeapYear(std::uint32_t nYear);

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
    std::string ToString() const override;
    /// Seven lines: the header, then one line per field.
    std::string DebugInfo() const override;
    std::string ClassName() const override;
    /// @copydoc CBasicClass::Assign
    /// Answers false for the date itself, copying nothing.
    bool Assign(const CBasicClass* pOther) override;
    /// @copydoc CBasicClass::IsEqual
    /// Answers true for the date itself.
    bool IsEqual(const CBasicClass* pOther) const override;
    bool IsValid() const override;

    /// Appends exactly what ToString returns to an open writer: the date
    /// text, or nothing when IsValid answers false. The house's texts hold
    /// their date this way, without a string of its own.
    void WriteDescription(house::detail::CTextWriter& writer) const;

    /// Takes other's six values.
    CDate& operator=(const CDate& other);
    /// Equal when all six fields are pairwise equal.
    bool operator==(const CDate& other) const;

  private:
    void WriteDateText(house::detail::CTextWriter& writer) const;

    std::uint32_t m_nDay = 0;
    std::uint32_t m_nMonth = 0;
    std::uint32_t m_nYear = 0;
    std::uint32_t m_nHour = 0;
    std::uint32_t m_nMinute = 0;
    std::uint32_t m_nSecond = 0;
};

#endif  // HOUSE_MODEL_DATE_H
