/// @file
/// @class CRoom house/model/Room.h "house/model/Room.h"
/// One room of a house: a room number and an area in square feet.
///
/// A room stores any two values; only IsValid tells a well-formed room (both
/// values from 1 to 100) from another. Rooms are plain values: the house keeps
/// CRoom copies of whatever room object is inserted into it, so a derived
/// object such as a cash office is stored by its room part alone, on purpose.
///
/// Threads: as every class of the family (see CBasicClass).
#ifndef HOUSE_MODEL_ROOM_H
#define HOUSE_MODEL_ROOM_H

#include <cstdint>
#include <string>

#include "house/core/BasicClass.h"
#include "house/core/Export.h"
#include "house/core/TextWriter.h"

class HOUSE_API CRoom : public CBasicClass {
  public:
    /// Stores both values unchanged; nothing is checked.
    CRoom(std::int32_t nNumberOfRoom, std::int32_t nArea);
    /// A room with other's number and area. The copies are defined here, as
    /// the equality operator is below, because the house copies its rooms
    /// one after the other.
    CRoom(const CRoom& other) = default;
    ~CRoom() override;

    /// Room text "Room no. <number> covers an area of <area> square feet."
    /// and a line break.
    std::string ToString() const override;
    /// Two lines: the header, then area and room number on one line.
    std::string DebugInfo() const override;
    std::string ClassName() const override;
    /// @copydoc CBasicClass::Assign
    /// Accepts a room or an object derived from one (its room part is used).
    bool Assign(const CBasicClass* pOther) override;
    /// @copydoc CBasicClass::IsEqual
    /// Accepts a room or a derived object; false for the room itself.
    bool IsEqual(const CBasicClass* pOther) const override;
    /// Both the area and the room number lie from 1 to 100.
    bool IsValid() const override;

    /// Appends exactly what CRoom::ToString returns for this object to an
    /// open writer: the room line, or nothing when the object's own IsValid
    /// (asked through the virtual table) answers false. The house's texts and
    /// the cash office's text hold the room's description this way, without
    /// a string of its own.
    void WriteDescription(house::detail::CTextWriter& writer) const;

    /// Takes other's area, then its room number.
    CRoom& operator=(const CRoom& other) = default;
    /// Equal when the room numbers and the areas are equal. Defined here, so
    /// that the house's searches, which compare every stored room, compile
    /// it into their loops rather than call it once per room.
    bool operator==(const CRoom& other) const {
        return m_nArea == other.m_nArea &&
               m_nNumberOfRoom == other.m_nNumberOfRoom;
    }

  protected:
    /// Appends exactly what CRoom::DebugInfo returns for this object, so that
    /// a derived class's dump begins with it in the same text.
    void WriteRoomDump(house::detail::CTextWriter& writer) const;

    std::int32_t m_nNumberOfRoom;  ///< The room's number; valid from 1 to 100.
    std::int32_t m_nArea;  ///< The area in square feet; valid from 1 to 100.

  private:
    void WriteRoomLine(house::detail::CTextWriter& writer) const;
};

#endif  // HOUSE_MODEL_ROOM_H
