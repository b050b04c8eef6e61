/// @file
/// How every text operation of the family builds its result.
///
/// Each text is written into a fresh in-memory stream and returned whole as a
/// new string. The stream is told to raise on a failed write, so a failed
/// allocation leaves the operation as std::bad_alloc and a shortened text is
/// never returned.
#ifndef HOUSE_CORE_TEXTBUILDER_H
#define HOUSE_CORE_TEXTBUILDER_H

#include <ostream>
#include <sstream>
#include <string>

#include "core/BasicClass.h"

/// Writes a text as a zero-terminated character string: the write stops at
/// the first zero byte that the text may hold. This is the library's rule for
/// every text written into a stream.
inline void WriteText(std::ostream& os, const std::string& strText) {
    // The zero-terminated form is the point here, not an oversight.
    // cppcheck-suppress stlcstrStream
    os << strText.c_str();  // NOLINT(readability-redundant-string-cstr)
}

/// Returns what writePieces(std::ostream&) writes into a fresh stream.
template <class Writer>
std::string BuildText(const Writer& writePieces) {
    std::ostringstream os;
    os.exceptions(std::ios_base::badbit);
    writePieces(static_cast<std::ostream&>(os));
    return os.str();
}

/// Returns the object's description, or empty text when the object's own
/// IsValid (asked through the virtual table) answers false.
template <class Writer>
std::string DescribeIfValid(const CBasicClass& object,
                            const Writer& writePieces) {
    if (!object.IsValid()) {
        return {};
    }
    return BuildText(writePieces);
}

/// Writes the header line of a debug dump: "DEBUG info for '<name>'".
inline void WriteDumpHeader(std::ostream& os, const char* pszClassName) {
    os << "DEBUG info for '" << pszClassName << "'" << std::endl;
}

/// Returns a debug dump: the header line, then what writeFields writes.
/// Dumps never test validity.
template <class Writer>
std::string BuildDump(const char* pszClassName, const Writer& writeFields) {
    return BuildText([&](std::ostream& os) {
        WriteDumpHeader(os, pszClassName);
        writeFields(os);
    });
}

#endif  // HOUSE_CORE_TEXTBUILDER_H
