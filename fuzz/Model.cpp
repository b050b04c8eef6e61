/*
 * Computes the answers and the exact text that the fuzz session compares with the real objects:
 * validity, equality, descriptions and dumps. The functions keep no state, so a result depends on
 * the arguments alone. Larger checks and texts are built from smaller ones, a house from its date
 * and rooms and a cash office from its room. Descriptions of rooms, cash offices, dates and houses
 * are empty when the value is invalid, while dumps are written regardless. A changed byte in a
 * format here counts as a difference.
 */
#include "Model.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

// Indexes into DateModel, so the order must stay that of its fields: day, month, year, hour,
// minute, second.
enum EDateField : std::size_t { kDay, kMonth, kYear, kHour, kMinute, kSecond };

bool InRange(std::int32_t nValue) { return nValue >= 1 && nValue <= 100; }

// Divisibility by 400 is tested first because it overrides the rule for 100: 2000 is a leap year,
// 1900 is not. Year 0 counts as leap.
bool IsLeap(std::uint32_t nYear) {
    if (nYear % 400U == 0U) {
        return true;
    }
    return nYear % 100U != 0U && nYear % 4U == 0U;
}

// Gives 31 for a month outside 1 to 12 too, so the caller must check the month first.
std::uint32_t MonthLength(std::uint32_t nMonth, std::uint32_t nYear) {
    switch (nMonth) {
        case 2:
            return IsLeap(nYear) ? 29U : 28U;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30U;
        default:
            return 31U;
    }
}

// The 64-bit parameter holds both the signed room values and the unsigned date fields unchanged.
// The longest result has 20 characters, which fits the buffer with its final zero.
std::string Decimal(std::int64_t nValue) {
    std::array<char, 24> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%" PRId64, nValue);
    return buffer.data();
}

// Pads but never cuts: 7 gives "07", 123 stays "123".
std::string TwoDigits(std::uint32_t nValue) {
    return (nValue < 10U ? "0" : "") + Decimal(nValue);
}

}  // namespace

bool IsValidRoom(const SRoomModel& room) {
    return InRange(room.nNumber) && InRange(room.nArea);
}

bool IsValidCashOffice(const SCashOfficeModel& office) {
    return IsValidRoom(office.room) && InRange(office.nCounter);
}

bool IsValidDate(const DateModel& date) {
    const std::uint32_t nMonth = date[kMonth];
    if (nMonth == 0U || nMonth > 12U) {
        return false;
    }
    const std::uint32_t nDay = date[kDay];
    // The year has no limit of its own; it only decides whether 29 February is accepted.
    return nDay != 0U && nDay <= MonthLength(nMonth, date[kYear]) &&
           date[kHour] < 24U && date[kMinute] < 60U && date[kSecond] < 60U;
}

bool IsValidHouse(const SHouseModel& house) {
    return IsValidDate(house.date) &&
           std::all_of(house.vecRooms.begin(), house.vecRooms.end(),
                       IsValidRoom);
}

bool SameRoom(const SRoomModel& first, const SRoomModel& second) {
    return first.nNumber == second.nNumber && first.nArea == second.nArea;
}

bool SameCashOffice(const SCashOfficeModel& first,
                    const SCashOfficeModel& second) {
    return SameRoom(first.room, second.room) &&
           first.nCounter == second.nCounter;
}

// Not symmetric: with equal dates, a house with rooms A and B equals one with only A, but not the
// other way round. Order and duplicates don't matter, and an other without rooms needs only the
// date to match.
bool HouseEqualsHouse(const SHouseModel& house, const SHouseModel& other) {
    if (house.date != other.date) {
        return false;
    }
    return std::all_of(other.vecRooms.begin(), other.vecRooms.end(),
                       [&house](const SRoomModel& room) {
                           return FindRoom(house, room) < house.vecRooms.size();
                       });
}

std::size_t FindRoom(const SHouseModel& house, const SRoomModel& room) {
    std::size_t nIndex = 0;
    // The bound is tested before the element is read, so an empty house returns 0, which is also
    // its room count.
    while (nIndex < house.vecRooms.size() &&
           !SameRoom(house.vecRooms[nIndex], room)) {
        ++nIndex;
    }
    return nIndex;
}

