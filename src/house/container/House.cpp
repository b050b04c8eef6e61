#include "house/container/House.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <ios>
#include <iterator>
#include <locale>
#include <mutex>
#include <new>
#include <sstream>
#include <utility>

#include "house/core/internal/CheckedOps.h"
#include "house/core/internal/TextBuilder.h"
#include "house/model/Exception.h"
#include "house/model/internal/Descriptions.h"

#ifndef HOUSE_MAX_ROOMS
#define HOUSE_MAX_ROOMS 357913941
#endif

using house::detail::BuildDump;
using house::detail::CheckedAssign;
using house::detail::CheckedIsEqual;
using house::detail::CTextWriter;
using house::detail::DescribeIfValid;
using house::detail::kDateTextSize;
using house::detail::kRoomLineSize;
using house::detail::WriteDateDescription;
using house::detail::WriteRoomDescription;
using house::detail::WriteText;

namespace {

constexpr const char* kClassName = "CHouse";

// The room limit of Insert. A house holds one room more (House.h says why).
constexpr std::size_t kMaxRooms = HOUSE_MAX_ROOMS;

// Counts the decimal digits of nValue.
constexpr std::size_t DecimalDigits(std::size_t nValue) {
    std::size_t nDigits = 1;
    for (; nValue >= 10; nValue /= 10) {
        ++nDigits;
    }
    return nDigits;
}

// The longest pieces of the texts, so that each text is allocated once. The
// longest date and room line come from Descriptions.h. The count takes the
// digits of the most rooms a house can hold, one more than the limit.
constexpr std::size_t kCountWidth = DecimalDigits(kMaxRooms + 1);
// "The house was founded on <date> and consists of <count> rooms: \n"
constexpr std::size_t kTextHeadSize = 25 + kDateTextSize + 17 + kCountWidth + 9;
// "   <room line>\n"
constexpr std::size_t kTextRoomSize = 3 + kRoomLineSize + 1;
// "DEBUG info for 'CHouse'\n", "  m_dtDateOfFoundation=<date>\n",
// "   m_nCount=<count>\n", "  m_vecSet=\n"
constexpr std::size_t kDumpHeadSize =
    24 + (23 + kDateTextSize + 1) + (12 + kCountWidth + 1) + 12;
// "        <room line>\n"
constexpr std::size_t kDumpRoomSize = 8 + kRoomLineSize + 1;

// Runs an action when it goes out of scope, however the scope is left.
template <class Action>
class CAtScopeExit {
  public:
    explicit CAtScopeExit(Action action) : m_action(action) {}
    ~CAtScopeExit() { m_action(); }
    CAtScopeExit(const CAtScopeExit&) = delete;
    CAtScopeExit& operator=(const CAtScopeExit&) = delete;

  private:
    Action m_action;
};

// Guards g_osForEachDo. Every append and every read of it takes this lock,
// so each room text in it is whole. A std::mutex is constant-initialised,
// so the lock is ready before any static constructor runs.
std::mutex g_mtxForEachDo;

// Makes a collector that raises on a failed write, so that a failed append
// is seen. The collector receives only unformatted writes of finished texts,
// which no locale touches. It gets the classic locale all the same. So a
// collector made again by ClearRoomTexts is made as the first one was,
// whatever the program's global locale is by then.
std::ostringstream MakeCollector() {
    std::ostringstream os;
    os.exceptions(std::ios_base::badbit);
    os.imbue(std::locale::classic());
    return os;
}

// Clears a state that was set outside the library. The collector is
// public, so a failed write of the program's own, or setstate, may have set
// it. The state says nothing of what the collector holds, which is
// everything before its write position. Clearing the state, under the lock,
// lets the next append and read go on from there. Nothing here allocates or
// raises.
void ClearCollectorState() {
    if (!g_osForEachDo.good()) {
        g_osForEachDo.clear();
    }
}

// Writes a text into the collector. A string stream's write fails only when
// its buffer cannot grow. libstdc++ passes the allocation's std::bad_alloc
// on. libc++'s buffer swallows it, and its stream raises
// std::ios_base::failure. Either way, std::bad_alloc leaves here.
void WriteToCollector(const std::string& strText) {
    try {
        WriteText(g_osForEachDo, strText);
    } catch (const std::ios_base::failure&) {
        throw std::bad_alloc();
    }
}

}  // namespace

// The collector of room texts. init_priority gives the order of
// construction that House.h states. What it has collected ends at its write
// position.
std::ostringstream g_osForEachDo __attribute__((init_priority(101))) =
    MakeCollector();

