// The house's operations over N rooms, beside their floors and the texts'
// stream forms. bench/README.md says which, and how they are measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Floor.h"
#include "Iterations.h"
#include "PlainData.h"
#include "StreamForm.h"
#include "house/container/House.h"
#include "house/core/internal/TextBuilder.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

// The collector keeps every room text appended to it. So the benchmarks of
// ForEachDoToString empty it with ClearRoomTexts before each call. Each call
// then collects and copies out only its own texts.

namespace {

const CDate kFoundation(27, 12, 1978, 0, 0, 0);

// A room that no house of these benchmarks holds. The fullest house, of 10000
// rooms, is left out of the search benchmarks.
const CRoom kMissing(100, 100);
const plain::Room kMissingPlain(100, 100);

// The house's room limit: Insert raises when the house holds more.
constexpr std::size_t kMaxRooms = 357913941;

std::vector<CRoom> Rooms(std::int64_t n) {
    const auto rooms = plain::DistinctRooms(n);
    std::vector<CRoom> vecRooms;
    vecRooms.reserve(rooms.size());
    std::transform(
        rooms.begin(), rooms.end(), std::back_inserter(vecRooms),
        [](const plain::Room& room) { return CRoom(room.first, room.second); });
    return vecRooms;
}

CHouse HouseOf(const std::vector<CRoom>& vecRooms) {
    CHouse house(kFoundation);
    for (const CRoom& room : vecRooms) {
        house.Insert(room);
    }
    return house;
}

std::list<plain::Room> ListOf(std::int64_t n) {
    const std::vector<plain::Room> vecRooms = plain::DistinctRooms(n);
    return {vecRooms.begin(), vecRooms.end()};
}

// Stops the benchmark when a floor does not give our result: it would then
// measure something else.
template <class T>
bool SameResult(benchmark::State& state, const T& ours, const T& floor) {
    if (ours == floor) {
        return true;
    }
    state.SkipWithError("the floor's result differs from ours");
    return false;
}

// N from 8 to 4096 rooms, doubling, and 10000. Numbers and areas run from 1
// to 100, so 10000 rooms is the fullest house there can be.
void RoomCounts(benchmark::internal::Benchmark* pBenchmark) {
    FixIterations(pBenchmark);
    pBenchmark->RangeMultiplier(2)->Range(8, 4096)->Arg(10000);
}

// The same without the fullest house, for a search that must miss.
void RoomCountsBelowFull(benchmark::internal::Benchmark* pBenchmark) {
    FixIterations(pBenchmark);
    pBenchmark->RangeMultiplier(2)->Range(8, 4096);
}

// Insert of N distinct rooms into an empty house. Each Insert searches the
// list from its first room, so the whole takes about N*N/2 comparisons.

void InsertOurs(benchmark::State& state) {
    const std::vector<CRoom> vecRooms = Rooms(state.range(0));
    for (auto _ : state) {
        CHouse house(kFoundation);
        for (const CRoom& room : vecRooms) {
            benchmark::DoNotOptimize(house.Insert(room));
        }
    }
    state.SetComplexityN(state.range(0));
}

// A room as wide as a CRoom: a pointer where the room's virtual table pointer
// stands, then the number and the area. The design sets the stored rooms'
// size. The floor on such rooms shows how much of our time above the floor
// comes from that size alone.
struct WideRoom {
    const void* pVirtualTable;
    plain::Room room;
    bool operator==(const WideRoom& other) const { return room == other.room; }
};

const plain::Room& RoomOf(const plain::Room& room) { return room; }
const plain::Room& RoomOf(const WideRoom& wide) { return wide.room; }

template <class Element>
void InsertPlain(benchmark::State& state,
                 const std::vector<Element>& vecRooms) {
    for (auto _ : state) {
        std::list<Element> rooms;
        for (const Element& room : vecRooms) {
            if (!plain::IsValid(RoomOf(room))) {
                continue;
            }
            if (rooms.size() > kMaxRooms) {
                throw std::length_error("full");
            }
            if (std::find(rooms.begin(), rooms.end(), room) == rooms.end()) {
                rooms.push_back(room);
            }
        }
        benchmark::DoNotOptimize(rooms);
    }
    state.SetComplexityN(state.range(0));
}

void InsertFloor(benchmark::State& state) {
    InsertPlain(state, plain::DistinctRooms(state.range(0)));
}

void InsertWideFloor(benchmark::State& state) {
    const auto rooms = plain::DistinctRooms(state.range(0));
    std::vector<WideRoom> vecRooms;
    vecRooms.reserve(rooms.size());
    std::transform(rooms.begin(), rooms.end(), std::back_inserter(vecRooms),
                   [](const plain::Room& room) {
                       return WideRoom{nullptr, room};
                   });
    InsertPlain(state, vecRooms);
}

// Find of a room that is not there: a walk over all N rooms.

void FindMissOurs(benchmark::State& state) {
    CHouse house = HouseOf(Rooms(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(house.Find(kMissing));
    }
    state.SetComplexityN(state.range(0));
}

void FindMissFloor(benchmark::State& state) {
    const std::list<plain::Room> rooms = ListOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::find(rooms.begin(), rooms.end(),
                                           kMissingPlain) != rooms.end());
    }
    state.SetComplexityN(state.range(0));
}

