// CException: texts, equality, copies and moves, and chains and cycles of
// sources of every length and kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "house/container/House.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

const char* const kMessage = "CHouse::Insert: out of memory";

TEST(Exception, TextIsOwnLineThenSourceText) {
    const CRoom room(10, 20);
    const std::string strText = CException(kMessage, &room).ToString();
    EXPECT_EQ(strText,
              "Exception CHouse::Insert: out of memory thrown.\n"
              "Room no. 10 covers an area of 20 square feet.\n");
    // 48 characters for the error's line (10 + 29 for the message + 9) and 46 for the room's, each
    // count including the newline.
    EXPECT_EQ(strText.size(), 94U);
}

TEST(Exception, SourceDecidesItsOwnText) {
    const CCashOffice office(10, 20, 1);
    EXPECT_EQ(CException("e", &office).ToString(),
              "Exception e thrown.\n"
              "Room no. 10 covers an area of 20 square feet.\n"
              " Counter no. 1.\n");

    // Room number 0 makes the room invalid, and an invalid room describes itself as empty text.
    // The error object stays valid, because it needs a source but not a valid one.
    const CRoom invalid(0, 20);
    const CException withInvalidSource("e", &invalid);
    EXPECT_TRUE(withInvalidSource.IsValid());
    EXPECT_EQ(withInvalidSource.ToString(), "Exception e thrown.\n");

    // An empty message is allowed and leaves two adjacent spaces: 10 characters before it and 8
    // after it give the 18 compared.
    EXPECT_EQ(CException("", &office).ToString().substr(0, 18),
              "Exception  thrown.");
}

TEST(Exception, NullSourceIsInvalidButDumps) {
    const CException error(kMessage, nullptr);
    EXPECT_FALSE(error.IsValid());
    EXPECT_EQ(error.ToString(), "");
    const std::string strDump = error.DebugInfo();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // How a null pointer prints depends on the standard library, so the text after the last equals
    // sign is left open.
    EXPECT_EQ(strDump.rfind("DEBUG info for 'CException'\n"
                            "   m_strError=CHouse::Insert: out of memory\n"
                            "   m_pSource=",
                            0),
              0U)
        << strDump;
    EXPECT_EQ(strDump.back(), '\n');
}

TEST(Exception, DumpShowsSourceAddressNotItsText) {
    const CRoom room(10, 20);
    std::ostringstream osAddress;
    // The cast makes the stream print the address. Building the expected text with the same stream
    // operation keeps the test independent of the platform's pointer format.
    osAddress << static_cast<const void*>(&room);
    EXPECT_EQ(CException(kMessage, &room).DebugInfo(),
              "DEBUG info for 'CException'\n"
              "   m_strError=CHouse::Insert: out of memory\n"
              "   m_pSource=" +
                  osAddress.str() + "\n");
}

// The texts are sized beforehand from the message's length. Messages far
// longer than the fixed pieces come out whole all the same.
TEST(Exception, LongMessagesComeOutWhole) {
    const CRoom room(10, 20);
    std::ostringstream osAddress;
    osAddress << static_cast<const void*>(&room);
    const struct {
        std::size_t nLength;
        char cFill;
    } kCases[] = {{76, 'a'}, {300, 'b'}, {40000, 'c'}};
    for (const auto& c : kCases) {
        // Names the failing length in the report, since the long strings themselves would be hard
        // to tell apart.
        SCOPED_TRACE(c.nLength);
        const std::string strMessage(c.nLength, c.cFill);
        const CException error(strMessage, &room);
        EXPECT_EQ(error.ToString(),
                  "Exception " + strMessage +
                      " thrown.\n"
                      "Room no. 10 covers an area of 20 square feet.\n");
        EXPECT_EQ(error.DebugInfo(),
                  "DEBUG info for 'CException'\n"
                  "   m_strError=" +
                      strMessage +
                      "\n"
                      "   m_pSource=" +
                      osAddress.str() + "\n");
    }
}

TEST(Exception, ZeroByteEndsTheWrittenMessageButNotTheComparison) {
    const CRoom room(10, 20);
    // The explicit length is needed: built from the literal alone, the string would end at the
    // zero byte and hold 2 characters instead of 5.
    const std::string strWithZero("ab\0cd", 5);
    const CException error(strWithZero, &room);
    EXPECT_EQ(error.ToString(),
              "Exception ab thrown.\n"
              "Room no. 10 covers an area of 20 square feet.\n");
    EXPECT_NE(error.DebugInfo().find("   m_strError=ab\n"), std::string::npos);
    // Both objects print the same text, yet 5 bytes are compared with 2, so equal descriptions do
    // not imply equal error objects.
    EXPECT_FALSE(error == CException("ab", &room));
    EXPECT_TRUE(error == CException(strWithZero, &room));
}

