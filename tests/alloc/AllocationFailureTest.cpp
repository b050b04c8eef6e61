// Every operation that allocates, run with each of its allocations failing in
// turn: once, and from then on. Then:
// - whatever fails leaves by std::bad_alloc;
// - a text that is returned is whole;
// - nothing leaks;
// - a failed Insert or copy assignment of a house changes nothing, and the
//   house can still be used;
// - the collector holds only whole room texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "FailingAllocator.h"
#include "house/container/House.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

const CDate kFoundation(27, 12, 1978, 0, 0, 0);
// Longer than any text that fits into a string without the heap.
const char* const kMessage = "CHouse::Insert: out of memory";
// No operation here makes anywhere near this many allocations.
constexpr std::size_t kMaxAllocations = 100000;

// How an operation ended while an allocation failure was armed.
enum class EEnd { kFailed, kCompleted };

// Runs op with allocation number nNth failing (none when nNth is 0). Answers
// how it ended: by std::bad_alloc, or normally. An operation that returns
// although one of its allocations failed has hidden the failure.
template <class Op>
EEnd RunFailing(std::size_t nNth, EFailureMode eMode, const Op& op) {
    bool bBadAlloc = false;
    bool bHappened = false;
    {
        const CAllocationFailure failure(nNth, eMode);
        try {
            op();
        } catch (const std::bad_alloc&) {
            bBadAlloc = true;
        }
        bHappened = CAllocationFailure::Happened();
    }
    if (bBadAlloc) {
        EXPECT_TRUE(bHappened) << "std::bad_alloc without a failed allocation";
        return EEnd::kFailed;
    }
    EXPECT_FALSE(bHappened) << "an allocation failed, yet the operation "
                               "returned normally";
    return EEnd::kCompleted;
}

// Calls attempt(nNth, eMode) for nNth = 1, 2, ... in both modes until an
// attempt completes, so each allocation of the operation fails once. An
// attempt sets up its own objects and runs the operation with RunFailing. It
// checks what it finds and answers how the operation ended. A first run with
// no failure sets up what the process creates once, such as the stream's
// number formatting data. After it, a block still live when an attempt is
// over is a leak. The loop stops at the first attempt that fails the test:
// one report of a fault says enough.
template <class Attempt>
void ForEveryFailure(const Attempt& attempt) {
    const bool bFailedBefore = testing::Test::HasFailure();
    attempt(0, EFailureMode::kOnce);
    for (const EFailureMode eMode :
         {EFailureMode::kOnce, EFailureMode::kFromThenOn}) {
        for (std::size_t nNth = 1; nNth < kMaxAllocations; ++nNth) {
            if (!bFailedBefore && testing::Test::HasFailure()) {
                return;
            }
            SCOPED_TRACE(testing::Message()
                         << "allocation " << nNth << " fails"
                         << (eMode == EFailureMode::kOnce ? "" : " and after"));
            const std::size_t nLive = CAllocationFailure::LiveBlocks();
            const EEnd eEnd = attempt(nNth, eMode);
            EXPECT_EQ(CAllocationFailure::LiveBlocks(), nLive) << "leak";
            if (eEnd == EEnd::kCompleted) {
                break;
            }
        }
    }
}

// A house of nCount rooms numbered from 1, each of area nArea.
CHouse HouseOfRooms(std::int32_t nArea, std::int32_t nCount,
                    const CDate& date = kFoundation) {
    CHouse house(date);
    for (std::int32_t nNumber = 1; nNumber <= nCount; ++nNumber) {
        EXPECT_TRUE(house.Insert(CRoom(nNumber, nArea)));
    }
    return house;
}

// Everything the collector holds. A house without rooms adds nothing to it
// and returns it whole.
std::string CollectorText() {
    CHouse empty(kFoundation);
    return empty.ForEachDoToString();
}

// The length of what the collector holds: its write position. It is read
// directly, as the tests run on one thread. So no copy is made of a collector
// that may be large.
std::size_t CollectedLength() {
    return static_cast<std::size_t>(g_osForEachDo.tellp());
}

