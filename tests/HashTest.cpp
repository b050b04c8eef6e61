// The hashes of rooms and dates spread over every bit of std::size_t, whatever
// its width. An unordered container reads its lowest bits for a table of a
// power of two, and all of them for a table of a prime.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {

constexpr int kBits = std::numeric_limits<std::size_t>::digits;
constexpr std::size_t kObjects = 10000;
// 10,000 good hashes collide in a whole std::size_t hardly ever. In 16 bits,
// 65,536 values, about 9,270 stay distinct.
constexpr std::size_t kWholeFloor = 9900;
constexpr std::size_t kSixteenBitsFloor = 9000;

std::size_t Distinct(std::vector<std::size_t> vecValues) {
    std::sort(vecValues.begin(), vecValues.end());
    return static_cast<std::size_t>(
        std::unique(vecValues.begin(), vecValues.end()) - vecValues.begin());
}

// How many distinct values the hashes take: whole, in their lowest 16 bits
// and in their highest 16 bits.
template <class T>
void ExpectSpread(const std::vector<T>& vecObjects) {
    std::vector<std::size_t> vecWhole;
    std::vector<std::size_t> vecLow;
    std::vector<std::size_t> vecHigh;
    for (const T& object : vecObjects) {
        const std::size_t nHash = std::hash<T>{}(object);
        vecWhole.push_back(nHash);
        vecLow.push_back(nHash & 0xffffU);
        vecHigh.push_back(nHash >> (kBits - 16));
    }
    EXPECT_GT(Distinct(vecWhole), kWholeFloor) << "whole hashes";
    EXPECT_GT(Distinct(vecLow), kSixteenBitsFloor) << "the lowest 16 bits";
    EXPECT_GT(Distinct(vecHigh), kSixteenBitsFloor) << "the highest 16 bits";
}

TEST(Hash, RoomsSpreadTheirNumberAndAreaOverEveryBit) {
    std::vector<CRoom> vecRooms;
    for (std::int32_t nNumber = 1; nNumber <= 100; ++nNumber) {
        for (std::int32_t nArea = 1; nArea <= 100; ++nArea) {
            vecRooms.emplace_back(nNumber, nArea);
        }
    }
    ExpectSpread(vecRooms);
}

TEST(Hash, DatesSpreadEachFieldOverEveryBit) {
    // Dates that differ from one date in one field, for each field in turn.
    const std::array<std::uint32_t, 6> kDate = {1, 2, 2003, 4, 5, 6};
    for (std::size_t nField = 0; nField < kDate.size(); ++nField) {
        SCOPED_TRACE(testing::Message() << "field " << nField);
        std::vector<CDate> vecDates;
        for (std::uint32_t nValue = 1; nValue <= kObjects; ++nValue) {
            std::array<std::uint32_t, 6> fields = kDate;
            fields.at(nField) = nValue;
            vecDates.emplace_back(fields[0], fields[1], fields[2], fields[3],
                                  fields[4], fields[5]);
        }
        ExpectSpread(vecDates);
    }
}

}  // namespace
