/// @file
/// Defines the mix behind the hashes of rooms and dates. The unordered
/// containers read a hash in any of its bits: its lowest for a table of a
/// power of two, all of them for a table of a prime. So every value must
/// reach every bit of std::size_t, whatever its width.
#ifndef HOUSE_CORE_HASH_H
#define HOUSE_CORE_HASH_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numeric>

#include "house/core/Export.h"

namespace house::detail {

/// Folds nField into nHash, the hash so far: their sum with the golden
/// ratio's constant, through splitmix64's finaliser. Each bit of the result
/// depends on every bit of both, and the order of the fields counts.
[[nodiscard]] constexpr std::uint64_t CombineHash(
    std::uint64_t nHash, std::uint32_t nField) noexcept {
    std::uint64_t nMixed = nHash + 0x9e3779b97f4a7c15ULL + nField;
    nMixed = (nMixed ^ (nMixed >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    nMixed = (nMixed ^ (nMixed >> 27U)) * 0x94d049bb133111ebULL;
    return nMixed ^ (nMixed >> 31U);
}

/// Hashes the fields, first to last. A std::size_t narrower than 64 bits
/// takes the lowest bits, which depend on every field as all bits do.
[[nodiscard]] inline std::size_t HashFields(
    std::initializer_list<std::uint32_t> fields) noexcept {
    return static_cast<std::size_t>(std::accumulate(
        fields.begin(), fields.end(), std::uint64_t{0}, CombineHash));
}

}  // namespace house::detail

#endif  // HOUSE_CORE_HASH_H
