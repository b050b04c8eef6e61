// How the fuzz session and its model name one of the session's objects: by
// its class and its index among the objects of that class.
//
// The session holds a fixed number of objects of each class, so the same
// input bytes always pick the same objects. The session and its model both
// take the counts from here, so they never disagree on them.
#ifndef HOUSE_FUZZ_SESSIONREF_H
#define HOUSE_FUZZ_SESSIONREF_H

#include <cstddef>

enum class EKind { kHouse, kRoom, kCashOffice, kDate, kError };

constexpr std::size_t kDates = 2;
constexpr std::size_t kRooms = 3;
constexpr std::size_t kOffices = 2;
constexpr std::size_t kHouses = 3;
constexpr std::size_t kErrors = 3;

// An object of the session: its class and its index among them.
struct SRef {
    EKind eKind;
    std::size_t nIndex;
};

// A room or a cash office, as handed to Insert, Find and the rest.
struct SRoomLike {
    bool bCashOffice;
    std::size_t nIndex;
};

// How many objects of class eKind the session holds.
constexpr std::size_t Count(EKind eKind) {
    switch (eKind) {
        case EKind::kHouse:
            return kHouses;
        case EKind::kRoom:
            return kRooms;
        case EKind::kCashOffice:
            return kOffices;
        case EKind::kDate:
            return kDates;
        case EKind::kError:
            return kErrors;
    }
    return 0;
}

#endif  // HOUSE_FUZZ_SESSIONREF_H
