/// @file
/// Defines the writers of the texts of rooms and dates, which write into an
/// open writer. A text that holds a room or a date writes it in place with
/// them, instead of building a string of it.
///
/// - The room's and the date's own text operations write with these.
/// - So do the texts that hold one: the cash office's and the house's.
/// - Each writer reads the object through its public accessors only, and is
///   inline. So it is no part of the shared library's exported interface.
/// - Beside each writer stands the longest text it writes. A text that holds
///   one reserves its size from it.
#ifndef HOUSE_MODEL_INTERNAL_DESCRIPTIONS_H
#define HOUSE_MODEL_INTERNAL_DESCRIPTIONS_H

#include <cstddef>

#include "house/core/internal/TextBuilder.h"
#include "house/core/internal/TextWriter.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

namespace house::detail {

/// The room's class name. The room's ClassName returns it, and the header of
/// its dump names it. A derived class's dump begins with the room's.
inline constexpr const char* kRoomClassName = "CRoom";

/// The longest room line of a valid room: both numbers 100.
inline constexpr std::size_t kRoomLineSize = 48;

/// Appends the room line: "Room no. <number> covers an area of <area> square
/// feet." and a line break.
inline void WriteRoomLine(CTextWriter& writer, const CRoom& room) {
    writer.Literal("Room no. ")
        .Number(room.NumberOfRoom())
        .Literal(" covers an area of ")
        .Number(room.Area())
        .Literal(" square feet.")
        .EndLine();
}

/// Appends exactly what CRoom::ToString returns for the object: the room
/// line, or nothing when the object's own IsValid answers false. IsValid is
/// asked through the virtual table, so a derived class's check applies.
inline void WriteRoomDescription(CTextWriter& writer, const CRoom& room) {
    if (room.IsValid()) {
        WriteRoomLine(writer, room);
    }
}

/// The longest room dump: the header and both numbers of eleven characters.
inline constexpr std::size_t kRoomDumpSize = 94;

/// Appends exactly what CRoom::DebugInfo returns for the object, so that a
/// derived class's dump begins with it in the same text.
inline void WriteRoomDump(CTextWriter& writer, const CRoom& room) {
    WriteDumpHeader(writer, kRoomClassName);
    writer.Literal("      m_nArea         = ")
        .Number(room.Area())
        .Literal("      m_nNumberOfRoom = ")
        .Number(room.NumberOfRoom())
        .EndLine();
}

/// The longest text of a valid date: a year of ten digits.
inline constexpr std::size_t kDateTextSize = 27;

/// Appends the date text "DD.MM.Y - hh:mm:ss", valid or not: every field but
/// the year two digits wide, filled with '0'.
inline void WriteDateText(CTextWriter& writer, const CDate& date) {
    writer.TwoDigits(date.Day())
        .Literal(".")
        .TwoDigits(date.Month())
        .Literal(".")
        .Number(date.Year())
        .Literal(" - ")
        .TwoDigits(date.Hour())
        .Literal(":")
        .TwoDigits(date.Minute())
        .Literal(":")
        .TwoDigits(date.Second());
}

/// Appends exactly what CDate::ToString returns: the date text, or nothing
/// when the date is invalid.
inline void WriteDateDescription(CTextWriter& writer, const CDate& date) {
    if (date.IsValid()) {
        WriteDateText(writer, date);
    }
}

}  // namespace house::detail

#endif  // HOUSE_MODEL_INTERNAL_DESCRIPTIONS_H
