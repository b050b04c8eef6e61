/*
 * Predicts the library's answers from tables of plain values, one table for each class of object,
 * plus one string for the collector. A house's cursor is an index into its room list, and the
 * list's size stands for the end. A traversal is a fixed order of calls: StartTraversal, then the
 * visited-room methods and NextRoom while CursorOnRoom holds, then EndTraversal with the saved
 * position. Error texts take their own path, where ExpectedErrorText and ExpectedTextOf call each
 * other along the chain of sources. Indices go into the tables unchecked, so callers must keep
 * them below the counts in SessionRef.h.
 */
#include "SessionModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Expect.h"

#ifndef HOUSE_MAX_ROOMS
#error "the harness is built with the library's room limit (HOUSE_MAX_ROOMS)"
#endif

namespace {

// House.cpp falls back to a default limit when the macro is missing. The harness refuses to build
// instead, since a limit that differs from the library's would make Insert predict the wrong call
// to raise.
constexpr std::size_t kMaxRooms = HOUSE_MAX_ROOMS;

}  // namespace

// The tables get their final size here. The setters only overwrite entries and never add one.
CSessionModel::CSessionModel(ObjectLocator locateObject)
    : m_fnLocateObject(std::move(locateObject)),
      m_vecDateModels(kDates),
      m_vecRoomModels(kRooms),
      m_vecOfficeModels(kOffices),
      m_vecHouseModels(kHouses),
      m_vecErrorModels(kErrors) {}

// --- Setting objects -------------------------------------------------------

void CSessionModel::SetRoom(std::size_t nIndex, const SRoomModel& room) {
    m_vecRoomModels[nIndex] = room;
}

void CSessionModel::SetCashOffice(std::size_t nIndex,
                                  const SCashOfficeModel& office) {
    m_vecOfficeModels[nIndex] = office;
}

void CSessionModel::SetDate(std::size_t nIndex, const DateModel& date) {
    m_vecDateModels[nIndex] = date;
}

void CSessionModel::SetError(std::size_t nIndex, std::string strMessage,
                             const CBasicClass* pSource) {
    // The source is kept as an address and is not followed here. Its text is worked out anew
    // whenever the error's text is asked for.
    m_vecErrorModels[nIndex] = {std::move(strMessage), pSource};
}

void CSessionModel::NewHouse(std::size_t nHouse, std::size_t nDate) {
    m_vecHouseModels[nHouse] = {m_vecDateModels[nDate], {}, 0};
}

// --- The house's own operations --------------------------------------------

CSessionModel::SInsertAnswer CSessionModel::Insert(std::size_t nHouse,
                                                   const SRoomLike& roomLike) {
    // The tests follow the order of CHouse::Insert: validity, then the limit, then the search. So
    // an invalid room is refused without an error even by a full house, and a full house raises
    // even for a room that it already holds.
    SHouseModel& house = m_vecHouseModels[nHouse];
    const SRoomModel room = RoomLikeModel(roomLike);
    const bool bValid = RoomLikeValid(roomLike);
    // The comparison is "greater than", so a house holds one room more than the limit. With a
    // limit of 3, a house of 3 rooms still stores a fourth, and the next valid room raises.
    const bool bRaises = bValid && house.vecRooms.size() > kMaxRooms;
    const std::size_t nFound = FindRoom(house, room);
    const bool bStores = bValid && !bRaises && nFound == house.vecRooms.size();
    if (bStores) {
        house.vecRooms.push_back(room);
    } else if (bValid && !bRaises) {
        // The library's Insert looks for the room with Find, which moves the cursor to the match.
        // So a refused duplicate still moves the cursor.
        house.nCursor = nFound;
    }
    return {bRaises, bStores};
}

// Unlike Insert, this does not ask whether the room is valid. A miss leaves the cursor where it
// was.
bool CSessionModel::Find(std::size_t nHouse, const SRoomLike& roomLike) {
    SHouseModel& house = m_vecHouseModels[nHouse];
    const std::size_t nFound = FindRoom(house, RoomLikeModel(roomLike));
    const bool bFound = nFound < house.vecRooms.size();
    if (bFound) {
        house.nCursor = nFound;
    }
    return bFound;
}

