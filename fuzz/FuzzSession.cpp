/*
 * Decodes fuzz bytes into operations, runs each on real library objects and on a model beside
 * them, and stops through Expect at the first difference. The constructor gives both sides the
 * same start state, Run reads operation after operation, and CheckAll compares everything at the
 * end. Callbacks of a traversal come back through OnVisit, which reads further bytes and may start
 * nested work, with m_vecWalks as the stack of running walks. The order in which bytes are read is
 * the input format, so moving a read changes what stored inputs mean.
 */
#include "FuzzSession.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <utility>

#include "Expect.h"

// The session empties the collector (ClearRoomTexts) before each input. Inputs
// then do not depend on one another, and the collector does not grow over
// millions of runs. The harness runs on one thread.

namespace {

// Bounds that keep every input quick:
// - callbacks stop acting after this many actions in one traversal, so every
//   walk ends;
// - traversals nest this deep at most;
// - the collector is read this often at most;
// - an input runs this many operations at most.
constexpr std::size_t kMaxCallbackActions = 24;
// Compared with the number of running walks before a nested one starts, so it allows the outermost
// walk and two inside it.
constexpr std::size_t kMaxDepth = 3;
// ForEachDoToString returns the whole collector, which grows with each collection, so the cost of
// comparing it grows too. Past this bound Collect touches neither side.
constexpr std::size_t kMaxCollections = 48;
// Counts the operations that Run starts. What callbacks do inside a traversal is bounded by
// kMaxCallbackActions instead.
constexpr std::size_t kMaxOperations = 512;

// An operation's code is its byte modulo 17. That leaves byte 255 over: it
// would name SetRoom a sixteenth time. It opens the operations added since the
// first corpus, so every input made before them keeps its meaning.
constexpr std::uint8_t kAddedOperations = 255;
// Byte 20 gives 20 % 17 = 3, SetError, and 16 falls to the switch's default. Another modulus would
// give most stored bytes a new meaning, which is why later operations sit behind kAddedOperations.
constexpr std::size_t kOperations = 17;

// A plain function pointer carries no context, so Visit finds its session here. Run sets it and
// the destructor of any session clears it, so sessions must not overlap.
CFuzzSession* g_pActive = nullptr;

// Years around the leap-year rule and the ends of the range.
constexpr std::array<std::uint32_t, 14> kYears = {
    0U,    1U,    4U,    33U,   100U,  400U,        1900U,
    1978U, 2000U, 2001U, 2004U, 2100U, 4294967292U, 4294967295U};

}  // namespace

// The model looks up live objects through this callback. It captures the session's address, so the
// session must stay where it was built.
CFuzzSession::CFuzzSession(CByteReader& reader)
    : m_reader(reader), m_model([this](const SRef& ref) -> const CBasicClass& {
          return ObjectAt(ref);
      }) {
    ClearRoomTexts();

    // Reserved once, so the objects never move. Error objects and the model
    // refer to them by address.
    m_vecDates.reserve(kDates);
    // Both sides get the same values by separate calls, and a start value changed on one side only
    // fails the first check. Date 1 is a leap day that exists because 2000 is divisible by 400.
    m_vecDates.emplace_back(27, 12, 1978, 0, 0, 0);
    m_vecDates.emplace_back(29, 2, 2000, 23, 59, 59);
    m_model.SetDate(0, {27, 12, 1978, 0, 0, 0});
    m_model.SetDate(1, {29, 2, 2000, 23, 59, 59});

    m_vecRooms.reserve(kRooms);
    m_vecRooms.emplace_back(10, 20);
    m_vecRooms.emplace_back(11, 21);
    // Number 0 lies below the valid range, so an invalid room is at hand before any input byte
    // sets one. Office 1 does the same with counter 0.
    m_vecRooms.emplace_back(0, 5);
    m_model.SetRoom(0, {10, 20});
    m_model.SetRoom(1, {11, 21});
    m_model.SetRoom(2, {0, 5});

    m_vecOffices.reserve(kOffices);
    m_vecOffices.emplace_back(10, 20, 1);
    m_vecOffices.emplace_back(12, 22, 0);
    m_model.SetCashOffice(0, {{10, 20}, 1});
    m_model.SetCashOffice(1, {{12, 22}, 0});

    m_vecHouses.reserve(kHouses);
    // Dates are handed out in turn: house 0 gets date 0, house 1 gets date 1, and the count starts
    // again after kDates houses.
    for (std::size_t nHouse = 0; nHouse < kHouses; ++nHouse) {
        const std::size_t nDate = nHouse % kDates;
        m_vecHouses.emplace_back(m_vecDates[nDate]);
        m_model.NewHouse(nHouse, nDate);
    }

    m_vecErrors.reserve(kErrors);
    m_vecErrors.emplace_back(CSessionModel::kRaisedMessage,
                             &m_vecHouses.front());
    m_vecErrors.emplace_back("", nullptr);
    // The explicit length 10 covers three letters, the zero byte and six letters. Without it the
    // string would end at "own". The source is null for now, because the object's own address is
    // known only once it stands in the vector.
    m_vecErrors.emplace_back(std::string("own\0source", 10), nullptr);
    m_vecErrors[2] =
        CException(std::string("own\0source", 10), &m_vecErrors[2]);
    // The model is given the very addresses that the library objects hold, since CheckFields
    // compares an error's source as a pointer.
    m_model.SetError(0, CSessionModel::kRaisedMessage, &m_vecHouses.front());
    m_model.SetError(1, "", nullptr);
    m_model.SetError(2, std::string("own\0source", 10), &m_vecErrors[2]);
}