void AppendRoomText(CRoom* pRoom) {
    assert(pRoom != nullptr && "AppendRoomText is given no room");
    // The text is built before the lock is taken: the lock guards the
    // collector alone.
    const std::string strText = pRoom->ToString();
    const std::lock_guard<std::mutex> lock(g_mtxForEachDo);
    ClearCollectorState();
    const std::streampos posKept = g_osForEachDo.tellp();
    try {
        WriteToCollector(strText);
    } catch (...) {
        // A failed allocation may have left part of the text behind. Step
        // back over it: the write position marks the end of what was
        // collected, and the next append writes over the rest. Nothing here
        // allocates, so this holds also while memory stays short.
        g_osForEachDo.clear();
        g_osForEachDo.seekp(posKept);
        throw;
    }
}

void ClearRoomTexts() {
    // The emptied collector is swapped out under the lock and destroyed
    // after it, with the memory it held.
    std::ostringstream osEmptied = MakeCollector();
    const std::lock_guard<std::mutex> lock(g_mtxForEachDo);
    g_osForEachDo.swap(osEmptied);
}

CHouse::CHouse(const CDate& dtDateOfFoundation) : m_itCurrent(m_vecSet.end()) {
    // The date member is left out of the initialiser list on purpose.
    // CDate's default constructor, the current-time one, builds it first and
    // reads the clock. The body then copy-assigns the given date, which
    // CDate's assignment stores unchecked, valid or not. The house's design
    // fixes this order: a new house reads the clock, and bench/README.md
    // counts that read among the work the behaviour needs. A failed clock
    // read does no harm, since the assignment replaces its zeros
    // (tests/clock holds it). cppcheck asks for the initialiser list, which
    // would drop the read.
    // cppcheck-suppress useInitializationList
    m_dtDateOfFoundation = dtDateOfFoundation;
}

CHouse::CHouse(const CHouse& other)
    : CBasicClass(other),
      m_dtDateOfFoundation(other.m_dtDateOfFoundation),
      m_vecSet(other.m_vecSet),
      m_itCurrent(m_vecSet.end()) {}

CHouse::CHouse(CHouse&& other) noexcept
    : CBasicClass(other),
      m_dtDateOfFoundation(other.m_dtDateOfFoundation),
      m_vecSet(std::move(other.m_vecSet)),
      m_itCurrent(m_vecSet.end()) {
    assert(other.m_nTraversals == 0 && "a house is moved during its traversal");
    other.m_vecSet.clear();
    other.m_itCurrent = other.m_vecSet.end();
}

CHouse::~CHouse() {
    // The walk would go on with the destroyed list and cursor.
    assert(m_nTraversals == 0 && "a house is destroyed during its traversal");
}

// Writes the date's and the rooms' descriptions straight into the house's
// own text, with no string of their own.
std::string CHouse::ToString() const {
    const std::size_t nSize = kTextHeadSize + kTextRoomSize * m_vecSet.size();
    return DescribeIfValid(*this, nSize, [this](CTextWriter& writer) {
        writer.Literal("The house was founded on ");
        WriteDateDescription(writer, m_dtDateOfFoundation);
        writer.Literal(" and consists of ")
            .Number(m_vecSet.size())
            .Literal(" rooms: ")
            .EndLine();
        for (const CRoom& room : m_vecSet) {
            writer.Literal("   ");
            WriteRoomDescription(writer, room);
            writer.EndLine();
        }
    });
}

std::string CHouse::DebugInfo() const {
    const std::size_t nSize = kDumpHeadSize + kDumpRoomSize * m_vecSet.size();
    return BuildDump(kClassName, nSize, [this](CTextWriter& writer) {
        writer.Literal("  m_dtDateOfFoundation=");
        WriteDateDescription(writer, m_dtDateOfFoundation);
        writer.EndLine()
            .Literal("   m_nCount=")
            .Number(m_vecSet.size())
            .EndLine()
            .Literal("  m_vecSet=")
            .EndLine();
        for (const CRoom& room : m_vecSet) {
            writer.Literal("        ");
            WriteRoomDescription(writer, room);
            writer.EndLine();
        }
    });
}

std::string CHouse::ClassName() const { return kClassName; }

bool CHouse::Assign(const CBasicClass* pOther) {
    return CheckedAssign(*this, pOther);
}

bool CHouse::IsEqual(const CBasicClass* pOther) const {
    return CheckedIsEqual(*this, pOther);
}

bool CHouse::IsValid() const {
    return m_dtDateOfFoundation.IsValid() &&
           std::all_of(m_vecSet.begin(), m_vecSet.end(),
                       [](const CRoom& room) { return room.IsValid(); });
}