std::string CSessionModel::ExpectedRaisedText(std::size_t nHouse) const {
    // A house refers to no further source, so its text follows the head directly, with no chain to
    // walk.
    return ErrorHead(kRaisedMessage) + HouseText(m_vecHouseModels[nHouse]);
}

std::string CSessionModel::ExpectedRaisedDump(std::size_t nHouse) const {
    return ErrorDump(kRaisedMessage,
                     &m_fnLocateObject({EKind::kHouse, nHouse}));
}

void CSessionModel::KeepRaised(std::size_t nError, std::size_t nHouse) {
    // The kept error points at the house itself, so its text later shows the house as it is then,
    // not as it was when Insert raised.
    m_vecErrorModels[nError] = {kRaisedMessage,
                                &m_fnLocateObject({EKind::kHouse, nHouse})};
}

// --- Traversals ------------------------------------------------------------

std::size_t CSessionModel::StartTraversal(std::size_t nHouse) {
    SHouseModel& house = m_vecHouseModels[nHouse];
    // The caller holds the saved position, not the model. So nested traversals of one house work
    // if they are ended in reverse order.
    const std::size_t nSaved = house.nCursor;
    house.nCursor = 0;
    return nSaved;
}

void CSessionModel::EndTraversal(std::size_t nHouse, std::size_t nSaved) {
    // The library puts the cursor back also when the callback throws, so this call is due on that
    // path too.
    m_vecHouseModels[nHouse].nCursor = nSaved;
}

bool CSessionModel::CursorAtEnd(std::size_t nHouse) const {
    const SHouseModel& house = m_vecHouseModels[nHouse];
    return house.nCursor == house.vecRooms.size();
}

bool CSessionModel::CursorOnRoom(std::size_t nHouse) const {
    const SHouseModel& house = m_vecHouseModels[nHouse];
    // This must hold before VisitedRoom, SetVisited or any method built on them is called. In an
    // empty house it is false from the start.
    return house.nCursor < house.vecRooms.size();
}

std::string CSessionModel::ExpectedVisitedText(std::size_t nHouse) const {
    return RoomText(VisitedRoom(nHouse));
}

std::string CSessionModel::ExpectedVisitedDump(std::size_t nHouse) const {
    return RoomDump(VisitedRoom(nHouse));
}

bool CSessionModel::ExpectedVisitedEqual(std::size_t nHouse,
                                         const SRoomLike& roomLike) const {
    return SameRoom(VisitedRoom(nHouse), RoomLikeModel(roomLike));
}

void CSessionModel::SetVisited(std::size_t nHouse, const SRoomModel& room) {
    SHouseModel& house = m_vecHouseModels[nHouse];
    // The room is overwritten in place, with no test for validity or duplicates, as a callback can
    // do through its CRoom pointer. So a house may come to hold invalid or equal rooms, although
    // Insert refuses both.
    house.vecRooms[house.nCursor] = room;
}

void CSessionModel::AssignVisited(std::size_t nHouse,
                                  const SRoomLike& roomLike) {
    SetVisited(nHouse, RoomLikeModel(roomLike));
}

void CSessionModel::NextRoom(std::size_t nHouse) {
    // In a house of three rooms, a callback on room 2 may Find room 0. The cursor is then 0, this
    // makes it 1, and room 1 is visited again.
    ++m_vecHouseModels[nHouse].nCursor;
}

// --- The collector ---------------------------------------------------------

void CSessionModel::Collect(std::size_t nHouse) {
    // The cursor is left alone, because the library's walk puts it back. The texts are added to
    // what was collected before, whichever house that came from.
    for (const SRoomModel& room : m_vecHouseModels[nHouse].vecRooms) {
        m_strCollected += RoomText(room);
    }
}