TEST(Exception, EqualityByMessageBytesAndSourceIdentity) {
    const CRoom room(10, 20);
    // Has the same values as the first room but another address, which separates comparing sources
    // by identity from comparing them by value.
    const CRoom equalRoom(10, 20);
    const CException base("message", &room);
    const struct {
        CException other;
        bool bEqual;
    } kCases[] = {
        {CException("message", &room), true},
        {CException("message", &equalRoom), false},  // equal, not the same
        {CException("messag", &room), false},        // a prefix
        {CException("message!", &room), false},
        {CException("Message", &room), false},
        {CException("message", nullptr), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.other.DebugInfo());
        EXPECT_EQ(base == c.other, c.bEqual);
        EXPECT_EQ(base != c.other, !c.bEqual);
        // The operators and IsEqual must agree, so each case runs through all three.
        EXPECT_EQ(base.IsEqual(&c.other), c.bEqual);
    }
    // Two null sources count as the same source, even though both error objects are invalid.
    EXPECT_TRUE(CException("x", nullptr) == CException("x", nullptr));
}

TEST(Exception, AccessorsGiveTheWholeMessageAndTheSourceItself) {
    const CRoom room(10, 20);
    const std::string strWithZero("a\0b", 3);
    const CException error(strWithZero, &room);
    EXPECT_EQ(error.Error(), strWithZero);
    EXPECT_EQ(error.Source(), &room);
    EXPECT_EQ(CException("x", nullptr).Source(), nullptr);
}

TEST(Exception, AssignCopiesMessageAndSource) {
    const CRoom room(10, 20);
    const CDate date(1, 1, 2000, 0, 0, 0);
    // Starts with a date as source and ends with a room, so the assignment has to replace a source
    // of a different class.
    CException target("old", &date);
    const CException source("new", &room);
    EXPECT_TRUE(target.Assign(&source));
    EXPECT_TRUE(target.IsEqual(&source));
    EXPECT_EQ(target.ToString(), source.ToString());
}

TEST(Exception, ThrownByValueAndCaughtAsEitherType) {
    // Declared outside the try blocks because unwinding destroys what is local to them, and the
    // handlers still read the source through the caught error.
    const CRoom room(10, 20);
    try {
        throw CException(kMessage, &room);
    } catch (const CException& error) {
        EXPECT_EQ(error.ClassName(), "CException");
    }
    try {
        throw CException(kMessage, &room);
    } catch (const CBasicClass& error) {
        // Catching by reference to the base keeps the whole object, so the call still reaches the
        // error's own ToString.
        EXPECT_EQ(error.ToString().substr(0, 9), "Exception");
    }
}

TEST(Exception, CyclesOfSourcesEnd) {
    // An error object that is its own source describes itself once.
    CException self("self", nullptr);
    // A source is given at construction, so the loop is closed in two steps: this object points at
    // self, and assigning it makes self point at itself.
    const CException named("self", &self);
    EXPECT_TRUE(self.Assign(&named));
    EXPECT_EQ(self.ToString(), "Exception self thrown.\n");

    // Two that name each other: each is described once, from where the text
    // starts.
    CException first("first", nullptr);
    CException second("second", &first);
    const CException firstNamingSecond("first", &second);
    // Now first leads to second and second back to first. The walk has to stop on meeting an
    // object already described, or the text would never end.
    EXPECT_TRUE(first.Assign(&firstNamingSecond));
    EXPECT_EQ(first.ToString(),
              "Exception first thrown.\nException second thrown.\n");
    EXPECT_EQ(second.ToString(),
              "Exception second thrown.\nException first thrown.\n");

    // A chain without a cycle is described whole, each error object once.
    const CRoom room(1, 1);
    const CException inner("inner", &room);
    const CException outer("outer", &inner);
    const CException outermost("outermost", &outer);
    EXPECT_EQ(outermost.ToString(),
              "Exception outermost thrown.\nException outer thrown.\n"
              "Exception inner thrown.\n"
              "Room no. 1 covers an area of 1 square feet.\n");
}

