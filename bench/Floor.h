// The floors that house-bench measures our operations against: the least
// work that the library's documented behaviour forces, written plainly on
// plain data (a room as a number/area pair, a date as six numbers), with no
// class hierarchy and no virtual calls.
//
// What a floor keeps because the behaviour requires it: a text is built in a
// fresh std::ostringstream that raises on a failed write and is copied out
// whole; a line ends with std::endl; a nested text is made in its own stream
// and written as a zero-terminated string; a description first checks the
// ranges that IsValid checks; a search walks the list from its first room.
// What a floor leaves out, although the behaviour requires it too: the
// virtual calls (IsValid, ToString, each stored room's destructor) and the
// clock that a new house reads. So a floor lies a little below what any
// implementation of the behaviour can reach.
#ifndef HOUSE_BENCH_FLOOR_H
#define HOUSE_BENCH_FLOOR_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <list>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace floor_plain {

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
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(n); ++k) {
        vecRooms.emplace_back(k % 100 + 1, k / 100 + 1);
    }
    return vecRooms;
}

inline bool IsValid(const Room& room) {
    return room.second > 0 && room.second <= 100 && room.first > 0 &&
           room.first <= 100;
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

// Writes a text as a zero-terminated string, as every nested text is written.
inline void WriteZ(std::ostream& os, const std::string& strText) {
    // cppcheck-suppress stlcstrStream
    os << strText.c_str();  // NOLINT(readability-redundant-string-cstr)
}

// What writePieces(std::ostream&) writes into a fresh stream.
template <class Writer>
std::string Text(const Writer& writePieces) {
    std::ostringstream os;
    os.exceptions(std::ios_base::badbit);
    writePieces(static_cast<std::ostream&>(os));
    return os.str();
}

inline std::string RoomText(const Room& room) {
    if (!IsValid(room)) {
        return {};
    }
    return Text([&](std::ostream& os) {
        os << "Room no. " << room.first << " covers an area of " << room.second
           << " square feet." << std::endl;
    });
}

inline std::string DateText(const Date& date) {
    if (!IsValid(date)) {
        return {};
    }
    return Text([&](std::ostream& os) {
        os << std::setfill('0') << std::setw(2) << date.nDay << '.'
           << std::setw(2) << date.nMonth << '.' << date.nYear << " - "
           << std::setw(2) << date.nHour << ':' << std::setw(2) << date.nMinute
           << ':' << std::setw(2) << date.nSecond;
    });
}

// The house text: one stream for the house, one for the date's text and one
// for each room's text.
inline std::string HouseText(const Date& date, const std::list<Room>& rooms) {
    if (!IsValid(date) ||
        !std::all_of(rooms.begin(), rooms.end(),
                     [](const Room& r) { return IsValid(r); })) {
        return {};
    }
    return Text([&](std::ostream& os) {
        os << "The house was founded on ";
        WriteZ(os, DateText(date));
        os << " and consists of " << rooms.size() << " rooms: " << std::endl;
        for (const Room& room : rooms) {
            os << "   ";
            WriteZ(os, RoomText(room));
            os << std::endl;
        }
    });
}

}  // namespace floor_plain

#endif  // HOUSE_BENCH_FLOOR_H