void CSessionModel::CollectVisited(std::size_t nHouse) {
    m_strCollected += RoomText(VisitedRoom(nHouse));
}

void CSessionModel::Append(const SRoomLike& roomLike) {
    // A cash office gives its own full text here. Once stored in a house it is a plain room, so
    // CollectVisited gives only a room's text for it.
    m_strCollected += roomLike.bCashOffice
                          ? CashOfficeText(m_vecOfficeModels[roomLike.nIndex])
                          : RoomText(m_vecRoomModels[roomLike.nIndex]);
}

void CSessionModel::ClearCollected() { m_strCollected.clear(); }

const std::string& CSessionModel::Collected() const { return m_strCollected; }

// --- Copies and comparisons ------------------------------------------------

bool CSessionModel::Assign(const SRef& target,
                           const std::optional<SRef>& argument) {
    // The presence test must come first, since the later tests read the argument. Assigning an
    // object to itself answers false and changes nothing, so a house keeps its cursor.
    const bool bCopies = argument.has_value() &&
                         Accepts(target.eKind, argument->eKind) &&
                         !SameRef(target, *argument);
    if (bCopies) {
        CopyModel(target, *argument);
    }
    return bCopies;
}

bool CSessionModel::ExpectedIsEqual(const SRef& target,
                                    const std::optional<SRef>& argument) const {
    if (!argument.has_value() || !Accepts(target.eKind, argument->eKind)) {
        return false;
    }
    // Only a date equals itself under IsEqual.
    return SameRef(target, *argument) ? target.eKind == EKind::kDate
                                      : ExpectedEqual(target, *argument);
}

bool CSessionModel::ExpectedEqual(const SRef& target,
                                  const SRef& argument) const {
    // Only the room case looks at the argument's class. The others use its index in the target's
    // own table, so the caller must pass a pair that Accepts allows.
    switch (target.eKind) {
        case EKind::kHouse:
            // The order of the two matters. The library asks only whether the target holds each
            // room of the argument. With equal dates, a target with rooms A and B equals an
            // argument with A alone, but not the other way round.
            return HouseEqualsHouse(m_vecHouseModels[target.nIndex],
                                    m_vecHouseModels[argument.nIndex]);
        case EKind::kRoom: {
            const SRoomModel other =
                argument.eKind == EKind::kRoom
                    ? m_vecRoomModels[argument.nIndex]
                    : m_vecOfficeModels[argument.nIndex].room;
            return SameRoom(m_vecRoomModels[target.nIndex], other);
        }
        case EKind::kCashOffice:
            return SameCashOffice(m_vecOfficeModels[target.nIndex],
                                  m_vecOfficeModels[argument.nIndex]);
        case EKind::kDate:
            return m_vecDateModels[target.nIndex] ==
                   m_vecDateModels[argument.nIndex];
        case EKind::kError:
            break;
    }
    // Sources are compared by address. Two errors with the same message that refer to two equal
    // houses are different.
    const SErrorModel& first = m_vecErrorModels[target.nIndex];
    const SErrorModel& second = m_vecErrorModels[argument.nIndex];
    return first.strMessage == second.strMessage &&
           first.pSource == second.pSource;
}

void CSessionModel::CopyModel(const SRef& target, const SRef& source) {
    switch (target.eKind) {
        case EKind::kHouse: {
            SHouseModel& house = m_vecHouseModels[target.nIndex];
            house = m_vecHouseModels[source.nIndex];
            // Copying the whole model brings the source's cursor along, so this must come after
            // it. A source of 2 rooms with its cursor at 0 leaves the target's cursor at 2.
            house.nCursor = house.vecRooms.size();
            break;
        }
        case EKind::kRoom:
            m_vecRoomModels[target.nIndex] =
                source.eKind == EKind::kRoom
                    ? m_vecRoomModels[source.nIndex]
                    : m_vecOfficeModels[source.nIndex].room;
            break;
        case EKind::kCashOffice:
            m_vecOfficeModels[target.nIndex] = m_vecOfficeModels[source.nIndex];
            break;
        case EKind::kDate:
            m_vecDateModels[target.nIndex] = m_vecDateModels[source.nIndex];
            break;
        case EKind::kError:
            // Both errors now share one source. An error may become its own source this way: error
            // 0 copies error 1, whose source is error 0.
            m_vecErrorModels[target.nIndex] = m_vecErrorModels[source.nIndex];
            break;
    }
}