std::string RoomText(const SRoomModel& room) {
    if (!IsValidRoom(room)) {
        return "";
    }
    return "Room no. " + Decimal(room.nNumber) + " covers an area of " +
           Decimal(room.nArea) + " square feet.\n";
}

std::string RoomDump(const SRoomModel& room) {
    return "DEBUG info for 'CRoom'\n      m_nArea         = " +
           Decimal(room.nArea) +
           "      m_nNumberOfRoom = " + Decimal(room.nNumber) + "\n";
}

std::string CashOfficeText(const SCashOfficeModel& office) {
    if (!IsValidCashOffice(office)) {
        return "";
    }
    // The room's text already ends its line, so the counter starts a new one with a leading space.
    return RoomText(office.room) + " Counter no. " + Decimal(office.nCounter) +
           ".\n";
}

std::string CashOfficeDump(const SCashOfficeModel& office) {
    return RoomDump(office.room) +
           "DEBUG info for 'CCashOffice'\n      m_nNumberOfCounter = " +
           Decimal(office.nCounter) + "\n";
}

std::string DateText(const DateModel& date) {
    if (!IsValidDate(date)) {
        return "";
    }
    return TwoDigits(date[kDay]) + "." + TwoDigits(date[kMonth]) + "." +
           Decimal(date[kYear]) + " - " + TwoDigits(date[kHour]) + ":" +
           TwoDigits(date[kMinute]) + ":" + TwoDigits(date[kSecond]);
}

std::string DateDump(const DateModel& date) {
    return "DEBUG info for 'CDate'\n"
           "      m_nDay    = " +
           Decimal(date[kDay]) +
           "\n      m_nMonth  = " + Decimal(date[kMonth]) +
           "\n      m_nYear   = " + Decimal(date[kYear]) +
           "\n      m_nHour   = " + Decimal(date[kHour]) +
           "\n      m_nMinute = " + Decimal(date[kMinute]) +
           "\n      m_nSecond = " + Decimal(date[kSecond]) + "\n";
}

// One invalid room empties the whole description, not just its own entry.
std::string HouseText(const SHouseModel& house) {
    if (!IsValidHouse(house)) {
        return "";
    }
    std::string strText =
        "The house was founded on " + DateText(house.date) +
        " and consists of " +
        Decimal(static_cast<std::int64_t>(house.vecRooms.size())) +
        " rooms: \n";
    for (const SRoomModel& room : house.vecRooms) {
        // RoomText brings its own line break, so the added one leaves a blank line after each
        // room.
        strText += "   " + RoomText(room) + "\n";
    }
    return strText;
}

// An invalid date leaves nothing after its equals sign, and an invalid room leaves only the
// indent, yet is still counted.
std::string HouseDump(const SHouseModel& house) {
    std::string strDump =
        "DEBUG info for 'CHouse'\n  m_dtDateOfFoundation=" +
        DateText(house.date) + "\n   m_nCount=" +
        Decimal(static_cast<std::int64_t>(house.vecRooms.size())) +
        "\n  m_vecSet=\n";
    for (const SRoomModel& room : house.vecRooms) {
        strDump += "        " + RoomText(room) + "\n";
    }
    return strDump;
}

std::string ErrorHead(const std::string& strMessage) {
    return "Exception " + UpToZero(strMessage) + " thrown.\n";
}

std::string ErrorDump(const std::string& strMessage, const void* pSource) {
    // The standard library's stream writes a pointer in hexadecimal with a 0x
    // prefix, and a null pointer as 0.
    std::string strPointer = "0";
    if (pSource != nullptr) {
        std::array<char, 24> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "0x%" PRIxPTR,
                      reinterpret_cast<std::uintptr_t>(pSource));
        strPointer = buffer.data();
    }
    return "DEBUG info for 'CException'\n   m_strError=" +
           UpToZero(strMessage) + "\n   m_pSource=" + strPointer + "\n";
}

// Without a zero, find returns npos and substr keeps the whole text; "ab\0cd" held in full becomes
// "ab".
std::string UpToZero(const std::string& strText) {
    return strText.substr(0, strText.find('\0'));
}