// Leaves no pointer to a destroyed session behind for Visit to follow.
CFuzzSession::~CFuzzSession() { g_pActive = nullptr; }

// The end of input is tested only between operations. One that runs dry halfway finishes on zeros.
// CheckAll runs for an empty input too, and then tests the start state.
void CFuzzSession::Run() {
    g_pActive = this;
    while (!m_reader.AtEnd() && m_nOperations < kMaxOperations) {
        ++m_nOperations;
        RunOperation();
    }
    CheckAll();
}

// The first byte picks the operation, and the operation reads its own operands after it. Byte 24
// gives 24 % 17 = 7, a traversal. The test for 255 must come before the modulo, which would turn
// it into 0.
void CFuzzSession::RunOperation() {
    const std::uint8_t nCode = m_reader.Byte();
    if (nCode == kAddedOperations) {
        RunAddedOperation();
        return;
    }
    switch (nCode % kOperations) {
        case 0:
            SetRoom();
            break;
        case 1:
            SetCashOffice();
            break;
        case 2:
            SetDate();
            break;
        case 3:
            SetError();
            break;
        case 4:
            NewHouse();
            break;
        case 5: {
            // The house is read in a statement of its own. C++ leaves the order of evaluating call
            // arguments open, so two reads inside one call could swap their bytes between
            // compilers.
            const std::size_t nHouse = m_reader.Below(kHouses);
            Insert(nHouse, ReadRoomLike());
            break;
        }
        case 6: {
            const std::size_t nHouse = m_reader.Below(kHouses);
            Find(nHouse, ReadRoomLike());
            break;
        }
        case 7:
            // Only an outermost traversal resets the action count. Nested walks draw on the same
            // 24 actions, which bounds the whole tree of walks and not each walk alone.
            m_nCallbackActions = 0;
            Traverse(m_reader.Below(kHouses));
            break;
        case 8:
            Collect(m_reader.Below(kHouses));
            break;
        case 9:
            Append(ReadRoomLike());
            break;
        case 10:
            CopyAssign();
            break;
        case 11:
            CopyConstruct();
            break;
        case 12:
            AssignAcross();
            break;
        case 13:
            CompareAcross();
            break;
        case 14:
            CompareTyped();
            break;
        case 15:
            CheckSelf(ReadRef());
            break;
        default:
            CheckObject(ReadRef());
            break;
    }
}

// Takes a second byte to tell the added operations apart, so they leave the decoding of all other
// first bytes alone.
void CFuzzSession::RunAddedOperation() {
    switch (m_reader.Below(2)) {
        case 0: {
            const std::size_t nHouse = m_reader.Below(kHouses);
            const SWalkPlan plan = ReadWalkPlan();
            m_nCallbackActions = 0;
            // While this is set, walks started by callbacks read plans of their own and may throw.
            // The reset below is reached even then: the outermost walk has depth 0, no exception
            // can aim lower, and so Traverse lets no SWalkLeft out of it.
            m_bPlannedWalks = true;
            Traverse(nHouse, plan);
            m_bPlannedWalks = false;
            break;
        }
        default:
            ClearCollector();
            break;
    }
}

// --- Setting objects -------------------------------------------------------

void CFuzzSession::SetRoom() {
    const std::size_t nIndex = m_reader.Below(kRooms);
    const std::int32_t nNumber = ReadInt();
    const std::int32_t nArea = ReadInt();
    // Assigning in place keeps the room's address, so an error object that has this room as its
    // source now refers to the new values.
    m_vecRooms[nIndex] = CRoom(nNumber, nArea);
    m_model.SetRoom(nIndex, {nNumber, nArea});
    CheckObject({EKind::kRoom, nIndex});
}

void CFuzzSession::SetCashOffice() {
    const std::size_t nIndex = m_reader.Below(kOffices);
    const std::int32_t nNumber = ReadInt();
    const std::int32_t nArea = ReadInt();
    const std::int32_t nCounter = ReadInt();
    // All three values may be out of range, independently of one another, so a valid room part can
    // meet an invalid counter.
    m_vecOffices[nIndex] = CCashOffice(nNumber, nArea, nCounter);
    m_model.SetCashOffice(nIndex, {{nNumber, nArea}, nCounter});
    CheckObject({EKind::kCashOffice, nIndex});
}

void CFuzzSession::SetDate() {
    const std::size_t nIndex = m_reader.Below(kDates);
    DateModel date{};
    // The fields come in the order day, month, year, hour, minute, second. The index tells
    // ReadDateField which range to use, and the constructor call below relies on the same order.
    for (std::size_t nField = 0; nField < date.size(); ++nField) {
        date.at(nField) = ReadDateField(nField);
    }
    m_vecDates[nIndex] =
        CDate(date[0], date[1], date[2], date[3], date[4], date[5]);
    m_model.SetDate(nIndex, date);
    CheckObject({EKind::kDate, nIndex});
}

void CFuzzSession::SetError() {
    const std::size_t nIndex = m_reader.Below(kErrors);
    std::string strMessage = ReadMessage();
    // The source may be null, an object of any kind, or the very error object that is being set.
    const CBasicClass* const pSource = Pointer(ReadArgument());
    // The library object takes the message first, because the next line moves the string into the
    // model and leaves nothing dependable behind.
    m_vecErrors[nIndex] = CException(strMessage, pSource);
    m_model.SetError(nIndex, std::move(strMessage), pSource);
    CheckObject({EKind::kError, nIndex});
}