// Equality of two houses of the same N rooms in reverse order. Each room of
// one is searched from the first room of the other: N*N/2 comparisons.

void EqualReversedOurs(benchmark::State& state) {
    std::vector<CRoom> vecRooms = Rooms(state.range(0));
    const CHouse house = HouseOf(vecRooms);
    std::reverse(vecRooms.begin(), vecRooms.end());
    const CHouse reversed = HouseOf(vecRooms);
    for (auto _ : state) {
        benchmark::DoNotOptimize(house == reversed);
    }
    state.SetComplexityN(state.range(0));
}

bool PlainEqual(const plain::Date& dateA, const std::list<plain::Room>& roomsA,
                const plain::Date& dateB,
                const std::list<plain::Room>& roomsB) {
    if (!(dateA == dateB)) {
        return false;
    }
    return std::all_of(
        roomsB.begin(), roomsB.end(), [&](const plain::Room& room) {
            return std::find(roomsA.begin(), roomsA.end(), room) !=
                   roomsA.end();
        });
}

void EqualReversedFloor(benchmark::State& state) {
    const std::list<plain::Room> rooms = ListOf(state.range(0));
    const std::list<plain::Room> reversed(rooms.rbegin(), rooms.rend());
    if (!SameResult(state, true,
                    PlainEqual(plain::kFoundation, rooms, plain::kFoundation,
                               reversed))) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainEqual(plain::kFoundation, rooms,
                                            plain::kFoundation, reversed));
    }
    state.SetComplexityN(state.range(0));
}

// ToString and DebugInfo of a house of N rooms.

void ToStringOurs(benchmark::State& state) {
    const CHouse house = HouseOf(Rooms(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(house.ToString());
    }
    state.SetComplexityN(state.range(0));
}

// A floor or stream form of a house text. Text(date, rooms) must give what
// the house's own operation gives, or the benchmark stops.
template <class Form>
void HouseTextPlain(benchmark::State& state, const Form& text,
                    std::string (CHouse::*pOperation)() const) {
    const std::list<plain::Room> rooms = ListOf(state.range(0));
    const CHouse house = HouseOf(Rooms(state.range(0)));
    if (!SameResult(state, (house.*pOperation)(),
                    text(plain::kFoundation, rooms))) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(text(plain::kFoundation, rooms));
    }
    state.SetComplexityN(state.range(0));
}

void ToStringFloor(benchmark::State& state) {
    HouseTextPlain(state, floor_form::HouseText, &CHouse::ToString);
}

void ToStringStream(benchmark::State& state) {
    HouseTextPlain(state, stream_form::HouseText, &CHouse::ToString);
}

void DebugInfoOurs(benchmark::State& state) {
    const CHouse house = HouseOf(Rooms(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(house.DebugInfo());
    }
    state.SetComplexityN(state.range(0));
}

void DebugInfoFloor(benchmark::State& state) {
    HouseTextPlain(state, floor_form::HouseDump, &CHouse::DebugInfo);
}

void DebugInfoStream(benchmark::State& state) {
    HouseTextPlain(state, stream_form::HouseDump, &CHouse::DebugInfo);
}

// ForEachDoToString once on a fresh collector. It appends every room's text
// and copies the whole text out.

void ForEachDoToStringOurs(benchmark::State& state) {
    CHouse house = HouseOf(Rooms(state.range(0)));
    for (auto _ : state) {
        ClearRoomTexts();
        benchmark::DoNotOptimize(house.ForEachDoToString());
    }
    state.SetComplexityN(state.range(0));
}

template <class Collect>
void CollectPlain(benchmark::State& state, const Collect& collect) {
    const std::list<plain::Room> rooms = ListOf(state.range(0));
    CHouse house = HouseOf(Rooms(state.range(0)));
    ClearRoomTexts();
    if (!SameResult(state, house.ForEachDoToString(), collect(rooms))) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(collect(rooms));
    }
    state.SetComplexityN(state.range(0));
}