std::string CSessionModel::ExpectedErrorCopyText(std::size_t nSource,
                                                 const void* pCopy) const {
    std::vector<const void*> vecInProgress;
    // Take an error 0 that is its own source. Its own text has one head, but its copy's has two,
    // because pCopy is not the address of error 0 and the chain enters error 0 once before it
    // stops.
    return ExpectedErrorText(m_vecErrorModels[nSource], pCopy, vecInProgress);
}

// --- The accessors ---------------------------------------------------------

const SRoomModel& CSessionModel::ModelOfRoom(std::size_t nIndex) const {
    return m_vecRoomModels[nIndex];
}

const SCashOfficeModel& CSessionModel::ModelOfCashOffice(
    std::size_t nIndex) const {
    return m_vecOfficeModels[nIndex];
}

const DateModel& CSessionModel::ModelOfDate(std::size_t nIndex) const {
    return m_vecDateModels[nIndex];
}

const SHouseModel& CSessionModel::ModelOfHouse(std::size_t nIndex) const {
    return m_vecHouseModels[nIndex];
}

const std::string& CSessionModel::ExpectedMessage(std::size_t nIndex) const {
    return m_vecErrorModels[nIndex].strMessage;
}

const CBasicClass* CSessionModel::ExpectedSource(std::size_t nIndex) const {
    return m_vecErrorModels[nIndex].pSource;
}

// --- The common operations -------------------------------------------------

const char* CSessionModel::ExpectedClassName(EKind eKind) {
    // The names stand in the order of EKind, whose value is the index. A new class must take the
    // same place in both.
    constexpr std::array<const char*, 5> kNames = {
        "CHouse", "CRoom", "CCashOffice", "CDate", "CException"};
    return kNames.at(static_cast<std::size_t>(eKind));
}

bool CSessionModel::ExpectedValid(const SRef& ref) const {
    switch (ref.eKind) {
        case EKind::kHouse:
            return IsValidHouse(m_vecHouseModels[ref.nIndex]);
        case EKind::kRoom:
            return IsValidRoom(m_vecRoomModels[ref.nIndex]);
        case EKind::kCashOffice:
            return IsValidCashOffice(m_vecOfficeModels[ref.nIndex]);
        case EKind::kDate:
            return IsValidDate(m_vecDateModels[ref.nIndex]);
        case EKind::kError:
            break;
    }
    // An error is valid as soon as it has a source. Whether that source is valid plays no part.
    return m_vecErrorModels[ref.nIndex].pSource != nullptr;
}

std::string CSessionModel::ExpectedText(const SRef& ref) const {
    std::vector<const void*> vecInProgress;
    switch (ref.eKind) {
        case EKind::kHouse:
            return HouseText(m_vecHouseModels[ref.nIndex]);
        case EKind::kRoom:
            return RoomText(m_vecRoomModels[ref.nIndex]);
        case EKind::kCashOffice:
            return CashOfficeText(m_vecOfficeModels[ref.nIndex]);
        case EKind::kDate:
            return DateText(m_vecDateModels[ref.nIndex]);
        case EKind::kError:
            break;
    }
    return ExpectedErrorText(m_vecErrorModels[ref.nIndex],
                             &m_fnLocateObject(ref), vecInProgress);
}