void CFuzzSession::NewHouse() {
    const std::size_t nHouse = m_reader.Below(kHouses);
    const std::size_t nDate = m_reader.Below(kDates);
    // The new house has no rooms. This is reached from RunOperation alone, where no walk is
    // running, so no traversal loses its rooms.
    m_vecHouses[nHouse] = CHouse(m_vecDates[nDate]);
    m_model.NewHouse(nHouse, nDate);
    CheckObject({EKind::kHouse, nHouse});
}

// --- The house's own operations --------------------------------------------

void CFuzzSession::Insert(std::size_t nHouse, const SRoomLike& roomLike) {
    // The model takes the insertion into account and foretells one of three outcomes: stored,
    // refused, or raised because the house is full.
    const CSessionModel::SInsertAnswer expected =
        m_model.Insert(nHouse, roomLike);
    // Only a CException counts as the expected failure. Any other exception passes through
    // uncaught here. A failed Expect aborts the process, so it cannot land in the handler.
    try {
        const bool bStored = m_vecHouses[nHouse].Insert(RoomLike(roomLike));
        Expect(!expected.bRaises, "Insert into a full house did not raise");
        Expect(bStored == expected.bStores, "Insert answered otherwise");
    } catch (const CException& error) {
        Expect(expected.bRaises, "Insert raised");
        CheckRaised(error, nHouse);
    }
}

// Runs inside the handler, while the raised object still lives. Its texts are compared with what
// the model derives from the house that raised it.
void CFuzzSession::CheckRaised(const CException& error, std::size_t nHouse) {
    ExpectText(error.ToString(), m_model.ExpectedRaisedText(nHouse),
               "the description of the error raised by Insert");
    ExpectText(error.DebugInfo(), m_model.ExpectedRaisedDump(nHouse),
               "the dump of the error raised by Insert");
    Expect(error.IsValid(), "the error raised by Insert is invalid");
    // An odd byte keeps a copy of the error in one of the slots, where later operations copy,
    // compare and check it after the raised object is gone. An input that has ended gives 0 and
    // keeps nothing.
    if (m_reader.Byte() % 2 == 1) {
        const std::size_t nIndex = m_reader.Below(kErrors);
        m_vecErrors[nIndex] = error;
        m_model.KeepRaised(nIndex, nHouse);
    }
}

// Compares the answer alone. If a search inside a callback disturbed the running walk, OnVisit's
// cursor checks would show it at the next visit.
void CFuzzSession::Find(std::size_t nHouse, const SRoomLike& roomLike) {
    const bool bExpected = m_model.Find(nHouse, roomLike);
    const bool bFound = m_vecHouses[nHouse].Find(RoomLike(roomLike));
    Expect(bFound == bExpected, "Find answered otherwise");
}

// Operation 7's traversal, or one nested in a running walk. Outside a planned
// walk it is the function pointer's walk, which never throws. Inside a planned
// walk it reads its own plan.
void CFuzzSession::Traverse(std::size_t nHouse) {
    // Plan bytes are read only inside a planned walk, so operation 7 consumes the same bytes as
    // ever. A throw visit of 0 never comes due, because OnVisit raises the count to at least 1
    // before comparing.
    const SWalkPlan plan = m_bPlannedWalks
                               ? ReadWalkPlan()
                               : SWalkPlan{ECallable::kFunctionPointer, 0};
    Traverse(nHouse, plan);
}

void CFuzzSession::Traverse(std::size_t nHouse, const SWalkPlan& plan) {
    // Starting a walk hands back the house's earlier cursor. Putting it back at the end lets an
    // outer walk of the same house go on from its own room.
    const std::size_t nSaved = m_model.StartTraversal(nHouse);
    // Taken before the push, so it is this walk's index in m_vecWalks: 0 for the outermost, 1 for
    // the walk inside it.
    const std::size_t nDepth = m_vecWalks.size();
    m_vecWalks.push_back({nHouse, plan.nThrowAt, 0});
    try {
        Walk(m_vecHouses[nHouse], plan.eCallable);
    } catch (const SWalkLeft& left) {
        // Every walk that the exception leaves puts its cursor back.
        m_vecWalks.pop_back();
        m_model.EndTraversal(nHouse, nSaved);
        // A smaller target depth means that an outer walk is to end as well, so the same exception
        // travels on. With target 1, walk 2 rethrows and walk 1 stops it.
        if (left.nDepth < nDepth) {
            throw;
        }
        // The serial number shows that the exception arriving here is the latest one thrown, and
        // the depth shows that it stops at the walk it was aimed at.
        Expect(left.nDepth == nDepth && left.nSerial == m_nThrows,
               "a traversal left by another exception than its callback's");
        // Cleared only by the walk that stops the exception. Until then, any further visit or
        // normal return counts as a failure. Afterwards the callback around this walk continues as
        // usual.
        m_bLeaving = false;
        return;
    }
    // ForEachDo came back normally. If a throw is still under way, the library swallowed it.
    Expect(!m_bLeaving, "a traversal returned after its callback threw");
    m_vecWalks.pop_back();
    // Must be asked before EndTraversal, which replaces the cursor with the saved one.
    Expect(m_model.CursorAtEnd(nHouse),
           "the traversal ended before the last room");
    m_model.EndTraversal(nHouse, nSaved);
}