void ForEachDoToStringFloor(benchmark::State& state) {
    CollectPlain(state, floor_form::Collect);
}

void ForEachDoToStringStream(benchmark::State& state) {
    CollectPlain(state, stream_form::Collect);
}

// What the collector's lock costs. ForEachDoToString/unlocked makes each
// append exactly as AppendRoomText does, without the lock. It appends into a
// fresh stream of its own, made as the collector is. Beside
// ForEachDoToString/ours it shows the uncontended lock. A lambda reaches the
// local stream, where a function pointer could not. The lambda also makes one
// indirect call a room fewer than the walk with AppendRoomText.
// ForEachDo/lambda beside ForEachDo/pointer measures that call.

void AppendUnlocked(std::ostringstream& os, const CRoom& room) {
    const std::string strText = room.ToString();
    const std::streampos posKept = os.tellp();
    try {
        house::detail::WriteText(os, strText);
    } catch (...) {
        os.clear();
        os.seekp(posKept);
        throw;
    }
}

void ForEachDoToStringUnlocked(benchmark::State& state) {
    CHouse house = HouseOf(Rooms(state.range(0)));
    for (auto _ : state) {
        std::ostringstream os = floor_form::FreshCollector();
        house.ForEachDo([&os](const CRoom& room) { AppendUnlocked(os, room); });
        std::string strCollected = os.str();
        strCollected.resize(static_cast<std::size_t>(os.tellp()));
        benchmark::DoNotOptimize(strCollected);
    }
    state.SetComplexityN(state.range(0));
}

// The appends of ForEachDoToString, ForEachDo(AppendRoomText), from 1, 2, 4
// and 8 threads at once. Each thread walks a house of its own. Each append
// takes the collector's lock, which the threads contend for. The whole
// ForEachDoToString also copies the collector out. The collector grows with
// every call of every thread, so the whole call cannot run often enough to
// time. Thread 0 empties the collector before the timing starts. The number of
// iterations is fixed, so the collector stays small.
constexpr std::int64_t kAppendRooms = 64;

void ForEachDoAppendsOurs(benchmark::State& state) {
    CHouse house = HouseOf(Rooms(kAppendRooms));
    if (state.thread_index() == 0) {
        ClearRoomTexts();
    }
    for (auto _ : state) {
        house.ForEachDo(AppendRoomText);
    }
    state.SetItemsProcessed(state.iterations() * kAppendRooms);
}

// The two ways to hand ForEachDo a callback, with the same work for each
// room: its area added to a sum. A function pointer keeps its sum in a
// global, where it can reach it. A lambda captures a local sum.
// bench/README.md ("The two forms of ForEachDo") says what the pair shows.

std::int64_t g_nAreaSum = 0;

void AddArea(CRoom* pRoom) { g_nAreaSum += pRoom->Area(); }

// The sum that every walk must give, or the benchmark stops.
std::int64_t AreaSum(const std::vector<CRoom>& vecRooms) {
    return std::accumulate(vecRooms.begin(), vecRooms.end(), std::int64_t{0},
                           [](std::int64_t nSum, const CRoom& room) {
                               return nSum + room.Area();
                           });
}

void ForEachDoPointerOurs(benchmark::State& state) {
    const std::vector<CRoom> vecRooms = Rooms(state.range(0));
    CHouse house = HouseOf(vecRooms);
    g_nAreaSum = 0;
    house.ForEachDo(AddArea);
    if (!SameResult(state, AreaSum(vecRooms), g_nAreaSum)) {
        return;
    }
    for (auto _ : state) {
        g_nAreaSum = 0;
        house.ForEachDo(AddArea);
        benchmark::DoNotOptimize(g_nAreaSum);
    }
    state.SetComplexityN(state.range(0));
}

std::int64_t AreaSumByLambda(CHouse& house) {
    std::int64_t nSum = 0;
    house.ForEachDo([&nSum](const CRoom& room) { nSum += room.Area(); });
    return nSum;
}

void ForEachDoLambdaOurs(benchmark::State& state) {
    const std::vector<CRoom> vecRooms = Rooms(state.range(0));
    CHouse house = HouseOf(vecRooms);
    if (!SameResult(state, AreaSum(vecRooms), AreaSumByLambda(house))) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(AreaSumByLambda(house));
    }
    state.SetComplexityN(state.range(0));
}

// The same sum by a range-for over Rooms(), beside the same loop over a
// std::list<CRoom> of the same rooms. The range adds nothing to the walk.