std::string CSessionModel::ExpectedDump(const SRef& ref) const {
    switch (ref.eKind) {
        case EKind::kHouse:
            return HouseDump(m_vecHouseModels[ref.nIndex]);
        case EKind::kRoom:
            return RoomDump(m_vecRoomModels[ref.nIndex]);
        case EKind::kCashOffice:
            return CashOfficeDump(m_vecOfficeModels[ref.nIndex]);
        case EKind::kDate:
            return DateDump(m_vecDateModels[ref.nIndex]);
        case EKind::kError:
            break;
    }
    // The dump takes the source's address and does not follow it, so a circle of errors needs no
    // guard here.
    const SErrorModel& error = m_vecErrorModels[ref.nIndex];
    return ErrorDump(error.strMessage, error.pSource);
}

// --- Helpers ---------------------------------------------------------------

bool CSessionModel::Accepts(EKind eTarget, EKind eArgument) {
    // This works one way only: a room accepts a cash office, but a cash office does not accept a
    // room.
    return eTarget == eArgument ||
           (eTarget == EKind::kRoom && eArgument == EKind::kCashOffice);
}

bool CSessionModel::SameRef(const SRef& first, const SRef& second) {
    return first.eKind == second.eKind && first.nIndex == second.nIndex;
}

SRoomModel CSessionModel::RoomLikeModel(const SRoomLike& roomLike) const {
    return roomLike.bCashOffice ? m_vecOfficeModels[roomLike.nIndex].room
                                : m_vecRoomModels[roomLike.nIndex];
}

bool CSessionModel::RoomLikeValid(const SRoomLike& roomLike) const {
    // A cash office is judged by its own rule, even where only its room part is stored or
    // compared.
    return roomLike.bCashOffice
               ? IsValidCashOffice(m_vecOfficeModels[roomLike.nIndex])
               : IsValidRoom(m_vecRoomModels[roomLike.nIndex]);
}

const SRoomModel& CSessionModel::VisitedRoom(std::size_t nHouse) const {
    const SHouseModel& house = m_vecHouseModels[nHouse];
    // The reference points into the room list, so a later Insert into this house may invalidate
    // it. Read it before the list changes.
    return house.vecRooms[house.nCursor];
}

std::string CSessionModel::ExpectedTextOf(
    const CBasicClass* pObject, std::vector<const void*>& vecInProgress) const {
    // Errors are looked up apart from the other classes because they must hand on vecInProgress.
    // ExpectedText starts a fresh list, and a circle of errors would then never end.
    for (std::size_t n = 0; n < kErrors; ++n) {
        if (pObject == &m_fnLocateObject({EKind::kError, n})) {
            return ExpectedErrorText(m_vecErrorModels[n], pObject,
                                     vecInProgress);
        }
    }
    for (const EKind eKind :
         {EKind::kHouse, EKind::kRoom, EKind::kCashOffice, EKind::kDate}) {
        for (std::size_t n = 0; n < Count(eKind); ++n) {
            if (pObject == &m_fnLocateObject({eKind, n})) {
                return ExpectedText({eKind, n});
            }
        }
    }
    // No value is returned after this, so the function relies on Fail not coming back.
    Fail("an error object's source is none of the session's objects");
}

// An error object asked for its text while its text is being built adds
// nothing. So every chain of sources ends.
std::string CSessionModel::ExpectedErrorText(
    const SErrorModel& error, const void* pError,
    std::vector<const void*>& vecInProgress) const {
    // Without a source the whole text is empty, head included. This test also keeps a null pointer
    // away from ExpectedTextOf.
    if (error.pSource == nullptr ||
        std::find(vecInProgress.begin(), vecInProgress.end(), pError) !=
            vecInProgress.end()) {
        return "";
    }
    // The list holds the errors now being described, not all that were seen, so each is taken off
    // again afterwards. If error 0 refers to error 1 and error 1 back to error 0, the text of
    // error 0 is its head, then the head of error 1, then nothing.
    vecInProgress.push_back(pError);
    const std::string strSource = ExpectedTextOf(error.pSource, vecInProgress);
    vecInProgress.pop_back();
    return ErrorHead(error.strMessage) + UpToZero(strSource);
}
