// The stream forms of house-bench's text operations: the straightforward
// design, as the library built its texts before it had its own writer.
// bench/README.md ("What is measured") says what a stream form does. Beside
// that, each text is copied out of its stream whole, and a nested text goes
// in as a zero-terminated string. The forms work on plain data
// (bench/PlainData.h), with no virtual calls.
#ifndef HOUSE_BENCH_STREAMFORM_H
#define HOUSE_BENCH_STREAMFORM_H

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <list>
#include <ostream>
#include <sstream>
#include <string>

#include "Floor.h"
#include "PlainData.h"

namespace stream_form {

// What writePieces(std::ostream&) writes into a fresh stream.
template <class Writer>
std::string Text(const Writer& writePieces) {
    // The stream is local to the call, so fill characters or widths set by one text cannot leak
    // into the next, and nested texts each get a stream of their own.
    std::ostringstream os;
    // Stream inserters swallow exceptions and only set badbit. With badbit in the mask the
    // exception is thrown on, so a failed allocation cannot end as a shortened text.
    os.exceptions(std::ios_base::badbit);
    writePieces(static_cast<std::ostream&>(os));
    return os.str();
}

// Number and area must both lie in 1 to 100, else the result is empty. Room {10, 20} gives "Room
// no. 10 covers an area of 20 square feet." and a line break, while {0, 5} gives nothing.
inline std::string RoomText(const plain::Room& room) {
    if (!plain::IsValid(room)) {
        return {};
    }
    return Text([&](std::ostream& os) {
        os << "Room no. " << room.first << " covers an area of " << room.second
           << " square feet." << std::endl;
    });
}

// There is no validity test, so a room out of range is dumped with its values as they are. The
// area comes first, although the pair holds the number first.
inline std::string RoomDump(const plain::Room& room) {
    return Text([&](std::ostream& os) {
        os << "DEBUG info for 'CRoom'" << std::endl
           << "      m_nArea         = " << room.second
           << "      m_nNumberOfRoom = " << room.first << std::endl;
    });
}

// An impossible date such as 30.2. gives empty text. The foundation date gives "27.12.1978 -
// 00:00:00", without a line break at the end, so callers add their own.
inline std::string DateText(const plain::Date& date) {
    if (!plain::IsValid(date)) {
        return {};
    }
    return Text([&](std::ostream& os) {
        // The fill character stays set, but a width holds for the next insertion only and is
        // therefore repeated before each two-digit field. The year has no width: year 33 prints as
        // "33".
        os << std::setfill('0') << std::setw(2) << date.nDay << '.'
           << std::setw(2) << date.nMonth << '.' << date.nYear << " - "
           << std::setw(2) << date.nHour << ':' << std::setw(2) << date.nMinute
           << ':' << std::setw(2) << date.nSecond;
    });
}

inline std::string DateDump(const plain::Date& date) {
    return Text([&](std::ostream& os) {
        os << "DEBUG info for 'CDate'" << std::endl
           << "      m_nDay    = " << date.nDay << std::endl
           << "      m_nMonth  = " << date.nMonth << std::endl
           << "      m_nYear   = " << date.nYear << std::endl
           << "      m_nHour   = " << date.nHour << std::endl
           << "      m_nMinute = " << date.nMinute << std::endl
           << "      m_nSecond = " << date.nSecond << std::endl;
    });
}

// One bad value empties the whole text: a valid room with counter 0 gives nothing, not the room's
// sentence alone.
inline std::string CashOfficeText(const plain::Room& room,
                                  std::int32_t nCounter) {
    if (!plain::IsValid(room) || !plain::IsValidCounter(nCounter)) {
        return {};
    }
    return Text([&](std::ostream& os) {
        // The room's text already ends its line, so the counter's sentence starts a second line
        // with a blank.
        floor_form::WriteZ(os, RoomText(room));
        os << " Counter no. " << nCounter << "." << std::endl;
    });
}

inline std::string CashOfficeDump(const plain::Room& room,
                                  std::int32_t nCounter) {
    return Text([&](std::ostream& os) {
        floor_form::WriteZ(os, RoomDump(room));
        os << "DEBUG info for 'CCashOffice'" << std::endl
           << "      m_nNumberOfCounter = " << nCounter << std::endl;
    });
}

// An invalid source room has empty text, which leaves only the message line. The message is
// streamed as a character pointer, so it must not be null.
inline std::string ErrorText(const plain::Error& error) {
    const std::string strSource = RoomText(error.source);
    return Text([&](std::ostream& os) {
        os << "Exception " << error.pszMessage << " thrown." << std::endl;
        floor_form::WriteZ(os, strSource);
    });
}

inline std::string ErrorDump(const plain::Error& error) {
    return Text([&](std::ostream& os) {
        os << "DEBUG info for 'CException'" << std::endl
           << "   m_strError=" << error.pszMessage << std::endl
           << "   m_pSource=" << error.pSource << std::endl;
    });
}

inline std::string HouseText(const plain::Date& date,
                             const std::list<plain::Room>& rooms) {
    if (!floor_form::AllValid(date, rooms)) {
        return {};
    }
    return Text([&](std::ostream& os) {
        os << "The house was founded on ";
        floor_form::WriteZ(os, DateText(date));
        os << " and consists of " << rooms.size() << " rooms: " << std::endl;
        // RoomText ends with a line break and another follows, so an empty line stands after each
        // room. An empty list writes no room lines.
        for (const plain::Room& room : rooms) {
            os << "   ";
            floor_form::WriteZ(os, RoomText(room));
            os << std::endl;
        }
    });
}

// Invalid values are not refused, but DateText and RoomText give empty text for them. An invalid
// room therefore shows as a line holding only the indent, while m_nCount still counts it.
inline std::string HouseDump(const plain::Date& date,
                             const std::list<plain::Room>& rooms) {
    return Text([&](std::ostream& os) {
        os << "DEBUG info for 'CHouse'" << std::endl
           << "  m_dtDateOfFoundation=";
        floor_form::WriteZ(os, DateText(date));
        os << std::endl
           << "   m_nCount=" << rooms.size() << std::endl
           << "  m_vecSet=" << std::endl;
        for (const plain::Room& room : rooms) {
            os << "        ";
            floor_form::WriteZ(os, RoomText(room));
            os << std::endl;
        }
    });
}

// One traversal's collection into a fresh collector. Each room's text is
// made in its own stream.
inline std::string Collect(const std::list<plain::Room>& rooms) {
    std::ostringstream os = floor_form::FreshCollector();
    for (const plain::Room& room : rooms) {
        // Invalid rooms add nothing, and no separator is written beyond the line break that ends
        // each room's text.
        floor_form::WriteZ(os, RoomText(room));
    }
    return os.str();
}

}  // namespace stream_form

#endif  // HOUSE_BENCH_STREAMFORM_H