// Each callable forwards to OnVisit, so every walk is checked the same way.
// They differ in what ForEachDo is handed, and how.
void CFuzzSession::Walk(CHouse& house, ECallable eCallable) {
    switch (eCallable) {
        case ECallable::kFunctionPointer:
            house.ForEachDo(Visit);
            break;
        case ECallable::kRoomLambda: {
            // This callable takes a reference and is passed as a named const object. OnVisit
            // receives the room's address, so its test for the stored room works here as well.
            const auto visit = [this](CRoom& room) { OnVisit(&room); };
            house.ForEachDo(visit);
            break;
        }
        case ECallable::kPointerLambda:
            house.ForEachDo([this](CRoom* pRoom) { OnVisit(pRoom); });
            break;
        case ECallable::kFunctionObject: {
            // The walk's own count of visits shows that ForEachDo called this
            // object and no copy of it, also when the walk is left.
            CVisitor visitor(*this);
            try {
                house.ForEachDo(visitor);
            } catch (const SWalkLeft&) {
                // The innermost entry still belongs to this walk: nested walks have popped theirs,
                // and Traverse pops this one only after Walk is left.
                Expect(visitor.Calls() == m_vecWalks.back().nVisits,
                       "the function object missed calls before the throw");
                throw;
            }
            Expect(visitor.Calls() == m_vecWalks.back().nVisits,
                   "the function object missed calls");
            break;
        }
    }
}

void CFuzzSession::CVisitor::operator()(CRoom* pRoom) {
    // Counted before the call, because OnVisit may throw. Counting afterwards would lose the last
    // visit and break the comparison in Walk.
    ++m_nCalls;
    m_session.OnVisit(pRoom);
}

// The callback throws at its walk's planned visit. It leaves that walk and,
// as the input chooses, some of the walks around it.
void CFuzzSession::ThrowIfDue() {
    const SWalk& walk = m_vecWalks.back();
    // A throw visit of 3 comes due at the third room. In a house with two rooms it never does, and
    // the walk ends normally.
    if (walk.nVisits != walk.nThrowAt) {
        return;
    }
    const std::size_t nDepth = m_vecWalks.size() - 1;
    // Picks how many surrounding walks end too, from none to all. With three walks nDepth is 2,
    // and a choice of 1 aims at depth 1: walks 2 and 1 end, walk 0 goes on.
    const std::size_t nAlsoLeft = m_reader.Below(nDepth + 1);
    // Raised before the throw, so that Traverse can compare the exception's number with the
    // current count.
    ++m_nThrows;
    m_bLeaving = true;
    throw SWalkLeft{nDepth - nAlsoLeft, m_nThrows};
}

// Works only after Run has set g_pActive, since nothing here tests for null.
void CFuzzSession::Visit(CRoom* pRoom) { g_pActive->OnVisit(pRoom); }

// Each visit has a fixed order: check the room against the model, count the visit, throw if
// planned, perhaps act, then move the model's cursor. The checks come first because the action may
// change the room or the house.
void CFuzzSession::OnVisit(CRoom* pRoom) {
    Expect(!m_vecWalks.empty(), "a callback outside any traversal");
    Expect(!m_bLeaving, "a traversal went on after its callback threw");
    // The innermost walk is the one calling back, so its house is the one whose cursor counts.
    const std::size_t nHouse = m_vecWalks.back().nHouse;
    Expect(m_model.CursorOnRoom(nHouse),
           "the traversal went past the last room");
    ExpectText(pRoom->DebugInfo(), m_model.ExpectedVisitedDump(nHouse),
               "the room handed to the callback");
    // The room handed over is the stored one at the cursor, not a copy.
    // Reading the range here also shows that it leaves the walk alone.
    CheckRooms(nHouse);
    const auto itVisited = std::next(
        m_vecHouses[nHouse].Rooms().begin(),
        static_cast<std::ptrdiff_t>(m_model.ModelOfHouse(nHouse).nCursor));
    // Compares addresses. An equal copy would pass the dump check above but fail here.
    Expect(&*itVisited == pRoom, "the callback was handed another room");
    ++m_vecWalks.back().nVisits;
    // A planned throw comes before the action, so no action byte is read for that visit. The
    // model's cursor is not advanced either, and Traverse restores it.
    ThrowIfDue();

    // Insertions can lengthen the walk they happen in, so the budget is what makes it end. Once it
    // is spent, visits still run all the checks but no longer act.
    if (m_nCallbackActions < kMaxCallbackActions) {
        ++m_nCallbackActions;
        switch (m_reader.Below(10)) {
            case 0:
                ExpectText(pRoom->ToString(),
                           m_model.ExpectedVisitedText(nHouse),
                           "the description of the visited room");
                break;
            case 1:
                Find(nHouse, ReadRoomLike());
                break;
            case 2:
                Insert(nHouse, ReadRoomLike());
                break;
            case 3: {
                // Overwrites the stored room through the pointer. ReadInt also gives values
                // outside 1 to 100, so a house can come to hold invalid rooms or two equal ones.
                const std::int32_t nNumber = ReadInt();
                const std::int32_t nArea = ReadInt();
                *pRoom = CRoom(nNumber, nArea);
                m_model.SetVisited(nHouse, {nNumber, nArea});
                break;
            }
            case 4: {
                const SRoomLike roomLike = ReadRoomLike();
                // The argument is one of the session's own rooms or offices, never null and never
                // the visited room. Those are the two cases that CheckSelf expects to be refused.
                Expect(pRoom->Assign(&RoomLike(roomLike)),
                       "the visited room refused Assign");
                m_model.AssignVisited(nHouse, roomLike);
                break;
            }
            case 5: {
                const SRoomLike roomLike = ReadRoomLike();
                Expect(pRoom->IsEqual(&RoomLike(roomLike)) ==
                           m_model.ExpectedVisitedEqual(nHouse, roomLike),
                       "IsEqual of the visited room answered otherwise");
                break;
            }
            case 6:
                AppendRoomText(pRoom);
                m_model.CollectVisited(nHouse);
                break;
            case 7:
                Collect(nHouse);
                break;
            case 8:
                // At the depth limit the action does nothing, yet it has used up one of the
                // budget.
                if (m_vecWalks.size() < kMaxDepth) {
                    Traverse(nHouse);
                }
                break;
            default:
                VisitOtherHouse(nHouse);
                break;
        }
    }
    // The cursor moves last, because the expected values used by the actions above refer to the
    // room it stands on.
    m_model.NextRoom(nHouse);
}