TEST(Exception, ChainsOfAnyLengthAreWrittenWhole) {
    // Far deeper than a call for each error object would go on a thread's
    // stack.
    constexpr std::size_t kLength = 100000;
    const std::string strLine = "Exception e thrown.\n";
    const std::string strRoom = "Room no. 1 covers an area of 1 square feet.\n";
    const CRoom room(1, 1);
    std::vector<CException> vecChain;
    vecChain.reserve(kLength);
    vecChain.emplace_back("e", &room);
    for (std::size_t n = 1; n < kLength; ++n) {
        vecChain.emplace_back("e", &vecChain.back());
    }
    const std::string strText = vecChain.back().ToString();
    EXPECT_EQ(strText.size(), kLength * strLine.size() + strRoom.size());
    EXPECT_EQ(strText.substr(0, strLine.size()), strLine);
    EXPECT_EQ(strText.substr(strText.size() - strLine.size() - strRoom.size()),
              strLine + strRoom);
}

TEST(Exception, CyclesOfEveryShapeDescribeEachErrorObjectOnce) {
    // A chain of nLength error objects, each the source of the next. The
    // first names the one at nClosing. From the one at nFrom, the text
    // reaches back to the first, then goes on from nClosing. It stops at the
    // first error object that it holds already.
    constexpr std::size_t kLongest = 20;
    const std::size_t nLine = std::string("Exception e thrown.\n").size();
    for (std::size_t nLength = 1; nLength <= kLongest; ++nLength) {
        std::vector<CException> vecChain(nLength, CException("e", nullptr));
        for (std::size_t n = 1; n < nLength; ++n) {
            vecChain[n] = CException("e", &vecChain[n - 1]);
        }
        for (std::size_t nClosing = 0; nClosing < nLength; ++nClosing) {
            vecChain.front() = CException("e", &vecChain[nClosing]);
            for (std::size_t nFrom = 0; nFrom < nLength; ++nFrom) {
                SCOPED_TRACE(::testing::Message()
                             << nLength << " error objects, "
                             << "the first naming " << nClosing << ", from "
                             << nFrom);
                EXPECT_EQ(vecChain[nFrom].ToString().size(),
                          (std::max(nFrom, nClosing) + 1) * nLine);
            }
        }
    }
}

// An error object of a class of the program's own, with a text of its own.
class CLoudError : public CException {
  public:
    using CException::CException;
    [[nodiscard]] std::string ToString() const override {
        return "LOUD " + CException::ToString();
    }
};

TEST(Exception, DerivedErrorSourceWritesItsOwnText) {
    const CRoom room(1, 1);
    const CLoudError loud("loud", &room);
    const CException plain("plain", &loud);
    EXPECT_EQ(CException("outer", &plain).ToString(),
              "Exception outer thrown.\nException plain thrown.\n"
              "LOUD Exception loud thrown.\n"
              "Room no. 1 covers an area of 1 square feet.\n");
}

// An error object of a class of the program's own that keeps CException's
// text.
class CQuietError : public CException {
  public:
    using CException::CException;
};

// An object of the program's own whose text is an error object's.
class CRelay : public CBasicClass {
  public:
    explicit CRelay(const CBasicClass* pInner) : m_pInner(pInner) {}
    [[nodiscard]] std::string ToString() const override {
        return m_pInner->ToString();
    }
    [[nodiscard]] std::string DebugInfo() const override { return {}; }
    [[nodiscard]] std::string ClassName() const override { return "CRelay"; }
    bool Assign(const CBasicClass* /*pOther*/) override { return false; }
    [[nodiscard]] bool IsEqual(const CBasicClass* /*pOther*/) const override {
        return false;
    }
    [[nodiscard]] bool IsValid() const override { return true; }

  private:
    const CBasicClass* m_pInner;
};

// The error objects of a chain from a first source on, each the source of the
// next. bDerived(n) says whether the n-th is a CQuietError.
template <class Derived>
std::vector<std::unique_ptr<CException>> Chain(std::size_t nLength,
                                               const CBasicClass* pFirstSource,
                                               const Derived& bDerived) {
    std::vector<std::unique_ptr<CException>> vecChain;
    const CBasicClass* pSource = pFirstSource;
    for (std::size_t n = 0; n < nLength; ++n) {
        vecChain.push_back(bDerived(n)
                               ? std::make_unique<CQuietError>("e", pSource)
                               : std::make_unique<CException>("e", pSource));
        pSource = vecChain.back().get();
    }
    return vecChain;
}