void RoomsWalkOurs(benchmark::State& state) {
    const std::vector<CRoom> vecRooms = Rooms(state.range(0));
    const CHouse house = HouseOf(vecRooms);
    for (auto _ : state) {
        std::int64_t nSum = 0;
        for (const CRoom& room : house.Rooms()) {
            // The range-for over Rooms() is what is measured.
            // cppcheck-suppress useStlAlgorithm
            nSum += room.Area();
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetComplexityN(state.range(0));
}

void RoomsWalkFloor(benchmark::State& state) {
    const std::vector<CRoom> vecRooms = Rooms(state.range(0));
    const std::list<CRoom> rooms(vecRooms.begin(), vecRooms.end());
    for (auto _ : state) {
        std::int64_t nSum = 0;
        for (const CRoom& room : rooms) {
            // cppcheck-suppress useStlAlgorithm
            nSum += room.Area();
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetComplexityN(state.range(0));
}

// Copy construction of a house of N rooms, and its destruction.

void CopyConstructOurs(benchmark::State& state) {
    const CHouse house = HouseOf(Rooms(state.range(0)));
    for (auto _ : state) {
        CHouse copy(house);
        benchmark::DoNotOptimize(copy);
    }
    state.SetComplexityN(state.range(0));
}

void CopyConstructFloor(benchmark::State& state) {
    const std::list<plain::Room> rooms = ListOf(state.range(0));
    for (auto _ : state) {
        std::list<plain::Room> copy(rooms);
        benchmark::DoNotOptimize(copy);
    }
    state.SetComplexityN(state.range(0));
}

// Copy assignment of a house of N rooms to another house of N rooms. Every
// stored room is assigned in place, and nothing is allocated.

void CopyAssignOurs(benchmark::State& state) {
    std::vector<CRoom> vecRooms = Rooms(state.range(0));
    const CHouse house = HouseOf(vecRooms);
    std::reverse(vecRooms.begin(), vecRooms.end());
    CHouse target = HouseOf(vecRooms);
    for (auto _ : state) {
        target = house;
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void CopyAssignFloor(benchmark::State& state) {
    const std::list<plain::Room> rooms = ListOf(state.range(0));
    // The assignment itself is what is measured. Nothing reads the result.
    // cppcheck-suppress unreadVariable
    std::list<plain::Room> target(rooms.rbegin(), rooms.rend());
    for (auto _ : state) {
        // cppcheck-suppress unreadVariable
        target = rooms;
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(InsertOurs)
    ->Name("Insert/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(InsertFloor)
    ->Name("Insert/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(InsertWideFloor)
    ->Name("Insert/floor16")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(FindMissOurs)
    ->Name("FindMiss/ours")
    ->Apply(RoomCountsBelowFull)
    ->Complexity(benchmark::oN);
BENCHMARK(FindMissFloor)
    ->Name("FindMiss/floor")
    ->Apply(RoomCountsBelowFull)
    ->Complexity(benchmark::oN);
BENCHMARK(EqualReversedOurs)
    ->Name("EqualReversed/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(EqualReversedFloor)
    ->Name("EqualReversed/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(ToStringOurs)
    ->Name("HouseToString/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ToStringFloor)
    ->Name("HouseToString/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ToStringStream)
    ->Name("HouseToString/stream")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(DebugInfoOurs)
    ->Name("HouseDebugInfo/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(DebugInfoFloor)
    ->Name("HouseDebugInfo/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(DebugInfoStream)
    ->Name("HouseDebugInfo/stream")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ForEachDoToStringOurs)
    ->Name("ForEachDoToString/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ForEachDoToStringFloor)
    ->Name("ForEachDoToString/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ForEachDoToStringStream)
    ->Name("ForEachDoToString/stream")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ForEachDoToStringUnlocked)
    ->Name("ForEachDoToString/unlocked")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ForEachDoAppendsOurs)
    ->Name("ForEachDoAppends/ours")
    ->Iterations(2000)
    ->UseRealTime()
    ->ThreadRange(1, 8);
BENCHMARK(ForEachDoPointerOurs)
    ->Name("ForEachDo/pointer")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(ForEachDoLambdaOurs)
    ->Name("ForEachDo/lambda")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(RoomsWalkOurs)
    ->Name("RoomsWalk/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(RoomsWalkFloor)
    ->Name("RoomsWalk/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(CopyConstructOurs)
    ->Name("CopyConstruct/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(CopyConstructFloor)
    ->Name("CopyConstruct/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(CopyAssignOurs)
    ->Name("CopyAssign/ours")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
BENCHMARK(CopyAssignFloor)
    ->Name("CopyAssign/floor")
    ->Apply(RoomCounts)
    ->Complexity(benchmark::oN);