std::size_t g_nVisited = 0;
void CountVisit(CRoom* /*pRoom*/) { ++g_nVisited; }

// The number of rooms a traversal of the house visits.
std::size_t VisitedRooms(CHouse& house) {
    g_nVisited = 0;
    house.ForEachDo(CountVisit);
    return g_nVisited;
}

// Every test below depends on this. A tool may put its own operator new in
// place of the program's. valgrind does, unless told
// --soname-synonyms=somalloc=nouserintercepts. The tests would then pass
// without a single failed allocation.
TEST(AllocationFailure, ReplacedOperatorNewIsInUse) {
    const std::size_t nBefore = CAllocationFailure::Allocations();
    const std::string strLong(100, 'x');
    EXPECT_EQ(CAllocationFailure::Allocations(), nBefore + 1)
        << "the program's operator new is not the one in use";

    bool bThrown = false;
    {
        const CAllocationFailure failure(1, EFailureMode::kOnce);
        try {
            const std::string strAnother(100, 'y');
        } catch (const std::bad_alloc&) {
            bThrown = true;
        }
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(strLong.size(), 100U);
}

TEST(AllocationFailure, FailedAppendLeavesTheCollectorAsItWas) {
    CCashOffice office(10, 20, 1);
    const std::string strText = office.ToString();
    const std::size_t nBefore = CAllocationFailure::Allocations();
    static_cast<void>(office.ToString());
    const std::size_t nTextAllocations =
        CAllocationFailure::Allocations() - nBefore;

    // Each allocation of the append fails in turn. While the text is built,
    // nothing is appended.
    ForEveryFailure([&](std::size_t nNth, EFailureMode eMode) {
        const std::size_t nLength = CollectedLength();
        const EEnd eEnd =
            RunFailing(nNth, eMode, [&] { AppendRoomText(&office); });
        EXPECT_EQ(CollectedLength(),
                  nLength + (eEnd == EEnd::kCompleted ? strText.size() : 0));
        return eEnd;
    });

    // The collector itself allocates only when it must grow. That happens when
    // its text reaches the end of its buffer: after few appends or after many,
    // as the tests before this one left it. So append until an append must
    // grow it. The allocation after the text's own fails, in both modes. A
    // failed append leaves the growth pending for the next.
    constexpr std::size_t kMaxAppends = 1000000;
    const std::size_t nGrowth = nTextAllocations + 1;
    bool bFailedOnce = false;
    bool bFailedFromThenOn = false;
    for (std::size_t nAppend = 0;
         nAppend < kMaxAppends && !(bFailedOnce && bFailedFromThenOn) &&
         !HasFailure();
         ++nAppend) {
        for (const EFailureMode eMode :
             {EFailureMode::kOnce, EFailureMode::kFromThenOn}) {
            const std::size_t nLength = CollectedLength();
            const std::size_t nLive = CAllocationFailure::LiveBlocks();
            const EEnd eEnd =
                RunFailing(nGrowth, eMode, [&] { AppendRoomText(&office); });
            EXPECT_EQ(CAllocationFailure::LiveBlocks(), nLive) << "leak";
            if (eEnd == EEnd::kCompleted) {
                EXPECT_EQ(CollectedLength(), nLength + strText.size());
                continue;
            }
            EXPECT_EQ(CollectedLength(), nLength);
            (eMode == EFailureMode::kOnce ? bFailedOnce : bFailedFromThenOn) =
                true;
        }
    }
    EXPECT_TRUE(bFailedOnce && bFailedFromThenOn)
        << "no append had to grow the collector";
    // What the collector holds ends with the last whole text appended.
    const std::string strCollected = CollectorText();
    EXPECT_EQ(strCollected.size(), CollectedLength());
    ASSERT_GE(strCollected.size(), strText.size());
    EXPECT_EQ(strCollected.substr(strCollected.size() - strText.size()),
              strText);
}

TEST(AllocationFailure, CollectorKeepsWholeRoomTextsOnly) {
    constexpr std::int32_t kRooms = 30;
    CHouse house = HouseOfRooms(2, kRooms);
    std::string strAllRooms;
    for (std::int32_t nNumber = 1; nNumber <= kRooms; ++nNumber) {
        strAllRooms += CRoom(nNumber, 2).ToString();
    }
    ForEveryFailure([&](std::size_t nNth, EFailureMode eMode) {
        const std::string strBefore = CollectorText();
        std::string strResult;
        const EEnd eEnd = RunFailing(
            nNth, eMode, [&] { strResult = house.ForEachDoToString(); });
        const std::string strAfter = CollectorText();
        if (eEnd == EEnd::kCompleted) {
            EXPECT_EQ(strResult, strBefore + strAllRooms);
            EXPECT_EQ(strAfter, strResult);
            return eEnd;
        }
        // The rooms before the failure have left their whole texts, and nothing
        // more.
        EXPECT_EQ(strAfter.compare(0, strBefore.size(), strBefore), 0);
        const std::string strAdded = strAfter.substr(strBefore.size());
        EXPECT_EQ(strAllRooms.compare(0, strAdded.size(), strAdded), 0);
        EXPECT_TRUE(strAdded.empty() || strAdded.back() == '\n') << strAdded;
        return eEnd;
    });
}

// Error objects of the program's own classes: one that keeps CException's
// text, and one that changes it.
class CQuietError : public CException {
  public:
    using CException::CException;
};
class CLoudError : public CException {
  public:
    using CException::CException;
    [[nodiscard]] std::string ToString() const override {
        return "LOUD " + CException::ToString();
    }
};

TEST(AllocationFailure, TextOperationsReturnWholeTextsOrThrow) {
    const CHouse house = HouseOfRooms(3, 30);
    const CRoom room(10, 20);
    const CCashOffice office(10, 20, 1);
    const CDate date(5, 7, 2001, 9, 3, 4);
    const CException error(kMessage, &house);
    // Two error objects that name each other.
    CException first(kMessage, nullptr);
    const CException second(kMessage, &first);
    first = CException(kMessage, &second);
    // A chain through both: loud, quiet, plain, then the room.
    const CException plain(kMessage, &room);
    const CQuietError quiet(kMessage, &plain);
    const CLoudError loud(kMessage, &quiet);
    const CException derived(kMessage, &loud);

    using TextOperation = std::string (CBasicClass::*)() const;
    const struct {
        const char* pszName;
        TextOperation pOperation;
    } kOperations[] = {{"ToString", &CBasicClass::ToString},
                       {"DebugInfo", &CBasicClass::DebugInfo},
                       {"ClassName", &CBasicClass::ClassName}};
    const struct {
        const char* pszName;
        const CBasicClass& object;
    } kObjects[] = {{"house of 30 rooms", house},
                    {"room", room},
                    {"cash office", office},
                    {"date", date},
                    {"error with a house", error},
                    {"error in a cycle", first},
                    {"error with derived ones", derived}};

    for (const auto& object : kObjects) {
        for (const auto& operation : kOperations) {
            SCOPED_TRACE(testing::Message()
                         << operation.pszName << " of " << object.pszName);
            const std::string strWhole =
                (object.object.*operation.pOperation)();
            ForEveryFailure([&](std::size_t nNth, EFailureMode eMode) {
                std::string strText;
                const EEnd eEnd = RunFailing(nNth, eMode, [&] {
                    strText = (object.object.*operation.pOperation)();
                });
                EXPECT_EQ(strText, eEnd == EEnd::kCompleted ? strWhole : "");
                return eEnd;
            });
        }
    }
}

TEST(AllocationFailure, InsertIsAllOrNothing) {
    const CRoom newRoom(99, 99);
    const CCashOffice newOffice(98, 98, 5);
    const CRoom storedRoom(1, 4);
    const CRoom invalidRoom(0, 4);
    const struct {
        const char* pszName;
        const CRoom& room;
        std::int32_t nRooms;
        bool bStored;
    } kCases[] = {{"new room, empty house", newRoom, 0, true},
                  {"new room", newRoom, 30, true},
                  {"new cash office", newOffice, 30, true},
                  {"stored room", storedRoom, 30, false},
                  {"invalid room", invalidRoom, 30, false}};

    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CHouse expected = HouseOfRooms(4, c.nRooms);
        EXPECT_EQ(expected.Insert(c.room), c.bStored);
        const std::string strExpected = expected.DebugInfo();

        ForEveryFailure([&](std::size_t nNth, EFailureMode eMode) {
            CHouse house = HouseOfRooms(4, c.nRooms);
            const std::string strBefore = house.DebugInfo();
            bool bAnswer = !c.bStored;
            const EEnd eEnd = RunFailing(
                nNth, eMode, [&] { bAnswer = house.Insert(c.room); });
            if (eEnd == EEnd::kCompleted) {
                EXPECT_EQ(bAnswer, c.bStored);
                EXPECT_EQ(house.DebugInfo(), strExpected);
                return eEnd;
            }
            EXPECT_EQ(house.DebugInfo(), strBefore);
            EXPECT_EQ(VisitedRooms(house), static_cast<std::size_t>(c.nRooms));
            // The same insertion, with memory to spare, finds nothing
            // half done.
            EXPECT_EQ(house.Insert(c.room), c.bStored);
            EXPECT_EQ(house.DebugInfo(), strExpected);
            return eEnd;
        });
    }
}

