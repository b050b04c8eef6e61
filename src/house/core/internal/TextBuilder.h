/// @file
/// Defines the steps that every description and dump of the family takes
/// around its CTextWriter (house/core/internal/TextWriter.h).
#ifndef HOUSE_CORE_INTERNAL_TEXTBUILDER_H
#define HOUSE_CORE_INTERNAL_TEXTBUILDER_H

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "house/core/BasicClass.h"
#include "house/core/internal/TextWriter.h"

namespace house::detail {

/// Writes a text into a stream as a zero-terminated character string, up to
/// its first zero byte (the rule at operator<< in house/core/BasicClass.h).
HOUSE_DETAIL_MODE_TAG inline void WriteText(std::ostream& os,
                                            const std::string& strText) {
    const char* const pszText = strText.c_str();
    os.write(pszText, static_cast<std::streamsize>(std::strlen(pszText)));
}

/// Returns the object's description, which writePieces(CTextWriter&) writes
/// into a text with room for nReserve bytes. Returns empty text when the
/// object's own IsValid answers false. IsValid is asked through the virtual
/// table, so a derived class's check applies.
template <class Writer>
std::string DescribeIfValid(const CBasicClass& object, std::size_t nReserve,
                            const Writer& writePieces) {
    if (!object.IsValid()) {
        return {};
    }
    CTextWriter writer(nReserve);
    writePieces(writer);
    return writer.Take();
}

/// Writes the header line of a debug dump: "DEBUG info for '<name>'".
inline void WriteDumpHeader(CTextWriter& writer, std::string_view svClassName) {
    writer.Literal("DEBUG info for '")
        .Literal(svClassName)
        .Literal("'")
        .EndLine();
}

/// Returns a debug dump: the header line, then what writeFields writes, in a
/// text with room for nReserve bytes. It tests no validity itself. What a
/// field shows is writeFields' choice.
template <class Writer>
std::string BuildDump(std::string_view svClassName, std::size_t nReserve,
                      const Writer& writeFields) {
    CTextWriter writer(nReserve);
    WriteDumpHeader(writer, svClassName);
    writeFields(writer);
    return writer.Take();
}

}  // namespace house::detail

#endif  // HOUSE_CORE_INTERNAL_TEXTBUILDER_H