// What a callback may do to another house: insert, find, traverse it, or make
// it a copy of the house being walked. It never assigns to a house whose walk
// is running.
void CFuzzSession::VisitOtherHouse(std::size_t nHouse) {
    // The choice may fall on the walked house itself. Inserting, finding and traversing are then
    // tried on it, while the copy is held back by IsTraversed.
    const std::size_t nOther = m_reader.Below(kHouses);
    switch (m_reader.Below(4)) {
        case 0:
            Insert(nOther, ReadRoomLike());
            break;
        case 1:
            Find(nOther, ReadRoomLike());
            break;
        case 2:
            if (m_vecWalks.size() < kMaxDepth) {
                Traverse(nOther);
            }
            break;
        default:
            // Assignment would replace the rooms that a running ForEachDo still steps through.
            if (!IsTraversed(nOther)) {
                m_vecHouses[nOther] = m_vecHouses[nHouse];
                m_model.CopyModel({EKind::kHouse, nOther},
                                  {EKind::kHouse, nHouse});
            }
            break;
    }
}

void CFuzzSession::Collect(std::size_t nHouse) {
    if (m_nCollections >= kMaxCollections) {
        return;
    }
    ++m_nCollections;
    m_model.Collect(nHouse);
    // Both sides return everything collected since the last clearing, not only this house's rooms,
    // so one wrong text shows up in every later comparison.
    ExpectText(m_vecHouses[nHouse].ForEachDoToString(), m_model.Collected(),
               "ForEachDoToString");
}

void CFuzzSession::Append(const SRoomLike& roomLike) {
    // Nothing is compared here. A wrong text is found by the next Collect or, at the latest, by
    // CheckAll.
    AppendRoomText(&RoomLike(roomLike));
    m_model.Append(roomLike);
}

void CFuzzSession::ClearCollector() {
    ClearRoomTexts();
    m_model.ClearCollected();
    // A house without rooms adds nothing: it shows the emptied collector.
    CHouse empty(m_vecDates[0]);
    ExpectText(empty.ForEachDoToString(), m_model.Collected(),
               "the collector after ClearRoomTexts");
}

// --- Copies and comparisons ------------------------------------------------

namespace {

// Copy assignment, typed: target = source, which may be the same object.
template <class T>
void AssignTyped(std::vector<T>& vecObjects, std::size_t nTarget,
                 std::size_t nSource) {
    T& target = vecObjects[nTarget];
    const T& source = vecObjects[nSource];
    // Uses the class's own assignment operator on the concrete type, unlike AssignAcross, which
    // goes through Assign of the base class.
    target = source;
}

// Copy construction: the copy has the original's texts and equals it both
// ways. Then another object is assigned from the copy.
template <class T>
void CopyTyped(std::vector<T>& vecObjects, std::size_t nSource,
               std::size_t nTarget, const std::string& strText,
               const std::string& strDump) {
    const T copy(vecObjects[nSource]);
    ExpectText(copy.ToString(), strText, "the description of a copy");
    ExpectText(copy.DebugInfo(), strDump, "the dump of a copy");
    // Asked in both directions, so an operator that treats its two sides differently is noticed.
    Expect(copy == vecObjects[nSource] && vecObjects[nSource] == copy,
           "a copy differs from its original");
    Expect(!(copy != vecObjects[nSource]) && !(vecObjects[nSource] != copy),
           "!= of a copy and its original");
    Expect(copy.IsEqual(&vecObjects[nSource]) &&
               vecObjects[nSource].IsEqual(&copy),
           "IsEqual of a copy and its original");
    vecObjects[nTarget] = copy;
}

}  // namespace

// Hands the action the vector of the concrete type, so a generic lambda is compiled once per kind
// and uses that type's own operators. A new kind needs a case here, in ObjectAt and in
// CheckFields, and a higher bound wherever a kind is read.
template <class Action>
void CFuzzSession::ForKind(EKind eKind, const Action& action) {
    switch (eKind) {
        case EKind::kHouse:
            action(m_vecHouses);
            break;
        case EKind::kRoom:
            action(m_vecRooms);
            break;
        case EKind::kCashOffice:
            action(m_vecOffices);
            break;
        case EKind::kDate:
            action(m_vecDates);
            break;
        case EKind::kError:
            action(m_vecErrors);
            break;
    }
}