// A copy made while allocations fail is either whole or not made at all. The
// original stays as it was.
template <class T>
void ExpectWholeCopyOrNone(const T& original) {
    const std::string strDump = original.DebugInfo();
    const std::string strText = original.ToString();
    ForEveryFailure([&](std::size_t nNth, EFailureMode eMode) {
        std::optional<T> copy;
        const EEnd eEnd =
            RunFailing(nNth, eMode, [&] { copy.emplace(original); });
        EXPECT_EQ(original.DebugInfo(), strDump);
        EXPECT_EQ(copy.has_value(), eEnd == EEnd::kCompleted);
        if (copy.has_value()) {
            EXPECT_TRUE(*copy == original);
            EXPECT_EQ(copy->DebugInfo(), strDump);
            EXPECT_EQ(copy->ToString(), strText);
        }
        return eEnd;
    });
}

TEST(AllocationFailure, CopyConstructionIsWholeOrNothing) {
    const CHouse house = HouseOfRooms(5, 30);
    {
        SCOPED_TRACE("house");
        ExpectWholeCopyOrNone(house);
    }
    {
        SCOPED_TRACE("error object");
        ExpectWholeCopyOrNone(CException(kMessage, &house));
    }
    {
        SCOPED_TRACE("room");
        ExpectWholeCopyOrNone(CRoom(10, 20));
    }
    {
        SCOPED_TRACE("cash office");
        ExpectWholeCopyOrNone(CCashOffice(10, 20, 1));
    }
    {
        SCOPED_TRACE("date");
        ExpectWholeCopyOrNone(CDate(5, 7, 2001, 9, 3, 4));
    }
}