CHouse& CHouse::operator=(const CHouse& other) {
    if (this == &other) {
        return *this;
    }
    // A traversal walks with the cursor, which the assignment moves to the
    // end of a list that it changes: the walk would go on from there.
    assert(m_nTraversals == 0 && "a house is assigned to during its traversal");
    // The rooms that this house lacks are copied before anything changes,
    // so a failed allocation leaves the house as it was.
    std::list<CRoom> lstMissing;
    if (other.m_vecSet.size() > m_vecSet.size()) {
        lstMissing.assign(
            std::next(other.m_vecSet.begin(),
                      static_cast<std::ptrdiff_t>(m_vecSet.size())),
            other.m_vecSet.end());
    }
    m_dtDateOfFoundation = other.m_dtDateOfFoundation;
    auto itMine = m_vecSet.begin();
    for (auto itTheirs = other.m_vecSet.begin();
         itMine != m_vecSet.end() && itTheirs != other.m_vecSet.end();
         ++itMine, ++itTheirs) {
        *itMine = *itTheirs;
    }
    m_vecSet.erase(itMine, m_vecSet.end());
    m_vecSet.splice(m_vecSet.end(), lstMissing);
    m_itCurrent = m_vecSet.end();
    return *this;
}

CHouse& CHouse::operator=(CHouse&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    assert(m_nTraversals == 0 && "a house is assigned to during its traversal");
    assert(other.m_nTraversals == 0 && "a house is moved during its traversal");
    m_dtDateOfFoundation = other.m_dtDateOfFoundation;
    m_vecSet = std::move(other.m_vecSet);
    m_itCurrent = m_vecSet.end();
    other.m_vecSet.clear();
    other.m_itCurrent = other.m_vecSet.end();
    return *this;
}

bool CHouse::operator==(const CHouse& other) const {
    if (!(m_dtDateOfFoundation == other.m_dtDateOfFoundation)) {
        return false;
    }
    return std::all_of(
        other.m_vecSet.begin(), other.m_vecSet.end(), [this](const CRoom& r) {
            return std::find(m_vecSet.begin(), m_vecSet.end(), r) !=
                   m_vecSet.end();
        });
}

bool CHouse::Insert(const CRoom& room) {
    if (!room.IsValid()) {
        return false;
    }
    if (m_vecSet.size() > kMaxRooms) {
        throw CException("CHouse::Insert: out of memory", this);
    }
    if (Find(room)) {
        return false;
    }
    m_vecSet.push_back(room);
    return true;
}

bool CHouse::Find(const CRoom& room) {
    const auto itFound = std::find(m_vecSet.begin(), m_vecSet.end(), room);
    if (itFound == m_vecSet.end()) {
        return false;
    }
    m_itCurrent = itFound;
    return true;
}

void CHouse::ForEachDo(void (*pFunction)(CRoom*)) {
    house::detail::AssertFunctionNotNull(pFunction);
    house::detail::ForEachRoom(*this, pFunction);
}

// The walk, a friend of CHouse's. It is a class, not the function
// ForEachRoom itself: a friend declaration in the header would name the
// function without the DLL's import mark on Windows.
class house::detail::CHouseWalk {
  public:
    static void Run(CHouse& house, CFunctionRef<void(CRoom*)> function) {
        // However the walk ends, also by an exception from function, the
        // cursor goes back to where it stood. The walk then no longer counts
        // as running.
        const auto itSaved = house.m_itCurrent;
        ++house.m_nTraversals;
        const CAtScopeExit restore([&house, itSaved] {
            house.m_itCurrent = itSaved;
            --house.m_nTraversals;
        });
        // The cursor itself is the walk's position, so what function does to
        // the cursor steers the walk; the end is tested anew each time.
        for (house.m_itCurrent = house.m_vecSet.begin();
             house.m_itCurrent != house.m_vecSet.end(); ++house.m_itCurrent) {
            function(&*house.m_itCurrent);
        }
    }
};

void house::detail::ForEachRoom(CHouse& house,
                                CFunctionRef<void(CRoom*)> function) {
    CHouseWalk::Run(house, function);
}

std::string CHouse::ForEachDoToString() {
    ForEachDo(AppendRoomText);
    const std::lock_guard<std::mutex> lock(g_mtxForEachDo);
    ClearCollectorState();
    // Only what stands before the write position was collected: a failed
    // append may have left a piece of its text behind it.
    std::string strCollected = g_osForEachDo.str();
    strCollected.resize(static_cast<std::size_t>(g_osForEachDo.tellp()));
    return strCollected;
}
