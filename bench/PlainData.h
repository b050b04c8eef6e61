// The plain data of house-bench's floors and stream forms, with IsValid's
// range checks. bench/README.md ("What is measured") says what it is.
#ifndef HOUSE_BENCH_PLAINDATA_H
#define HOUSE_BENCH_PLAINDATA_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace plain {

// A room as the floors keep it: its number, then its area.
using Room = std::pair<std::int32_t, std::int32_t>;

struct Date {
    std::uint32_t nDay;
    std::uint32_t nMonth;
    std::uint32_t nYear;
    std::uint32_t nHour;
    std::uint32_t nMinute;
    std::uint32_t nSecond;
};

inline bool operator==(const Date& a, const Date& b) {
    return a.nDay == b.nDay && a.nMonth == b.nMonth && a.nYear == b.nYear &&
           a.nHour == b.nHour && a.nMinute == b.nMinute &&
           a.nSecond == b.nSecond;
}

// The foundation date of the demonstration, 27.12.1978 00:00:00.
constexpr Date kFoundation{27, 12, 1978, 0, 0, 0};

// n distinct valid rooms (n at most 10000): numbers and areas from 1 to 100.
inline std::vector<Room> DistinctRooms(std::int64_t n) {
    std::vector<Room> vecRooms;
    vecRooms.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(n); ++k) {
        vecRooms.emplace_back(k % 100 + 1, k / 100 + 1);
    }
    return vecRooms;
}

inline bool IsValid(const Room& room) {
    return room.second > 0 && room.second <= 100 && room.first > 0 &&
           room.first <= 100;
}

inline bool IsValidCounter(std::int32_t nCounter) {
    return nCounter > 0 && nCounter <= 100;
}

inline bool IsValid(const Date& date) {
    if (date.nMonth < 1 || date.nMonth > 12) {
        return false;
    }
    const bool bLeap = date.nYear % 4U == 0U &&
                       (date.nYear % 400U == 0U || date.nYear % 100U != 0U);
    constexpr std::array<std::uint32_t, 12> kDays = {31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
    const std::uint32_t nDays =
        date.nMonth == 2 && bLeap ? 29U : kDays.at(date.nMonth - 1);
    return date.nDay >= 1 && date.nDay <= nDays && date.nHour <= 23 &&
           date.nMinute <= 59 && date.nSecond <= 59;
}

// An error object's fields, with a room as its source.
struct Error {
    const char* pszMessage;
    Room source;
    const void* pSource;
};

}  // namespace plain

#endif  // HOUSE_BENCH_PLAINDATA_H
