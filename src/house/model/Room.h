/// @file
/// Declares CRoom, one room of a house, and its hash.
#ifndef HOUSE_MODEL_ROOM_H
#define HOUSE_MODEL_ROOM_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "house/core/BasicClass.h"
#include "house/core/BuildMode.h"
#include "house/core/Export.h"
#include "house/core/Hash.h"

/// @class CRoom house/model/Room.h "house/model/Room.h"
/// One room of a house: a room number and an area in square feet.
///
/// A room stores any two values. Only IsValid tells a well-formed room from
/// another. Rooms are plain values. A house keeps only the room part of a
/// derived object such as a cash office, on purpose (see CHouse::Insert).
///
/// Threads follow the family's rule (see CBasicClass).
class HOUSE_API CRoom : public CBasicClass {
  public:
    /// Stores both values unchanged, without a check.
    CRoom(std::int32_t nNumberOfRoom, std::int32_t nArea);
    /// Copies other's number and area. The copies are defined in the header,
    /// as the equality operator is, because the house copies its rooms one
    /// after the other.
    CRoom(const CRoom& other) = default;
    ~CRoom() override;

    /// Returns "Room no. <number> covers an area of <area> square feet." and a
    /// line break. Returns empty text for an invalid room.
    [[nodiscard]] std::string ToString() const override;
    /// Returns two lines: the header, then the area and the room number.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    /// @copydoc CBasicClass::Assign
    /// A derived object, such as a cash office, gives its room part.
    bool Assign(const CBasicClass* pOther) override;
    /// @copydoc CBasicClass::IsEqual
    /// A derived object compares by its room part.
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// Answers whether both the area and the room number lie from 1 to 100.
    [[nodiscard]] bool IsValid() const override;

    /// Returns the room's number, as stored.
    [[nodiscard]] std::int32_t NumberOfRoom() const noexcept {
        return m_nNumberOfRoom;
    }
    /// Returns the area in square feet, as stored.
    [[nodiscard]] std::int32_t Area() const noexcept { return m_nArea; }

    /// Copies other's room number, then its area. The defaulted assignment
    /// assigns the members in the order of their declaration.
    CRoom& operator=(const CRoom& other) = default;
    /// Answers whether the room numbers and the areas are equal. It is defined
    /// in the header, so that the house's searches, which compare every
    /// stored room, compile it into their loops. They need not call it once
    /// per room.
    [[nodiscard]] bool operator==(const CRoom& other) const {
        return m_nArea == other.m_nArea &&
               m_nNumberOfRoom == other.m_nNumberOfRoom;
    }
    /// Answers the negation of the equality operator.
    [[nodiscard]] bool operator!=(const CRoom& other) const {
        return !(*this == other);
    }

  protected:
    std::int32_t m_nNumberOfRoom;  ///< The room's number.
    std::int32_t m_nArea;          ///< The area in square feet.
};

/// Hashes a room by its number and area, which the equality operator
/// compares. So rooms can be kept in unordered containers. Both values reach
/// every bit of the hash, whatever the width of std::size_t. An object
/// derived from a room, such as a cash office, hashes as its room part.
template <>
struct std::hash<CRoom> {
    /// Returns the room's hash. Equal rooms give equal hashes.
    [[nodiscard]] std::size_t operator()(const CRoom& room) const noexcept {
        return house::detail::HashFields(
            {static_cast<std::uint32_t>(room.NumberOfRoom()),
             static_cast<std::uint32_t>(room.Area())});
    }
};

#endif  // HOUSE_MODEL_ROOM_H
