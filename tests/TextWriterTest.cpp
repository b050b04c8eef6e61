// The writer on its own. The library's texts hint a size that foresees their
// longest text, so they never grow the buffer. Only a number near the end of a
// text goes through the writer's own few bytes: the date's last, the cash
// office's counter. Here every text is written under every hint, from none to
// more than it needs. So each piece and each number meets the end of the
// buffer at every distance: exactly enough, one byte short, far short, a byte
// to spare.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "house/core/internal/TextWriter.h"

using house::detail::CTextWriter;

namespace {

// The most bytes that one number or address may take. The hints go beyond a
// text's length by more than that. So every number also meets a buffer with
// room for its widest form.
constexpr std::size_t kSpareHint = 24;

// An address to write. Its expected text is the writer's pointer form: "0x"
// and lower-case hexadecimal digits, as glibc's "%p" writes it. Other C
// libraries write "%p" otherwise.
const int g_nTarget = 0;

std::string PointerForm(const void* pAddress) {
    char szBuffer[32] = {};
    std::snprintf(szBuffer, sizeof szBuffer, "0x%" PRIxPTR,
                  reinterpret_cast<std::uintptr_t>(pAddress));
    return szBuffer;
}

struct SText {
    const char* pszName;
    void (*pWrite)(CTextWriter&);
    std::string strExpected;
};

const SText kTexts[] = {
    {"pieces",
     [](CTextWriter& writer) {
         writer.Literal("abc").Literal("").Literal("defgh").EndLine().Text(
             "ij");
     },
     "abcdefgh\nij"},
    {"numbers of one digit",
     [](CTextWriter& writer) {
         writer.Number(0).Literal("|").Number(7U).Literal("|").TwoDigits(7);
     },
     "0|7|07"},
    {"numbers of two digits",
     [](CTextWriter& writer) {
         writer.Number(42).Number(-5).TwoDigits(10).TwoDigits(99);
     },
     "42-51099"},
    {"numbers of many digits",
     [](CTextWriter& writer) {
         writer.Number(std::numeric_limits<std::uint32_t>::max())
             .Literal(" ")
             .Number(std::numeric_limits<std::uint64_t>::max())
             .Literal(" ")
             .Number(std::numeric_limits<std::int64_t>::min())
             .TwoDigits(123);
     },
     "4294967295 18446744073709551615 -9223372036854775808123"},
    {"numbers between pieces",
     [](CTextWriter& writer) {
         writer.Literal("Room no. ")
             .Number(std::size_t{12345})
             .Literal(" covers ")
             .Number(-1)
             .Literal(" at ")
             .Pointer(&g_nTarget)
             .Literal(" or ")
             .Pointer(nullptr)
             .EndLine();
     },
     "Room no. 12345 covers -1 at " + PointerForm(&g_nTarget) + " or 0\n"},
};

// The text written under a hint, then written again by the same writer once
// the first was taken. A taken writer is empty and has no buffer left. So the
// second text grows from nothing.
std::pair<std::string, std::string> WrittenTwice(const SText& text,
                                                 std::size_t nHint) {
    CTextWriter writer(nHint);
    text.pWrite(writer);
    std::string strFirst = writer.Take();
    text.pWrite(writer);
    return {std::move(strFirst), writer.Take()};
}

TEST(TextWriter, WholeTextUnderEveryHint) {
    for (const SText& text : kTexts) {
        for (std::size_t nHint = 0;
             nHint <= text.strExpected.size() + kSpareHint; ++nHint) {
            SCOPED_TRACE(testing::Message()
                         << text.pszName << ", a hint of " << nHint);
            // Caught here, a throw from a wrongly sized buffer still names the
            // text and the hint.
            std::pair<std::string, std::string> texts;
            ASSERT_NO_THROW(texts = WrittenTwice(text, nHint));
            EXPECT_EQ(texts.first, text.strExpected);
            EXPECT_EQ(texts.second, text.strExpected);
            // The first text and hint that fail say all there is to say.
            if (HasFailure()) {
                return;
            }
        }
    }
}

}  // namespace