void CFuzzSession::CopyAssign() {
    // The cast relies on the kinds being numbered 0 to 4 without gaps.
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    std::size_t nTarget = m_reader.Below(Count(eKind));
    std::size_t nSource = m_reader.Below(Count(eKind));
    // Both indices are read before this choice, so each variant takes the same bytes: as read, the
    // other way round, or an object assigned to itself. The last would be rare if left to two
    // equal indices.
    switch (m_reader.Below(3)) {
        case 0:
            break;
        case 1:
            std::swap(nTarget, nSource);
            break;
        default:
            nSource = nTarget;
            break;
    }
    ForKind(eKind, [nTarget, nSource](auto& vecObjects) {
        AssignTyped(vecObjects, nTarget, nSource);
    });
    // Assigning an object to itself changes nothing, a house's cursor included.
    if (nTarget != nSource) {
        m_model.CopyModel({eKind, nTarget}, {eKind, nSource});
    }
    CheckObject({eKind, nTarget});
    // After the assignment both objects must be equal, so their hashes must agree. For houses and
    // error objects the call does nothing.
    CheckEqualHashes({eKind, nTarget}, {eKind, nSource});
}

void CFuzzSession::CopyConstruct() {
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    const std::size_t nSource = m_reader.Below(Count(eKind));
    const std::size_t nTarget = m_reader.Below(Count(eKind));
    const SRef source{eKind, nSource};
    const std::string strDump = m_model.ExpectedDump(source);
    // Error objects take their own path because a copy keeps the source pointer. If an error is
    // its own source, its copy points at the other object and not at itself, so the model needs
    // the copy's address to foretell the description.
    if (eKind == EKind::kError) {
        const CException copy(m_vecErrors[nSource]);
        ExpectText(copy.ToString(),
                   m_model.ExpectedErrorCopyText(nSource, &copy),
                   "the description of a copied error object");
        ExpectText(copy.DebugInfo(), strDump,
                   "the dump of a copied error object");
        Expect(copy == m_vecErrors[nSource] && m_vecErrors[nSource] == copy,
               "a copied error object differs from its original");
        m_vecErrors[nTarget] = copy;
    } else {
        const std::string strText = m_model.ExpectedText(source);
        // The expected texts were taken before this call, which may overwrite the source when both
        // indices are equal.
        ForKind(eKind, [&](auto& vecObjects) {
            CopyTyped(vecObjects, nSource, nTarget, strText, strDump);
        });
    }
    // The target is assigned from the copy, not from itself, even when it is
    // the copy's original. A house's cursor goes to the end.
    m_model.CopyModel({eKind, nTarget}, source);
    CheckObject({eKind, nTarget});
    CheckEqualHashes({eKind, nTarget}, source);
}

void CFuzzSession::AssignAcross() {
    const SRef target = ReadRef();
    const std::optional<SRef> argument = ReadArgument();
    // This both foretells the answer and updates the model's target, so no separate copy step
    // follows.
    const bool bCopies = m_model.Assign(target, argument);
    const bool bCopied = Object(target).Assign(Pointer(argument));
    Expect(bCopied == bCopies, "Assign answered otherwise");
    // Also needed after a refusal, where it shows that the target kept its old values.
    CheckObject(target);
}

void CFuzzSession::CompareAcross() {
    const SRef target = ReadRef();
    const std::optional<SRef> argument = ReadArgument();
    const bool bEqual = Object(target).IsEqual(Pointer(argument));
    Expect(bEqual == m_model.ExpectedIsEqual(target, argument),
           "IsEqual answered otherwise");
    if (bEqual) {
        // Dereferencing the argument relies on IsEqual answering false to null, the rule that
        // CheckSelf tests. A room and a cash office can meet here, and both hash by their room
        // part.
        CheckEqualHashes(target, *argument);
    }
}

void CFuzzSession::CompareTyped() {
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    const SRef first{eKind, m_reader.Below(Count(eKind))};
    const SRef second{eKind, m_reader.Below(Count(eKind))};
    bool bForth = false;
    bool bBack = false;
    bool bDiffersForth = false;
    bool bDiffersBack = false;
    // ForKind returns nothing, so the four answers leave the lambda through captured variables and
    // are judged outside, where the types no longer matter.
    ForKind(eKind, [&](const auto& vecObjects) {
        const auto& firstObject = vecObjects[first.nIndex];
        const auto& secondObject = vecObjects[second.nIndex];
        bForth = firstObject == secondObject;
        bBack = secondObject == firstObject;
        bDiffersForth = firstObject != secondObject;
        bDiffersBack = secondObject != firstObject;
    });
    // The equality operators compare an object with itself too.
    Expect(bForth == m_model.ExpectedEqual(first, second),
           "an equality operator answered otherwise");
    Expect(bBack == m_model.ExpectedEqual(second, first),
           "an equality operator answered otherwise, the other way");
    // Tests != in its own right, since a class may define it apart from ==.
    Expect(bDiffersForth == !bForth && bDiffersBack == !bBack,
           "!= is not the negation of ==");
    if (bForth) {
        CheckEqualHashes(first, second);
    }
}

// --- Checks ----------------------------------------------------------------

void CFuzzSession::CheckSelf(const SRef& ref) {
    CBasicClass& object = Object(ref);
    // Taken before the refused assignments, so that the later dump can show they changed nothing.
    const std::string strDump = object.DebugInfo();
    Expect(!object.Assign(&object), "Assign from the object itself");
    Expect(!object.Assign(nullptr), "Assign from null");
    // The expected answer comes from the model and is not simply taken to be true.
    Expect(object.IsEqual(&object) == m_model.ExpectedIsEqual(ref, ref),
           "IsEqual with the object itself");
    Expect(!object.IsEqual(nullptr), "IsEqual with null");
    ExpectText(object.DebugInfo(), strDump, "the dump after a refused Assign");
    CheckObject(ref);
}

