// The floors of house-bench's text operations: the least work that gives the
// same bytes. bench/README.md ("What is measured") says how a floor is made,
// and what it keeps of the library's work.
#ifndef HOUSE_BENCH_FLOOR_H
#define HOUSE_BENCH_FLOOR_H

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ios>
#include <limits>
#include <list>
#include <locale>
#include <sstream>
#include <string>

#include "PlainData.h"

namespace floor_form {

// Formats through a stack buffer, so no stream or locale takes part and digits are never grouped.
template <class Integer>
void Append(std::string& str, Integer nValue) {
    // digits10 is one less than the most digits the type can need, so the 2 extra places hold that
    // last digit and a sign. For std::int32_t that is 9 + 2 = 11, the length of "-2147483648". The
    // buffer therefore always suffices, and the result's error code needs no check.
    std::array<char, std::numeric_limits<Integer>::digits10 + 2> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), nValue);
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    str.append(digits.data(),
               static_cast<std::size_t>(result.ptr - digits.data()));
}

// Pads to two digits but never cuts: 7 gives "07", 12 gives "12" and 1978 stays "1978".
inline void AppendTwo(std::string& str, std::uint32_t nValue) {
    if (nValue < 10U) {
        str += '0';
    }
    Append(str, nValue);
}

inline void AppendRoom(std::string& str, const plain::Room& room) {
    str += "Room no. ";
    Append(str, room.first);
    str += " covers an area of ";
    Append(str, room.second);
    str += " square feet.\n";
}

inline void AppendDate(std::string& str, const plain::Date& date) {
    AppendTwo(str, date.nDay);
    str += '.';
    AppendTwo(str, date.nMonth);
    str += '.';
    Append(str, date.nYear);
    str += " - ";
    AppendTwo(str, date.nHour);
    str += ':';
    AppendTwo(str, date.nMinute);
    str += ':';
    AppendTwo(str, date.nSecond);
}

// Writes the area before the number, with no line break between them. It checks no validity, so a
// dump also shows values for which RoomText gives an empty string.
inline void AppendRoomDump(std::string& str, const plain::Room& room) {
    str += "DEBUG info for 'CRoom'\n      m_nArea         = ";
    Append(str, room.second);
    str += "      m_nNumberOfRoom = ";
    Append(str, room.first);
    str += '\n';
}

inline std::string RoomText(const plain::Room& room) {
    std::string str;
    if (plain::IsValid(room)) {
        // The fixed words take 42 characters, which leaves three digits each for number and area.
        // A longer text would still be right, but could cost a second allocation.
        str.reserve(48);
        AppendRoom(str, room);
    }
    return str;
}

inline std::string RoomDump(const plain::Room& room) {
    std::string str;
    // 72 fixed characters plus two numbers of up to 11 characters each.
    str.reserve(94);
    AppendRoomDump(str, room);
    return str;
}

inline std::string DateText(const plain::Date& date) {
    std::string str;
    if (plain::IsValid(date)) {
        // 17 characters for everything but the year, and 10 for the year.
        str.reserve(27);
        AppendDate(str, date);
    }
    return str;
}

inline std::string DateDump(const plain::Date& date) {
    std::string str;
    // 137 fixed characters plus six numbers of up to 10 digits.
    str.reserve(197);
    str += "DEBUG info for 'CDate'\n      m_nDay    = ";
    Append(str, date.nDay);
    str += "\n      m_nMonth  = ";
    Append(str, date.nMonth);
    str += "\n      m_nYear   = ";
    Append(str, date.nYear);
    str += "\n      m_nHour   = ";
    Append(str, date.nHour);
    str += "\n      m_nMinute = ";
    Append(str, date.nMinute);
    str += "\n      m_nSecond = ";
    Append(str, date.nSecond);
    str += '\n';
    return str;
}

inline std::string CashOfficeText(const plain::Room& room,
                                  std::int32_t nCounter) {
    std::string str;
    // Both checks come before any output, so a bad counter empties the whole text instead of
    // leaving the room's sentence alone.
    if (plain::IsValid(room) && plain::IsValidCounter(nCounter)) {
        str.reserve(66);
        AppendRoom(str, room);
        str += " Counter no. ";
        Append(str, nCounter);
        str += ".\n";
    }
    return str;
}

inline std::string CashOfficeDump(const plain::Room& room,
                                  std::int32_t nCounter) {
    std::string str;
    // The 94 of RoomDump plus 68 for the counter's part.
    str.reserve(162);
    AppendRoomDump(str, room);
    str += "DEBUG info for 'CCashOffice'\n      m_nNumberOfCounter = ";
    Append(str, nCounter);
    str += '\n';
    return str;
}

