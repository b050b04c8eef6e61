/// @file
/// Defines CTextWriter, the writer that builds every description and dump of
/// the family.
#ifndef HOUSE_CORE_INTERNAL_TEXTWRITER_H
#define HOUSE_CORE_INTERNAL_TEXTWRITER_H

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "house/core/Export.h"

namespace house::detail {

/// Appends the pieces of one text to a single std::string and hands that
/// string back whole.
///
/// Numbers are written by std::to_chars, which no locale touches. Every
/// append that cannot get its memory leaves by std::bad_alloc. So a text is
/// either built whole or not returned at all.
//
// The class carries the standard library modes' tag, as every name whose
// code depends on the modes must (house/core/Export.h). Its members are not
// inlined at -O0. Without the tag they would share one name with another
// mode's writer, whose string differs.
class HOUSE_DETAIL_MODE_TAG CTextWriter {
  public:
    /// Starts an empty text with room for nReserve bytes. A text whose length
    /// is known beforehand is then allocated once.
    explicit CTextWriter(std::size_t nReserve = 0)
        : m_strBuffer(nReserve, '\0') {}

    /// Appends every byte of a literal piece.
    CTextWriter& Literal(std::string_view svLiteral) {
        svLiteral.copy(Extend(svLiteral.size()), svLiteral.size());
        return *this;
    }

    /// Appends a text as a zero-terminated character string, up to its first
    /// zero byte (the rule at operator<< in house/core/BasicClass.h).
    CTextWriter& Text(const std::string& strText) {
        return Literal(strText.c_str());
    }

    /// Appends an integer in decimal: a minus sign for a negative value, no
    /// minimum width, no grouping.
    template <class Integer>
    CTextWriter& Number(Integer nValue) {
        static_assert(std::is_integral_v<Integer> &&
                          !std::is_same_v<Integer, bool> &&
                          !std::is_same_v<Integer, char>,
                      "Number writes integers; Literal writes characters");
        // digits10 + 1 digits at most, and a sign.
        return Digits<std::numeric_limits<Integer>::digits10 + 2, 10>(nValue);
    }

    /// Appends a number at least two digits wide, filled with '0' on the left:
    /// 7 as "07", 42 as "42", 123 as "123".
    CTextWriter& TwoDigits(std::uint32_t nValue) {
        if (nValue < 10U) {
            *Extend(1) = '0';
        }
        return Number(nValue);
    }

    /// Appends an address in the standard pointer form: "0x" and lower-case
    /// hexadecimal digits, or "0" for a null pointer.
    CTextWriter& Pointer(const void* pAddress) {
        if (pAddress == nullptr) {
            return Literal("0");
        }
        // The pointer form is the address written as a number.
        const auto nAddress = reinterpret_cast<std::uintptr_t>(pAddress);
        return Literal("0x").Digits<2 * sizeof(std::uintptr_t), 16>(nAddress);
    }

    /// Appends the end of a line: a line break. The flush that follows it on a
    /// stream changes nothing in a text.
    CTextWriter& EndLine() { return Literal("\n"); }

    /// Hands back the text built so far; the writer is empty afterwards.
    std::string Take() {
        m_strBuffer.resize(m_nLength);
        m_nLength = 0;
        std::string strText = std::move(m_strBuffer);
        m_strBuffer.clear();
        return strText;
    }

  private:
    // The text is written into a buffer that is already as long as it may
    // need to be. Each piece is copied to its place, and digits are written
    // there directly. Take cuts the buffer to the text.

    // Makes room for nBytes more bytes at the end of the text and answers
    // where they go. A text longer than foreseen doubles the buffer.
    char* Extend(std::size_t nBytes) {
        if (m_strBuffer.size() - m_nLength < nBytes) {
            m_strBuffer.resize(
                std::max(2 * m_strBuffer.size(), m_nLength + nBytes));
        }
        char* const pEnd = m_strBuffer.data() + m_nLength;
        m_nLength += nBytes;
        return pEnd;
    }

    // Appends nValue in base kBase, which takes at most kMaxDigits
    // characters. The digits go straight into the buffer when it has room
    // for that many. Else they go through a few bytes of their own, so that
    // only the digits written need room.
    template <std::size_t kMaxDigits, int kBase, class Integer>
    CTextWriter& Digits(Integer nValue) {
        if (m_strBuffer.size() - m_nLength >= kMaxDigits) {
            char* const pFirst = m_strBuffer.data() + m_nLength;
            const std::to_chars_result result =
                std::to_chars(pFirst, pFirst + kMaxDigits, nValue, kBase);
            m_nLength += static_cast<std::size_t>(result.ptr - pFirst);
            return *this;
        }
        std::array<char, kMaxDigits> digits{};
        const std::to_chars_result result = std::to_chars(
            digits.data(), digits.data() + digits.size(), nValue, kBase);
        return Literal(std::string_view(
            digits.data(),
            static_cast<std::size_t>(result.ptr - digits.data())));
    }

    std::string m_strBuffer;
    std::size_t m_nLength = 0;
};

}  // namespace house::detail

#endif  // HOUSE_CORE_INTERNAL_TEXTWRITER_H