// Asks through the base class, so the virtual functions of the real type answer, and then goes on
// to the typed accessors. Setters, copies and Assign end with this check of their target.
void CFuzzSession::CheckObject(const SRef& ref) {
    const CBasicClass& object = Object(ref);
    ExpectText(object.ClassName(), CSessionModel::ExpectedClassName(ref.eKind),
               "ClassName");
    Expect(object.IsValid() == m_model.ExpectedValid(ref),
           "IsValid answered otherwise");
    ExpectText(object.ToString(), m_model.ExpectedText(ref), "ToString");
    ExpectText(object.DebugInfo(), m_model.ExpectedDump(ref), "DebugInfo");
    CheckFields(ref);
}

namespace {

// Taking a CRoom reference lets a cash office in as well, and it is then hashed by its room part.
std::size_t HashOf(const CRoom& room) { return std::hash<CRoom>{}(room); }
std::size_t HashOf(const CDate& date) { return std::hash<CDate>{}(date); }

// The accessors give the stored values. The object hashes as an equal one
// made from the model's values does.
void CheckRoom(const CRoom& room, const SRoomModel& model) {
    Expect(room.NumberOfRoom() == model.nNumber && room.Area() == model.nArea,
           "the accessors of a room");
    // The second room is built afresh at another address, so a hash that used anything but the
    // stored values would differ.
    Expect(HashOf(room) == HashOf(CRoom(model.nNumber, model.nArea)),
           "the hash of a room");
}

void CheckDate(const CDate& date, const DateModel& model) {
    // Listed in DateModel's field order, so one array comparison covers all six accessors.
    const DateModel fields = {date.Day(),  date.Month(),  date.Year(),
                              date.Hour(), date.Minute(), date.Second()};
    Expect(fields == model, "the accessors of a date");
    Expect(HashOf(date) == HashOf(CDate(model[0], model[1], model[2], model[3],
                                        model[4], model[5])),
           "the hash of a date");
}

}  // namespace

void CFuzzSession::CheckFields(const SRef& ref) {
    const std::size_t nIndex = ref.nIndex;
    switch (ref.eKind) {
        case EKind::kHouse:
            CheckDate(m_vecHouses[nIndex].DateOfFoundation(),
                      m_model.ModelOfHouse(nIndex).date);
            CheckRooms(nIndex);
            break;
        case EKind::kRoom:
            CheckRoom(m_vecRooms[nIndex], m_model.ModelOfRoom(nIndex));
            break;
        case EKind::kCashOffice: {
            const CCashOffice& office = m_vecOffices[nIndex];
            const SCashOfficeModel& model = m_model.ModelOfCashOffice(nIndex);
            // The office is passed as its CRoom base, which leaves only the counter to compare
            // here.
            CheckRoom(office, model.room);
            Expect(office.NumberOfCounter() == model.nCounter,
                   "the counter of a cash office");
            break;
        }
        case EKind::kDate:
            CheckDate(m_vecDates[nIndex], m_model.ModelOfDate(nIndex));
            break;
        case EKind::kError: {
            const CException& error = m_vecErrors[nIndex];
            Expect(error.Error() == m_model.ExpectedMessage(nIndex),
                   "the message of an error object");
            // Compares the pointers themselves, so an equal object at another address does not
            // pass.
            Expect(error.Source() == m_model.ExpectedSource(nIndex),
                   "the source of an error object");
            break;
        }
    }
}

// The room count and the range of rooms, in list order.
void CFuzzSession::CheckRooms(std::size_t nHouse) {
    const CHouse& house = m_vecHouses[nHouse];
    const std::vector<SRoomModel>& vecModels =
        m_model.ModelOfHouse(nHouse).vecRooms;
    // Both length checks must come before the loop, which advances the model's iterator without
    // testing for its end.
    Expect(house.RoomCount() == vecModels.size(), "RoomCount");
    const CHouse::CRoomRange rooms = house.Rooms();
    Expect(static_cast<std::size_t>(
               std::distance(rooms.begin(), rooms.end())) == vecModels.size(),
           "the length of Rooms()");
    auto itModel = vecModels.begin();
    for (const CRoom& room : rooms) {
        CheckRoom(room, *itModel);
        ++itModel;
    }
}

// Equal objects give equal hashes. Only rooms and dates have one, and a cash
// office hashes as its room part.
void CFuzzSession::CheckEqualHashes(const SRef& first, const SRef& second) {
    const auto isRoomLike = [](EKind eKind) {
        return eKind == EKind::kRoom || eKind == EKind::kCashOffice;
    };
    if (isRoomLike(first.eKind) && isRoomLike(second.eKind)) {
        const CRoom& firstRoom =
            RoomLike({first.eKind == EKind::kCashOffice, first.nIndex});
        const CRoom& secondRoom =
            RoomLike({second.eKind == EKind::kCashOffice, second.nIndex});
        Expect(HashOf(firstRoom) == HashOf(secondRoom),
               "equal rooms hash differently");
    } else if (first.eKind == EKind::kDate && second.eKind == EKind::kDate) {
        Expect(HashOf(m_vecDates[first.nIndex]) ==
                   HashOf(m_vecDates[second.nIndex]),
               "equal dates hash differently");
    }
}