// An invalid source only drops the room's sentence; the "Exception ... thrown." line is still
// written. The message must be a zero-terminated string, because strlen reads it.
inline std::string ErrorText(const plain::Error& error) {
    std::string str;
    const std::size_t nMessage = std::strlen(error.pszMessage);
    str.reserve(19 + nMessage + 48);
    str += "Exception ";
    str.append(error.pszMessage, nMessage);
    str += " thrown.\n";
    if (plain::IsValid(error.source)) {
        AppendRoom(str, error.source);
    }
    return str;
}

inline std::string ErrorDump(const plain::Error& error) {
    std::string str;
    const std::size_t nMessage = std::strlen(error.pszMessage);
    str.reserve(76 + nMessage);
    str += "DEBUG info for 'CException'\n   m_strError=";
    str.append(error.pszMessage, nMessage);
    str += "\n   m_pSource=0x";
    // Sixteen hexadecimal digits hold a 64-bit address. Leading zeros are not written.
    std::array<char, 16> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(),
                      reinterpret_cast<std::uintptr_t>(error.pSource), 16);
    str.append(digits.data(),
               static_cast<std::size_t>(result.ptr - digits.data()));
    str += '\n';
    return str;
}

// An empty list counts as valid, so a house without rooms still gets its text, with "0 rooms".
inline bool AllValid(const plain::Date& date,
                     const std::list<plain::Room>& rooms) {
    return plain::IsValid(date) &&
           std::all_of(rooms.begin(), rooms.end(),
                       [](const plain::Room& r) { return plain::IsValid(r); });
}

inline std::string HouseText(const plain::Date& date,
                             const std::list<plain::Room>& rooms) {
    std::string str;
    // One invalid room or an invalid date empties the whole text, unlike HouseDump, which leaves
    // out just the invalid part.
    if (!AllValid(date, rooms)) {
        return str;
    }
    // Each room needs up to 52 characters: 3 of indent, 48 of sentence and 1 line break.
    str.reserve(90 + 52 * rooms.size());
    str += "The house was founded on ";
    AppendDate(str, date);
    str += " and consists of ";
    Append(str, rooms.size());
    str += " rooms: \n";
    for (const plain::Room& room : rooms) {
        str += "   ";
        AppendRoom(str, room);
        // AppendRoom has already ended the line, so this adds a blank line after each room.
        str += '\n';
    }
    return str;
}

// The uneven indents of the labels are part of the result: HouseBench.cpp compares this text with
// CHouse::DebugInfo and stops the benchmark on any difference.
inline std::string HouseDump(const plain::Date& date,
                             const std::list<plain::Room>& rooms) {
    std::string str;
    str.reserve(118 + 57 * rooms.size());
    str += "DEBUG info for 'CHouse'\n  m_dtDateOfFoundation=";
    if (plain::IsValid(date)) {
        AppendDate(str, date);
    }
    str += "\n   m_nCount=";
    Append(str, rooms.size());
    str += "\n  m_vecSet=\n";
    for (const plain::Room& room : rooms) {
        str += "        ";
        // An invalid room keeps its indent and line break, so the rooms written still match the
        // count above.
        if (plain::IsValid(room)) {
            AppendRoom(str, room);
        }
        str += '\n';
    }
    return str;
}

// A collector as House.cpp makes it: in the classic locale, raising on a
// failed write.
inline std::ostringstream FreshCollector() {
    std::ostringstream os;
    os.exceptions(std::ios_base::badbit);
    os.imbue(std::locale::classic());
    return os;
}

// Writes a text into a stream as a zero-terminated string.
inline void WriteZ(std::ostream& os, const std::string& strText) {
    // A text holding a zero byte is cut there. The unformatted write ignores the stream's width
    // and fill.
    const char* const psz = strText.c_str();
    os.write(psz, static_cast<std::streamsize>(std::strlen(psz)));
}

// One traversal's collection into a fresh collector. Each room's text, in its
// least form, goes into the collector; then its whole text comes out.
inline std::string Collect(const std::list<plain::Room>& rooms) {
    // A new stream for each call keeps earlier texts out of the result. An invalid room adds
    // nothing, since RoomText returns an empty string for it.
    std::ostringstream os = FreshCollector();
    for (const plain::Room& room : rooms) {
        WriteZ(os, RoomText(room));
    }
    return os.str();
}

}  // namespace floor_form

#endif  // HOUSE_BENCH_FLOOR_H
