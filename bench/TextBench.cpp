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

// Each operation: Ours() is the library's, Floor() the same text written
// plainly.
struct DateToString {
    static std::string Ours() { return kDate.ToString(); }
    static std::string Floor() {
        return floor_plain::DateText(floor_plain::kFoundation);
    }
};
struct DateDebugInfo {
    static std::string Ours() { return kDate.DebugInfo(); }
    static std::string Floor() { return DateDump(floor_plain::kFoundation); }
};
struct RoomToString {
    static std::string Ours() { return kRoom.ToString(); }
    static std::string Floor() { return floor_plain::RoomText(kRoomPlain); }
};
struct RoomDebugInfo {
    static std::string Ours() { return kRoom.DebugInfo(); }
    static std::string Floor() { return RoomDump(kRoomPlain); }
};
struct CashOfficeToString {
    static std::string Ours() { return kCashOffice.ToString(); }
    static std::string Floor() { return CashOfficeText(kRoomPlain, kCounter); }
};
struct CashOfficeDebugInfo {
    static std::string Ours() { return kCashOffice.DebugInfo(); }
    static std::string Floor() { return CashOfficeDump(kRoomPlain, kCounter); }
};

template <class Operation>
void TextOurs(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Operation::Ours());
    }
}

template <class Operation>
void TextFloor(benchmark::State& state) {
    if (Operation::Ours() != Operation::Floor()) {
        state.SkipWithError("the floor's text differs from ours");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Operation::Floor());
    }
}

}  // namespace

BENCHMARK_TEMPLATE(TextOurs, DateToString)
    ->Name("DateToString/ours")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextFloor, DateToString)
    ->Name("DateToString/floor")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextOurs, DateDebugInfo)
    ->Name("DateDebugInfo/ours")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextFloor, DateDebugInfo)
    ->Name("DateDebugInfo/floor")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextOurs, RoomToString)
    ->Name("RoomToString/ours")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextFloor, RoomToString)
    ->Name("RoomToString/floor")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextOurs, RoomDebugInfo)
    ->Name("RoomDebugInfo/ours")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextFloor, RoomDebugInfo)
    ->Name("RoomDebugInfo/floor")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextOurs, CashOfficeToString)
    ->Name("CashOfficeToString/ours")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextFloor, CashOfficeToString)
    ->Name("CashOfficeToString/floor")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextOurs, CashOfficeDebugInfo)
    ->Name("CashOfficeDebugInfo/ours")
    ->Apply(FixIterations);
BENCHMARK_TEMPLATE(TextFloor, CashOfficeDebugInfo)
    ->Name("CashOfficeDebugInfo/floor")
    ->Apply(FixIterations);