// Visits the untouched objects too, so an operation that altered something besides its target is
// found at the end of the input.
void CFuzzSession::CheckAll() {
    for (const EKind eKind : {EKind::kHouse, EKind::kRoom, EKind::kCashOffice,
                              EKind::kDate, EKind::kError}) {
        for (std::size_t nIndex = 0; nIndex < Count(eKind); ++nIndex) {
            CheckObject({eKind, nIndex});
        }
    }
    // A house without rooms adds nothing and returns the whole collector.
    CHouse empty(m_vecDates[0]);
    ExpectText(empty.ForEachDoToString(), m_model.Collected(),
               "the collector at the end");
}

// --- Reading the input -----------------------------------------------------

SRef CFuzzSession::ReadRef() {
    // The kind is read first because the bound of the index depends on it.
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    return {eKind, m_reader.Below(Count(eKind))};
}

std::optional<SRef> CFuzzSession::ReadArgument() {
    // Values 0 to 4 name a kind and 5 stands for no object, which Pointer turns into null. No
    // index byte is read in that case.
    const std::size_t nKind = m_reader.Below(6);
    if (nKind == 5) {
        return std::nullopt;
    }
    const auto eKind = static_cast<EKind>(nKind);
    return SRef{eKind, m_reader.Below(Count(eKind))};
}

// Any of the four callables, and the visit at which the callback throws. One
// time in eight it throws at none.
CFuzzSession::SWalkPlan CFuzzSession::ReadWalkPlan() {
    const auto eCallable = static_cast<ECallable>(m_reader.Below(4));
    // Gives 0 to 7, where 0 means no throw. A walk with fewer rooms than the chosen visit also
    // ends without one.
    return {eCallable, m_reader.Below(8)};
}

SRoomLike CFuzzSession::ReadRoomLike() {
    // One choice covers both vectors, rooms first: kRooms itself becomes office 0.
    const std::size_t nChoice = m_reader.Below(kRooms + kOffices);
    if (nChoice < kRooms) {
        return {false, nChoice};
    }
    return {true, nChoice - kRooms};
}

// Mostly values around the valid range 1 to 100, sometimes any 32-bit value.
std::int32_t CFuzzSession::ReadInt() {
    const std::uint8_t nByte = m_reader.Byte();
    // Bytes from 224 up, 32 of 256, take four more bytes for a full value. The rest map to -1 to
    // 102: byte 0 gives -1, byte 2 gives 1, byte 101 gives 100. An ended input therefore reads as
    // -1.
    if (nByte >= 0xE0) {
        return static_cast<std::int32_t>(m_reader.Word());
    }
    return static_cast<std::int32_t>(nByte % 104U) - 1;
}

// Mostly values around each field's range, sometimes any 32-bit value.
std::uint32_t CFuzzSession::ReadDateField(std::size_t nField) {
    const std::uint8_t nByte = m_reader.Byte();
    if (nByte >= 0xE0) {
        return m_reader.Word();
    }
    // The remainders reach just past each range: days 0 to 32, months 0 to 13, hours 0 to 25,
    // minutes and seconds 0 to 61. The year's span is 0, so the branch below must return before
    // the modulo would divide by it.
    constexpr std::array<std::uint32_t, 6> kSpans = {33, 14, 0, 26, 62, 62};
    if (nField == 2) {
        return kYears.at(nByte % kYears.size());
    }
    return nByte % kSpans.at(nField);
}

// Up to 39 bytes of any value, zero bytes included.
std::string CFuzzSession::ReadMessage() {
    const std::size_t nLength = m_reader.Below(40);
    std::string strMessage;
    // The length is fixed beforehand, so an input that ends midway fills the rest of the message
    // with zero bytes.
    for (std::size_t n = 0; n < nLength; ++n) {
        strMessage += static_cast<char>(m_reader.Byte());
    }
    return strMessage;
}

// --- The objects -----------------------------------------------------------

const CBasicClass& CFuzzSession::ObjectAt(const SRef& ref) const {
    // The index is not checked, so a reference must be made with the bound that Count gives for
    // its kind. Errors leave the switch and share the final return, which gives every path a
    // value.
    switch (ref.eKind) {
        case EKind::kHouse:
            return m_vecHouses[ref.nIndex];
        case EKind::kRoom:
            return m_vecRooms[ref.nIndex];
        case EKind::kCashOffice:
            return m_vecOffices[ref.nIndex];
        case EKind::kDate:
            return m_vecDates[ref.nIndex];
        case EKind::kError:
            break;
    }
    return m_vecErrors[ref.nIndex];
}

CBasicClass& CFuzzSession::Object(const SRef& ref) {
    // Every object of the session is modifiable. The const form holds the one
    // lookup.
    return const_cast<CBasicClass&>(std::as_const(*this).ObjectAt(ref));
}

// The address holds for the whole session because the vectors never reallocate, which is why
// SetError may store it as a source.
const CBasicClass* CFuzzSession::Pointer(const std::optional<SRef>& ref) {
    return ref.has_value() ? &Object(*ref) : nullptr;
}

// Returns a reference to the CRoom base, so the library gets the real cash office object and not a
// room cut out of it.
CRoom& CFuzzSession::RoomLike(const SRoomLike& roomLike) {
    if (roomLike.bCashOffice) {
        return m_vecOffices[roomLike.nIndex];
    }
    return m_vecRooms[roomLike.nIndex];
}

// Looks at all running walks and not just the innermost: with house 1 walked inside a walk of
// house 0, both count as traversed.
bool CFuzzSession::IsTraversed(std::size_t nHouse) const {
    return std::any_of(
        m_vecWalks.begin(), m_vecWalks.end(),
        [nHouse](const SWalk& walk) { return walk.nHouse == nHouse; });
}