TEST(Exception, ChainsThroughTheProgramsOwnClassesAreWrittenWhole) {
    // Far deeper than a call for each error object would go, and each
    // error object looked up once.
    constexpr std::size_t kLength = 100000;
    const std::string strLine = "Exception e thrown.\n";
    const CRoom room(1, 1);
    const std::string strRoom = room.ToString();
    const struct {
        const char* pszShape;
        bool (*pDerived)(std::size_t);
    } kCases[] = {
        {"every error object derived", [](std::size_t) { return true; }},
        {"every other one derived", [](std::size_t n) { return n % 2 == 0; }},
        {"derived ones at the ends",
         [](std::size_t n) { return n == 0 || n + 1 == kLength; }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszShape);
        const auto vecChain = Chain(kLength, &room, c.pDerived);
        EXPECT_EQ(vecChain.back()->ToString(), [&] {
            std::string strText;
            for (std::size_t n = 0; n < kLength; ++n) {
                strText += strLine;
            }
            return strText + strRoom;
        }());
    }

    // Two plain chains, one the source of the other through an object of the
    // program's own.
    const auto vecInner =
        Chain(kLength / 2, &room, [](std::size_t) { return false; });
    const CRelay relay(vecInner.back().get());
    const auto vecOuter =
        Chain(kLength / 2, &relay, [](std::size_t) { return false; });
    EXPECT_EQ(vecOuter.back()->ToString().size(),
              kLength * strLine.size() + strRoom.size());
}

TEST(Exception, ChainThatMeetsAnOuterChainEndsThere) {
    // first -> second -> relay -> inner -> second. The inner chain reaches an
    // error object of the outer one, whose text is still being written.
    CException second("second", nullptr);
    const CException first("first", &second);
    const CException inner("inner", &second);
    const CRelay relay(&inner);
    second = CException("second", &relay);
    EXPECT_EQ(first.ToString(),
              "Exception first thrown.\nException second thrown.\n"
              "Exception inner thrown.\n");
    EXPECT_EQ(inner.ToString(),
              "Exception inner thrown.\nException second thrown.\n");
}

TEST(Exception, ClassesThatChangeTheTextNestOneCallEach) {
    // The depth that Exception.h promises.
    constexpr std::size_t kLength = 1000;
    const CRoom room(1, 1);
    std::vector<CLoudError> vecChain;
    vecChain.reserve(kLength);
    vecChain.emplace_back("e", &room);
    for (std::size_t n = 1; n < kLength; ++n) {
        vecChain.emplace_back("e", &vecChain.back());
    }
    std::string strExpected;
    for (std::size_t n = 0; n < kLength; ++n) {
        strExpected += "LOUD Exception e thrown.\n";
    }
    EXPECT_EQ(vecChain.back().ToString(), strExpected + room.ToString());
    // And behind a plain error object, and in a cycle.
    const CException plain("plain", &vecChain.back());
    EXPECT_EQ(plain.ToString(),
              "Exception plain thrown.\n" + strExpected + room.ToString());
    CLoudError loud("loud", nullptr);
    const CException named("named", &loud);
    loud = CLoudError("loud", &named);
    EXPECT_EQ(named.ToString(),
              "Exception named thrown.\nLOUD Exception loud thrown.\n");
}

TEST(Exception, HouseAsSourceBringsItsWholeText) {
    CHouse house(CDate(27, 12, 1978, 0, 0, 0));
    house.Insert(CRoom(10, 20));
    EXPECT_EQ(
        CException(kMessage, &house).ToString(),
        "Exception CHouse::Insert: out of memory thrown.\n" + house.ToString());
}

TEST(Exception, DestroyingLeavesTheSourceAlone) {
    const CRoom room(10, 20);
    { const auto pError = std::make_unique<CException>(kMessage, &room); }
    // The room must still describe itself after the error is gone, which shows that the destructor
    // did not touch the source.
    EXPECT_EQ(room.ToString(),
              "Room no. 10 covers an area of 20 square feet.\n");
}

// Standard containers such as std::vector move elements on growth only if the move cannot throw,
// and otherwise copy them when they can.
static_assert(std::is_nothrow_move_constructible_v<CException>);
static_assert(std::is_nothrow_move_assignable_v<CException>);

TEST(Exception, MovesKeepTheSource) {
    const CRoom room(10, 20);
    const std::string strText =
        "Exception CHouse::Insert: out of memory thrown.\n"
        "Room no. 10 covers an area of 20 square feet.\n";
    CException error(kMessage, &room);
    CException moved(std::move(error));
    EXPECT_EQ(moved.ToString(), strText);
    // The moved-from error object still names its source, and can be
    // described, assigned to and destroyed.
    // What is left after the move is the point here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_TRUE(error.IsValid());
    // Only the room's part is looked for, because a moved-from string has valid but unspecified
    // content.
    EXPECT_NE(error.ToString().find("Room no. 10"), std::string::npos);
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    error = moved;
    EXPECT_TRUE(error == moved);

    CException other("other", nullptr);
    other = std::move(moved);
    // The null source of the target is replaced too, so the room's line appears.
    EXPECT_EQ(other.ToString(), strText);
}

}  // namespace