// Copy assignment of the value classes: whole, or the target unchanged.
template <class T>
void ExpectWholeAssignmentOrNone(const T& initial, const T& source) {
    const std::string strBefore = initial.DebugInfo();
    ForEveryFailure([&](std::size_t nNth, EFailureMode eMode) {
        T target(initial);
        const EEnd eEnd = RunFailing(nNth, eMode, [&] { target = source; });
        if (eEnd == EEnd::kCompleted) {
            EXPECT_TRUE(target == source);
            EXPECT_EQ(target.DebugInfo(), source.DebugInfo());
        } else {
            EXPECT_EQ(target.DebugInfo(), strBefore);
        }
        return eEnd;
    });
}

TEST(AllocationFailure, ValueAssignmentIsWholeOrNothing) {
    const CRoom room(10, 20);
    {
        SCOPED_TRACE("error object");
        ExpectWholeAssignmentOrNone(CException("short", nullptr),
                                    CException(kMessage, &room));
    }
    {
        SCOPED_TRACE("room");
        ExpectWholeAssignmentOrNone(CRoom(1, 1), room);
    }
    {
        SCOPED_TRACE("cash office");
        ExpectWholeAssignmentOrNone(CCashOffice(1, 1, 1),
                                    CCashOffice(10, 20, 2));
    }
    {
        SCOPED_TRACE("date");
        ExpectWholeAssignmentOrNone(CDate(1, 1, 1, 1, 1, 1),
                                    CDate(5, 7, 2001, 9, 3, 4));
    }
}

