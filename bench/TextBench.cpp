// The text operations of a date, a room and a cash office (ToString and
// DebugInfo), each beside its floor: the same text written plainly into a
// fresh stream (bench/Floor.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "bench/Floor.h"
#include "bench/Iterations.h"
#include "model/CashOffice.h"
#include "model/Date.h"
#include "model/Room.h"

namespace {

const CDate kDate(27, 12, 1978, 0, 0, 0);
const CRoom kRoom(10, 20);
const CCashOffice kCashOffice(10, 20, 1);

const floor_plain::Room kRoomPlain(10, 20);
constexpr std::int32_t kCounter = 1;

std::string DateDump(const floor_plain::Date& date) {
    return floor_plain::Text([&](std::ostream& os) {
        os << "DEBUG info for 'CDate'" << std::endl
           << "      m_nDay    = " << date.nDay << std::endl
           << "      m_nMonth  = " << date.nMonth << std::endl
           << "      m_nYear   = " << date.nYear << std::endl
           << "      m_nHour   = " << date.nHour << std::endl
           << "      m_nMinute = " << date.nMinute << std::endl
           << "      m_nSecond = " << date.nSecond << std::endl;
    });
}

std::string RoomDump(const floor_plain::Room& room) {
    return floor_plain::Text([&](std::ostream& os) {
        os << "DEBUG info for 'CRoom'" << std::endl
           << "      m_nArea         = " << room.second
           << "      m_nNumberOfRoom = " << room.first << std::endl;
    });
}

// The room line is made by the room's own text operation, in its own stream.
std::string CashOfficeText(const floor_plain::Room& room,
                           std::int32_t nCounter) {
    if (!floor_plain::IsValid(room) || nCounter <= 0 || nCounter > 100) {
        return {};
    }
    return floor_plain::Text([&](std::ostream& os) {
        floor_plain::WriteZ(os, floor_plain::RoomText(room));
        os << " Counter no. " << nCounter << "." << std::endl;
    });
}

// The room's dump is made by the room's own dump, in its own stream.
std::string CashOfficeDump(const floor_plain::Room& room,
                           std::int32_t nCounter) {
    return floor_plain::Text([&](std::ostream& os) {
        floor_plain::WriteZ(os, RoomDump(room));
        os << "DEBUG info for 'CCashOffice'" << std::endl
           << "      m_nNumberOfCounter = " << nCounter << std::endl;
    });
}

// Registers "<name>/ours", which measures ours(), and "<name>/floor", which
// measures floor() after making sure that it gives the same text.
template <class Ours, class Floor>
bool RegisterPair(const std::string& strName, Ours ours, Floor floor) {
    ApplyIterations(benchmark::RegisterBenchmark(
        (strName + "/ours").c_str(), [ours](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(ours());
            }
        }));
    ApplyIterations(benchmark::RegisterBenchmark(
        (strName + "/floor").c_str(), [ours, floor](benchmark::State& state) {
            if (ours() != floor()) {
                state.SkipWithError("the floor's text differs from ours");
                return;
            }
            for (auto _ : state) {
                benchmark::DoNotOptimize(floor());
            }
        }));
    return true;
}

const bool kRegistered =
    RegisterPair(
        "DateToString", [] { return kDate.ToString(); },
        [] { return floor_plain::DateText(floor_plain::kFoundation); }) &&
    RegisterPair(
        "DateDebugInfo", [] { return kDate.DebugInfo(); },
        [] { return DateDump(floor_plain::kFoundation); }) &&
    RegisterPair(
        "RoomToString", [] { return kRoom.ToString(); },
        [] { return floor_plain::RoomText(kRoomPlain); }) &&
    RegisterPair(
        "RoomDebugInfo", [] { return kRoom.DebugInfo(); },
        [] { return RoomDump(kRoomPlain); }) &&
    RegisterPair(
        "CashOfficeToString", [] { return kCashOffice.ToString(); },
        [] { return CashOfficeText(kRoomPlain, kCounter); }) &&
    RegisterPair(
        "CashOfficeDebugInfo", [] { return kCashOffice.DebugInfo(); },
        [] { return CashOfficeDump(kRoomPlain, kCounter); });

}  // namespace
