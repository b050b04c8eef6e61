// The text operations (ToString and DebugInfo) of a date, a room, a cash
// office and an error object. Each runs beside two others:
// - its floor, the least work that gives the same bytes (bench/Floor.h);
// - its stream form, the same text written into fresh streams
//   (bench/StreamForm.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Floor.h"
#include "Iterations.h"
#include "PlainData.h"
#include "StreamForm.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

const char* const kMessage = "CHouse::Insert: out of memory";

const CDate kDate(27, 12, 1978, 0, 0, 0);
const CRoom kRoom(10, 20);
const CCashOffice kCashOffice(10, 20, 1);
const CException kError(kMessage, &kRoom);

const plain::Room kRoomPlain(10, 20);
constexpr std::int32_t kCounter = 1;
const plain::Error kErrorPlain{kMessage, kRoomPlain, &kRoom};

// Each operation: Ours() is the library's. Floor() and Stream() give the same
// text in the least form and in the stream form.
struct DateToString {
    static std::string Ours() { return kDate.ToString(); }
    static std::string Floor() {
        return floor_form::DateText(plain::kFoundation);
    }
    static std::string Stream() {
        return stream_form::DateText(plain::kFoundation);
    }
};
struct DateDebugInfo {
    static std::string Ours() { return kDate.DebugInfo(); }
    static std::string Floor() {
        return floor_form::DateDump(plain::kFoundation);
    }
    static std::string Stream() {
        return stream_form::DateDump(plain::kFoundation);
    }
};
struct RoomToString {
    static std::string Ours() { return kRoom.ToString(); }
    static std::string Floor() { return floor_form::RoomText(kRoomPlain); }
    static std::string Stream() { return stream_form::RoomText(kRoomPlain); }
};
struct RoomDebugInfo {
    static std::string Ours() { return kRoom.DebugInfo(); }
    static std::string Floor() { return floor_form::RoomDump(kRoomPlain); }
    static std::string Stream() { return stream_form::RoomDump(kRoomPlain); }
};
struct CashOfficeToString {
    static std::string Ours() { return kCashOffice.ToString(); }
    static std::string Floor() {
        return floor_form::CashOfficeText(kRoomPlain, kCounter);
    }
    static std::string Stream() {
        return stream_form::CashOfficeText(kRoomPlain, kCounter);
    }
};
struct CashOfficeDebugInfo {
    static std::string Ours() { return kCashOffice.DebugInfo(); }
    static std::string Floor() {
        return floor_form::CashOfficeDump(kRoomPlain, kCounter);
    }
    static std::string Stream() {
        return stream_form::CashOfficeDump(kRoomPlain, kCounter);
    }
};
struct ExceptionToString {
    static std::string Ours() { return kError.ToString(); }
    static std::string Floor() { return floor_form::ErrorText(kErrorPlain); }
    static std::string Stream() { return stream_form::ErrorText(kErrorPlain); }
};
struct ExceptionDebugInfo {
    static std::string Ours() { return kError.DebugInfo(); }
    static std::string Floor() { return floor_form::ErrorDump(kErrorPlain); }
    static std::string Stream() { return stream_form::ErrorDump(kErrorPlain); }
};

template <class Operation>
void TextOurs(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Operation::Ours());
    }
}

// A floor or a stream form that does not give our text would measure
// something else. The benchmark then stops with an error.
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

template <class Operation>
void TextStream(benchmark::State& state) {
    if (Operation::Ours() != Operation::Stream()) {
        state.SkipWithError("the stream form's text differs from ours");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Operation::Stream());
    }
}

}  // namespace

#define HOUSE_TEXT_BENCHMARKS(Operation)      \
    BENCHMARK_TEMPLATE(TextOurs, Operation)   \
        ->Name(#Operation "/ours")            \
        ->Apply(FixIterations);               \
    BENCHMARK_TEMPLATE(TextFloor, Operation)  \
        ->Name(#Operation "/floor")           \
        ->Apply(FixIterations);               \
    BENCHMARK_TEMPLATE(TextStream, Operation) \
        ->Name(#Operation "/stream")          \
        ->Apply(FixIterations)

HOUSE_TEXT_BENCHMARKS(DateToString);
HOUSE_TEXT_BENCHMARKS(DateDebugInfo);
HOUSE_TEXT_BENCHMARKS(RoomToString);
HOUSE_TEXT_BENCHMARKS(RoomDebugInfo);
HOUSE_TEXT_BENCHMARKS(CashOfficeToString);
HOUSE_TEXT_BENCHMARKS(CashOfficeDebugInfo);
HOUSE_TEXT_BENCHMARKS(ExceptionToString);
HOUSE_TEXT_BENCHMARKS(ExceptionDebugInfo);