TEST(AllocationFailure, HouseStaysUsableAfterAFailedAssignment) {
    // A date other than the target's. A failed assignment that has already
    // taken the source's date then shows in the target's dump.
    const CDate otherDate(1, 2, 2003, 4, 5, 6);
    const struct {
        const char* pszName;
        std::int32_t nTargetRooms;
        std::int32_t nSourceRooms;
        bool bThroughAssign;
    } kCases[] = {{"empty from 30", 0, 30, false},
                  {"5 from 30", 5, 30, false},
                  {"30 from 5", 30, 5, false},
                  {"30 from 30", 30, 30, false},
                  {"30 from empty", 30, 0, false},
                  {"5 from 30 through Assign", 5, 30, true}};

    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const CHouse source = HouseOfRooms(6, c.nSourceRooms, otherDate);
        ForEveryFailure([&](std::size_t nNth, EFailureMode eMode) {
            CHouse target = HouseOfRooms(7, c.nTargetRooms);
            // Place the cursor on a room. A cursor left behind would then point
            // into rooms that the assignment replaces.
            static_cast<void>(target.Find(CRoom(c.nTargetRooms, 7)));
            const std::string strBefore = target.DebugInfo();
            bool bAssigned = false;
            const EEnd eEnd = RunFailing(nNth, eMode, [&] {
                if (c.bThroughAssign) {
                    bAssigned = target.Assign(&source);
                } else {
                    target = source;
                    bAssigned = true;
                }
            });
            EXPECT_EQ(bAssigned, eEnd == EEnd::kCompleted);
            if (eEnd == EEnd::kFailed) {
                // The house is as it was, date and rooms. It is still a valid
                // house. Its traversal visits as many rooms as it counts. It
                // takes a new room and a second assignment.
                EXPECT_EQ(target.DebugInfo(), strBefore);
                EXPECT_TRUE(target.IsValid());
                EXPECT_NE(target.DebugInfo().find(
                              "   m_nCount=" +
                              std::to_string(VisitedRooms(target)) + "\n"),
                          std::string::npos)
                    << target.DebugInfo();
                EXPECT_TRUE(target.Insert(CRoom(99, 99)));
                target = source;
            }
            EXPECT_TRUE(target == source);
            EXPECT_TRUE(source == target);
            EXPECT_EQ(target.DebugInfo(), source.DebugInfo());
            EXPECT_EQ(VisitedRooms(target),
                      static_cast<std::size_t>(c.nSourceRooms));
            return eEnd;
        });
    }
}

// A walk with a pointer to a member of CRoom calls it on every room. With
// ToString, each room's text is built. So the walk fails whichever of those
// allocations fails, the last room's included. It completes only when the
// failure comes after all of them.
TEST(AllocationFailure, PointerToMemberWalkCallsTheMemberOnEveryRoom) {
    CHouse house = HouseOfRooms(7, 4);
    const std::size_t nBefore = CAllocationFailure::Allocations();
    static_cast<void>(CRoom(4, 7).ToString());
    const std::size_t nTextAllocations =
        CAllocationFailure::Allocations() - nBefore;
    ASSERT_GT(nTextAllocations, 0U);

    const std::size_t nWalkAllocations = nTextAllocations * house.RoomCount();
    const auto walk = [&house] { house.ForEachDo(&CRoom::ToString); };
    for (std::size_t nNth = 1; nNth <= nWalkAllocations; ++nNth) {
        SCOPED_TRACE(nNth);
        EXPECT_EQ(RunFailing(nNth, EFailureMode::kOnce, walk), EEnd::kFailed);
        EXPECT_EQ(VisitedRooms(house), house.RoomCount());
    }
    EXPECT_EQ(RunFailing(nWalkAllocations + 1, EFailureMode::kOnce, walk),
              EEnd::kCompleted);
}

}  // namespace
