// An independent model of the library's value objects, for the fuzz harness.
//
// It holds the fields of each object as plain numbers. It knows each class's
// rules and text formats from their description, not from the library's code:
// validity, equality, and the exact bytes of every description and dump.
// CSessionModel keeps one of these beside each object of a session. It
// answers for the session as a whole.
#ifndef HOUSE_FUZZ_MODEL_H
#define HOUSE_FUZZ_MODEL_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SRoomModel {
    std::int32_t nNumber;
    std::int32_t nArea;
};

struct SCashOfficeModel {
    SRoomModel room;
    std::int32_t nCounter;
};

// Day, month, year, hour, minute, second.
using DateModel = std::array<std::uint32_t, 6>;

struct SHouseModel {
    DateModel date;
    std::vector<SRoomModel> vecRooms;
    // The position of the house's cursor; vecRooms.size() is the end.
    std::size_t nCursor;
};

bool IsValidRoom(const SRoomModel& room);
bool IsValidCashOffice(const SCashOfficeModel& office);
bool IsValidDate(const DateModel& date);
bool IsValidHouse(const SHouseModel& house);

bool SameRoom(const SRoomModel& first, const SRoomModel& second);
bool SameCashOffice(const SCashOfficeModel& first,
                    const SCashOfficeModel& second);
// Equal dates, and for every room of other an equal room in house.
bool HouseEqualsHouse(const SHouseModel& house, const SHouseModel& other);
// The index of the first room of house equal to room, or the room count.
std::size_t FindRoom(const SHouseModel& house, const SRoomModel& room);

std::string RoomText(const SRoomModel& room);
std::string RoomDump(const SRoomModel& room);
std::string CashOfficeText(const SCashOfficeModel& office);
std::string CashOfficeDump(const SCashOfficeModel& office);
std::string DateText(const DateModel& date);
std::string DateDump(const DateModel& date);
std::string HouseText(const SHouseModel& house);
std::string HouseDump(const SHouseModel& house);
// The first line of an error object's description.
std::string ErrorHead(const std::string& strMessage);
std::string ErrorDump(const std::string& strMessage, const void* pSource);

// What a write of the text as a zero-terminated string puts into a stream.
std::string UpToZero(const std::string& strText);

#endif  // HOUSE_FUZZ_MODEL_H
