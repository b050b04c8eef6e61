#include "FuzzSession.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#ifndef HOUSE_MAX_ROOMS
#error "the harness is built with the house module's room limit"
#endif

// The session empties the process-wide collector g_osForEachDo before each
// input, so that inputs do not depend on one another and the collector does
// not grow over millions of runs; the harness runs on one thread.

namespace {

constexpr std::size_t kMaxRooms = HOUSE_MAX_ROOMS;
constexpr const char* kRaisedMessage = "CHouse::Insert: out of memory";

constexpr std::size_t kDates = 2;
constexpr std::size_t kRooms = 3;
constexpr std::size_t kOffices = 2;
constexpr std::size_t kHouses = 3;
constexpr std::size_t kErrors = 3;

// Bounds that keep every input quick: callbacks stop acting after this many
// actions in one traversal (so every walk ends), traversals nest this deep
// at most, and the collector is read this often at most.
constexpr std::size_t kMaxCallbackActions = 24;
constexpr std::size_t kMaxDepth = 3;
constexpr std::size_t kMaxCollections = 48;
constexpr std::size_t kMaxOperations = 512;

CFuzzSession* g_pActive = nullptr;

// Years around the leap-year rule and the ends of the range.
constexpr std::array<std::uint32_t, 14> kYears = {
    0U,    1U,    4U,    33U,   100U,  400U,        1900U,
    1978U, 2000U, 2001U, 2004U, 2100U, 4294967292U, 4294967295U};

[[noreturn]] void Fail(const std::string& strWhat) {
    std::fprintf(stderr, "house fuzz: %s\n", strWhat.c_str());
    std::abort();
}

void Expect(bool bHolds, const char* pszWhat) {
    if (!bHolds) {
        Fail(pszWhat);
    }
}

std::string Quoted(const std::string& strText) {
    std::string strQuoted = "\"";
    for (const char c : strText) {
        if (c == '\n') {
            strQuoted += "\\n";
        } else if (c == '\0') {
            strQuoted += "\\0";
        } else {
            strQuoted += c;
        }
    }
    return strQuoted + "\"";
}

void ExpectText(const std::string& strActual, const std::string& strExpected,
                const char* pszWhat) {
    if (strActual != strExpected) {
        Fail(std::string(pszWhat) + "\n  library: " + Quoted(strActual) +
             "\n  model:   " + Quoted(strExpected));
    }
}

const char* ClassNameOf(int nKind) {
    constexpr std::array<const char*, 5> kNames = {
        "CHouse", "CRoom", "CCashOffice", "CDate", "CException"};
    return kNames.at(static_cast<std::size_t>(nKind));
}

}  // namespace

CFuzzSession::CFuzzSession(CByteReader& reader) : m_reader(reader) {
    g_osForEachDo.str(std::string());
    g_osForEachDo.clear();

    // Reserved once, so the objects never move: error objects and the
    // model refer to them by address.
    m_vecDates.reserve(kDates);
    m_vecDates.emplace_back(27, 12, 1978, 0, 0, 0);
    m_vecDates.emplace_back(29, 2, 2000, 23, 59, 59);
    m_vecDateModels = {{27, 12, 1978, 0, 0, 0}, {29, 2, 2000, 23, 59, 59}};

    m_vecRooms.reserve(kRooms);
    m_vecRooms.emplace_back(10, 20);
    m_vecRooms.emplace_back(11, 21);
    m_vecRooms.emplace_back(0, 5);
    m_vecRoomModels = {{10, 20}, {11, 21}, {0, 5}};

    m_vecOffices.reserve(kOffices);
    m_vecOffices.emplace_back(10, 20, 1);
    m_vecOffices.emplace_back(12, 22, 0);
    m_vecOfficeModels = {{{10, 20}, 1}, {{12, 22}, 0}};

    m_vecHouses.reserve(kHouses);
    m_vecHouseModels.reserve(kHouses);
    for (std::size_t nHouse = 0; nHouse < kHouses; ++nHouse) {
        const std::size_t nDate = nHouse % kDates;
        m_vecHouses.emplace_back(m_vecDates[nDate]);
        m_vecHouseModels.push_back({m_vecDateModels[nDate], {}, 0});
    }

    m_vecErrors.reserve(kErrors);
    m_vecErrors.emplace_back(kRaisedMessage, &m_vecHouses.front());
    m_vecErrors.emplace_back("", nullptr);
    m_vecErrors.emplace_back(std::string("own\0source", 10), nullptr);
    m_vecErrors[2] =
        CException(std::string("own\0source", 10), &m_vecErrors[2]);
    m_vecErrorModels = {{kRaisedMessage, &m_vecHouses.front()},
                        {"", nullptr},
                        {std::string("own\0source", 10), &m_vecErrors[2]}};
}

CFuzzSession::~CFuzzSession() { g_pActive = nullptr; }

void CFuzzSession::Run() {
    g_pActive = this;
    while (!m_reader.AtEnd() && m_nOperations < kMaxOperations) {
        ++m_nOperations;
        RunOperation();
    }
    CheckAll();
}

void CFuzzSession::RunOperation() {
    switch (m_reader.Below(17)) {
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

// --- Setting objects -------------------------------------------------------

void CFuzzSession::SetRoom() {
    const std::size_t nIndex = m_reader.Below(kRooms);
    const std::int32_t nNumber = ReadInt();
    const std::int32_t nArea = ReadInt();
    m_vecRooms[nIndex] = CRoom(nNumber, nArea);
    m_vecRoomModels[nIndex] = {nNumber, nArea};
    CheckObject({EKind::kRoom, nIndex});
}

void CFuzzSession::SetCashOffice() {
    const std::size_t nIndex = m_reader.Below(kOffices);
    const std::int32_t nNumber = ReadInt();
    const std::int32_t nArea = ReadInt();
    const std::int32_t nCounter = ReadInt();
    m_vecOffices[nIndex] = CCashOffice(nNumber, nArea, nCounter);
    m_vecOfficeModels[nIndex] = {{nNumber, nArea}, nCounter};
    CheckObject({EKind::kCashOffice, nIndex});
}

void CFuzzSession::SetDate() {
    const std::size_t nIndex = m_reader.Below(kDates);
    DateModel date{};
    for (std::size_t nField = 0; nField < date.size(); ++nField) {
        date.at(nField) = ReadDateField(nField);
    }
    m_vecDates[nIndex] =
        CDate(date[0], date[1], date[2], date[3], date[4], date[5]);
    m_vecDateModels[nIndex] = date;
    CheckObject({EKind::kDate, nIndex});
}

void CFuzzSession::SetError() {
    const std::size_t nIndex = m_reader.Below(kErrors);
    std::string strMessage = ReadMessage();
    const CBasicClass* const pSource = Pointer(ReadArgument());
    m_vecErrors[nIndex] = CException(strMessage, pSource);
    m_vecErrorModels[nIndex] = {std::move(strMessage), pSource};
    CheckObject({EKind::kError, nIndex});
}

void CFuzzSession::NewHouse() {
    const std::size_t nHouse = m_reader.Below(kHouses);
    const std::size_t nDate = m_reader.Below(kDates);
    m_vecHouses[nHouse] = CHouse(m_vecDates[nDate]);
    m_vecHouseModels[nHouse] = {m_vecDateModels[nDate], {}, 0};
    CheckObject({EKind::kHouse, nHouse});
}

// --- The house's own operations --------------------------------------------

void CFuzzSession::Insert(std::size_t nHouse, const SRoomLike& roomLike) {
    SHouseModel& model = m_vecHouseModels[nHouse];
    const SRoomModel room = RoomLikeModel(roomLike);
    const bool bValid = RoomLikeValid(roomLike);
    const bool bRaises = bValid && model.vecRooms.size() > kMaxRooms;
    const std::size_t nFound = FindRoom(model, room);
    const bool bStores = bValid && !bRaises && nFound == model.vecRooms.size();
    try {
        const bool bStored = m_vecHouses[nHouse].Insert(RoomLike(roomLike));
        Expect(!bRaises, "Insert into a full house did not raise");
        Expect(bStored == bStores, "Insert answered otherwise");
    } catch (const CException& error) {
        Expect(bRaises, "Insert raised");
        CheckRaised(error, nHouse);
        return;
    }
    if (bStores) {
        model.vecRooms.push_back(room);
    } else if (bValid) {
        model.nCursor = nFound;
    }
}

void CFuzzSession::CheckRaised(const CException& error, std::size_t nHouse) {
    const CHouse& house = m_vecHouses[nHouse];
    ExpectText(error.ToString(),
               ErrorHead(kRaisedMessage) + HouseText(m_vecHouseModels[nHouse]),
               "the description of the error raised by Insert");
    ExpectText(error.DebugInfo(), ErrorDump(kRaisedMessage, &house),
               "the dump of the error raised by Insert");
    Expect(error.IsValid(), "the error raised by Insert is invalid");
    if (m_reader.Byte() % 2 == 1) {
        const std::size_t nIndex = m_reader.Below(kErrors);
        m_vecErrors[nIndex] = error;
        m_vecErrorModels[nIndex] = {kRaisedMessage, &house};
    }
}

void CFuzzSession::Find(std::size_t nHouse, const SRoomLike& roomLike) {
    SHouseModel& model = m_vecHouseModels[nHouse];
    const std::size_t nFound = FindRoom(model, RoomLikeModel(roomLike));
    const bool bFound = m_vecHouses[nHouse].Find(RoomLike(roomLike));
    Expect(bFound == (nFound < model.vecRooms.size()),
           "Find answered otherwise");
    if (bFound) {
        model.nCursor = nFound;
    }
}

void CFuzzSession::Traverse(std::size_t nHouse) {
    SHouseModel& model = m_vecHouseModels[nHouse];
    const std::size_t nSaved = model.nCursor;
    model.nCursor = 0;
    m_vecTraversed.push_back(nHouse);
    m_vecHouses[nHouse].ForEachDo(Visit);
    m_vecTraversed.pop_back();
    Expect(model.nCursor == model.vecRooms.size(),
           "the traversal ended before the last room");
    model.nCursor = nSaved;
}

void CFuzzSession::Visit(CRoom* pRoom) { g_pActive->OnVisit(pRoom); }

void CFuzzSession::OnVisit(CRoom* pRoom) {
    Expect(!m_vecTraversed.empty(), "a callback outside any traversal");
    const std::size_t nHouse = m_vecTraversed.back();
    SHouseModel& model = m_vecHouseModels[nHouse];
    Expect(model.nCursor < model.vecRooms.size(),
           "the traversal went past the last room");
    ExpectText(pRoom->DebugInfo(), RoomDump(model.vecRooms[model.nCursor]),
               "the room handed to the callback");

    if (m_nCallbackActions < kMaxCallbackActions) {
        ++m_nCallbackActions;
        switch (m_reader.Below(10)) {
            case 0:
                ExpectText(pRoom->ToString(),
                           RoomText(model.vecRooms[model.nCursor]),
                           "the description of the visited room");
                break;
            case 1:
                Find(nHouse, ReadRoomLike());
                break;
            case 2:
                Insert(nHouse, ReadRoomLike());
                break;
            case 3: {
                const std::int32_t nNumber = ReadInt();
                const std::int32_t nArea = ReadInt();
                *pRoom = CRoom(nNumber, nArea);
                model.vecRooms[model.nCursor] = {nNumber, nArea};
                break;
            }
            case 4: {
                const SRoomLike roomLike = ReadRoomLike();
                Expect(pRoom->Assign(&RoomLike(roomLike)),
                       "the visited room refused Assign");
                model.vecRooms[model.nCursor] = RoomLikeModel(roomLike);
                break;
            }
            case 5: {
                const SRoomLike roomLike = ReadRoomLike();
                Expect(pRoom->IsEqual(&RoomLike(roomLike)) ==
                           SameRoom(model.vecRooms[model.nCursor],
                                    RoomLikeModel(roomLike)),
                       "IsEqual of the visited room answered otherwise");
                break;
            }
            case 6:
                AppendRoomText(pRoom);
                m_strCollected += RoomText(model.vecRooms[model.nCursor]);
                break;
            case 7:
                Collect(nHouse);
                break;
            case 8:
                if (m_vecTraversed.size() < kMaxDepth) {
                    Traverse(nHouse);
                }
                break;
            default:
                VisitOtherHouse(nHouse);
                break;
        }
    }
    // The walk moves on from wherever the cursor stands now.
    ++model.nCursor;
}

// What a callback may do to another house: insert, find, traverse it, or
// make it a copy of the house being walked (never assign to a house whose
// walk is running).
void CFuzzSession::VisitOtherHouse(std::size_t nHouse) {
    const std::size_t nOther = m_reader.Below(kHouses);
    switch (m_reader.Below(4)) {
        case 0:
            Insert(nOther, ReadRoomLike());
            break;
        case 1:
            Find(nOther, ReadRoomLike());
            break;
        case 2:
            if (m_vecTraversed.size() < kMaxDepth) {
                Traverse(nOther);
            }
            break;
        default:
            if (!IsTraversed(nOther)) {
                m_vecHouses[nOther] = m_vecHouses[nHouse];
                CopyModel({EKind::kHouse, nOther}, {EKind::kHouse, nHouse});
            }
            break;
    }
}

void CFuzzSession::Collect(std::size_t nHouse) {
    if (m_nCollections >= kMaxCollections) {
        return;
    }
    ++m_nCollections;
    for (const SRoomModel& room : m_vecHouseModels[nHouse].vecRooms) {
        m_strCollected += RoomText(room);
    }
    ExpectText(m_vecHouses[nHouse].ForEachDoToString(), m_strCollected,
               "ForEachDoToString");
}

void CFuzzSession::Append(const SRoomLike& roomLike) {
    AppendRoomText(&RoomLike(roomLike));
    m_strCollected += roomLike.bCashOffice
                          ? CashOfficeText(m_vecOfficeModels[roomLike.nIndex])
                          : RoomText(m_vecRoomModels[roomLike.nIndex]);
}

// --- Copies and comparisons ------------------------------------------------

namespace {

// Copy assignment, typed: target = source, which may be the same object.
template <class T>
void AssignTyped(std::vector<T>& vecObjects, std::size_t nTarget,
                 std::size_t nSource) {
    T& target = vecObjects[nTarget];
    const T& source = vecObjects[nSource];
    target = source;
}

// Copy construction: the copy has the original's texts and equals it both
// ways; then another object is assigned from the copy.
template <class T>
void CopyTyped(std::vector<T>& vecObjects, std::size_t nSource,
               std::size_t nTarget, const std::string& strText,
               const std::string& strDump) {
    const T copy(vecObjects[nSource]);
    ExpectText(copy.ToString(), strText, "the description of a copy");
    ExpectText(copy.DebugInfo(), strDump, "the dump of a copy");
    Expect(copy == vecObjects[nSource] && vecObjects[nSource] == copy,
           "a copy differs from its original");
    Expect(copy.IsEqual(&vecObjects[nSource]) &&
               vecObjects[nSource].IsEqual(&copy),
           "IsEqual of a copy and its original");
    vecObjects[nTarget] = copy;
}

}  // namespace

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
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    std::size_t nTarget = m_reader.Below(Count(eKind));
    std::size_t nSource = m_reader.Below(Count(eKind));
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
    if (nTarget != nSource) {
        CopyModel({eKind, nTarget}, {eKind, nSource});
    }
    CheckObject({eKind, nTarget});
}

void CFuzzSession::CopyConstruct() {
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    const std::size_t nSource = m_reader.Below(Count(eKind));
    const std::size_t nTarget = m_reader.Below(Count(eKind));
    const SRef source{eKind, nSource};
    const std::string strDump = ExpectedDump(source);
    if (eKind == EKind::kError) {
        // The copy is an error object of its own: a chain that leads back
        // to the original describes the original once more.
        const CException copy(m_vecErrors[nSource]);
        std::vector<const void*> vecInProgress;
        ExpectText(
            copy.ToString(),
            ExpectedErrorText(m_vecErrorModels[nSource], &copy, vecInProgress),
            "the description of a copied error object");
        ExpectText(copy.DebugInfo(), strDump,
                   "the dump of a copied error object");
        Expect(copy == m_vecErrors[nSource] && m_vecErrors[nSource] == copy,
               "a copied error object differs from its original");
        m_vecErrors[nTarget] = copy;
    } else {
        const std::string strText = ExpectedText(source);
        ForKind(eKind, [&](auto& vecObjects) {
            CopyTyped(vecObjects, nSource, nTarget, strText, strDump);
        });
    }
    CopyModel({eKind, nTarget}, source);
    if (eKind == EKind::kHouse && nTarget == nSource) {
        // Assigned from the copy, not from itself: the cursor is reset.
        m_vecHouseModels[nTarget].nCursor =
            m_vecHouseModels[nTarget].vecRooms.size();
    }
    CheckObject({eKind, nTarget});
}

void CFuzzSession::AssignAcross() {
    const SRef target = ReadRef();
    const std::optional<SRef> argument = ReadArgument();
    const bool bCopies = argument.has_value() &&
                         Accepts(target.eKind, argument->eKind) &&
                         !SameRef(target, *argument);
    const bool bCopied = Object(target).Assign(Pointer(argument));
    Expect(bCopied == bCopies, "Assign answered otherwise");
    if (bCopies) {
        CopyModel(target, *argument);
    }
    CheckObject(target);
}

void CFuzzSession::CompareAcross() {
    const SRef target = ReadRef();
    const std::optional<SRef> argument = ReadArgument();
    bool bEqual = false;
    if (argument.has_value() && Accepts(target.eKind, argument->eKind)) {
        bEqual = SameRef(target, *argument) ? target.eKind == EKind::kDate
                                            : ExpectedEqual(target, *argument);
    }
    Expect(Object(target).IsEqual(Pointer(argument)) == bEqual,
           "IsEqual answered otherwise");
}

void CFuzzSession::CompareTyped() {
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    const SRef first{eKind, m_reader.Below(Count(eKind))};
    const SRef second{eKind, m_reader.Below(Count(eKind))};
    bool bForth = false;
    bool bBack = false;
    ForKind(eKind, [&](const auto& vecObjects) {
        bForth = vecObjects[first.nIndex] == vecObjects[second.nIndex];
        bBack = vecObjects[second.nIndex] == vecObjects[first.nIndex];
    });
    // The equality operators compare an object with itself too.
    Expect(bForth == ExpectedEqual(first, second),
           "an equality operator answered otherwise");
    Expect(bBack == ExpectedEqual(second, first),
           "an equality operator answered otherwise, the other way");
}

// --- Checks ----------------------------------------------------------------

void CFuzzSession::CheckSelf(const SRef& ref) {
    CBasicClass& object = Object(ref);
    const std::string strDump = object.DebugInfo();
    Expect(!object.Assign(&object), "Assign from the object itself");
    Expect(!object.Assign(nullptr), "Assign from null");
    Expect(object.IsEqual(&object) == (ref.eKind == EKind::kDate),
           "IsEqual with the object itself");
    Expect(!object.IsEqual(nullptr), "IsEqual with null");
    ExpectText(object.DebugInfo(), strDump, "the dump after a refused Assign");
    CheckObject(ref);
}

void CFuzzSession::CheckObject(const SRef& ref) {
    const CBasicClass& object = Object(ref);
    ExpectText(object.ClassName(), ClassNameOf(static_cast<int>(ref.eKind)),
               "ClassName");
    Expect(object.IsValid() == ExpectedValid(ref),
           "IsValid answered otherwise");
    ExpectText(object.ToString(), ExpectedText(ref), "ToString");
    ExpectText(object.DebugInfo(), ExpectedDump(ref), "DebugInfo");
}

void CFuzzSession::CheckAll() {
    for (const EKind eKind : {EKind::kHouse, EKind::kRoom, EKind::kCashOffice,
                              EKind::kDate, EKind::kError}) {
        for (std::size_t nIndex = 0; nIndex < Count(eKind); ++nIndex) {
            CheckObject({eKind, nIndex});
        }
    }
    // A house without rooms adds nothing and returns the whole collector.
    CHouse empty(m_vecDates[0]);
    ExpectText(empty.ForEachDoToString(), m_strCollected,
               "the collector at the end");
}

// --- Reading the input -----------------------------------------------------

std::size_t CFuzzSession::Count(EKind eKind) {
    switch (eKind) {
        case EKind::kHouse:
            return kHouses;
        case EKind::kRoom:
            return kRooms;
        case EKind::kCashOffice:
            return kOffices;
        case EKind::kDate:
            return kDates;
        case EKind::kError:
            return kErrors;
    }
    return 0;
}

CFuzzSession::SRef CFuzzSession::ReadRef() {
    const auto eKind = static_cast<EKind>(m_reader.Below(5));
    return {eKind, m_reader.Below(Count(eKind))};
}

std::optional<CFuzzSession::SRef> CFuzzSession::ReadArgument() {
    const std::size_t nKind = m_reader.Below(6);
    if (nKind == 5) {
        return std::nullopt;
    }
    const auto eKind = static_cast<EKind>(nKind);
    return SRef{eKind, m_reader.Below(Count(eKind))};
}

CFuzzSession::SRoomLike CFuzzSession::ReadRoomLike() {
    const std::size_t nChoice = m_reader.Below(kRooms + kOffices);
    if (nChoice < kRooms) {
        return {false, nChoice};
    }
    return {true, nChoice - kRooms};
}

// Mostly values around the valid range 1 to 100, sometimes any 32-bit value.
std::int32_t CFuzzSession::ReadInt() {
    const std::uint8_t nByte = m_reader.Byte();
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
    for (std::size_t n = 0; n < nLength; ++n) {
        strMessage += static_cast<char>(m_reader.Byte());
    }
    return strMessage;
}

// --- Objects and their models ----------------------------------------------

const CBasicClass& CFuzzSession::ObjectAt(const SRef& ref) const {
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
    // Every object of the session is modifiable; the const form holds the
    // one lookup.
    return const_cast<CBasicClass&>(std::as_const(*this).ObjectAt(ref));
}

const CBasicClass* CFuzzSession::Pointer(const std::optional<SRef>& ref) {
    return ref.has_value() ? &Object(*ref) : nullptr;
}

CRoom& CFuzzSession::RoomLike(const SRoomLike& roomLike) {
    if (roomLike.bCashOffice) {
        return m_vecOffices[roomLike.nIndex];
    }
    return m_vecRooms[roomLike.nIndex];
}

SRoomModel CFuzzSession::RoomLikeModel(const SRoomLike& roomLike) const {
    return roomLike.bCashOffice ? m_vecOfficeModels[roomLike.nIndex].room
                                : m_vecRoomModels[roomLike.nIndex];
}

bool CFuzzSession::RoomLikeValid(const SRoomLike& roomLike) const {
    return roomLike.bCashOffice
               ? IsValidCashOffice(m_vecOfficeModels[roomLike.nIndex])
               : IsValidRoom(m_vecRoomModels[roomLike.nIndex]);
}

bool CFuzzSession::IsTraversed(std::size_t nHouse) const {
    return std::find(m_vecTraversed.begin(), m_vecTraversed.end(), nHouse) !=
           m_vecTraversed.end();
}

bool CFuzzSession::Accepts(EKind eTarget, EKind eArgument) {
    return eTarget == eArgument ||
           (eTarget == EKind::kRoom && eArgument == EKind::kCashOffice);
}

bool CFuzzSession::SameRef(const SRef& first, const SRef& second) {
    return first.eKind == second.eKind && first.nIndex == second.nIndex;
}

std::string CFuzzSession::ExpectedText(const SRef& ref) const {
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
                             &m_vecErrors[ref.nIndex], vecInProgress);
}

std::string CFuzzSession::ExpectedTextOf(
    const CBasicClass* pObject, std::vector<const void*>& vecInProgress) const {
    for (std::size_t n = 0; n < kErrors; ++n) {
        if (pObject == &m_vecErrors[n]) {
            return ExpectedErrorText(m_vecErrorModels[n], pObject,
                                     vecInProgress);
        }
    }
    for (const EKind eKind :
         {EKind::kHouse, EKind::kRoom, EKind::kCashOffice, EKind::kDate}) {
        for (std::size_t n = 0; n < Count(eKind); ++n) {
            if (pObject == &ObjectAt({eKind, n})) {
                return ExpectedText({eKind, n});
            }
        }
    }
    Fail("an error object's source is none of the session's objects");
}

// An error object asked for its text while its text is being built adds
// nothing, so every chain of sources ends.
std::string CFuzzSession::ExpectedErrorText(
    const SErrorModel& error, const void* pError,
    std::vector<const void*>& vecInProgress) const {
    if (error.pSource == nullptr ||
        std::find(vecInProgress.begin(), vecInProgress.end(), pError) !=
            vecInProgress.end()) {
        return "";
    }
    vecInProgress.push_back(pError);
    const std::string strSource = ExpectedTextOf(error.pSource, vecInProgress);
    vecInProgress.pop_back();
    return ErrorHead(error.strMessage) + UpToZero(strSource);
}

std::string CFuzzSession::ExpectedDump(const SRef& ref) const {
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
    const SErrorModel& error = m_vecErrorModels[ref.nIndex];
    return ErrorDump(error.strMessage, error.pSource);
}

bool CFuzzSession::ExpectedValid(const SRef& ref) const {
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
    return m_vecErrorModels[ref.nIndex].pSource != nullptr;
}

// The typed equality of target with argument, which Accepts allows.
bool CFuzzSession::ExpectedEqual(const SRef& target,
                                 const SRef& argument) const {
    switch (target.eKind) {
        case EKind::kHouse:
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
    const SErrorModel& first = m_vecErrorModels[target.nIndex];
    const SErrorModel& second = m_vecErrorModels[argument.nIndex];
    return first.strMessage == second.strMessage &&
           first.pSource == second.pSource;
}

// The model of target becomes a copy of source's, as Assign and the copy
// assignment operators make it; a house's cursor goes to the end.
void CFuzzSession::CopyModel(const SRef& target, const SRef& source) {
    switch (target.eKind) {
        case EKind::kHouse: {
            SHouseModel& house = m_vecHouseModels[target.nIndex];
            house = m_vecHouseModels[source.nIndex];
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
            m_vecErrorModels[target.nIndex] = m_vecErrorModels[source.nIndex];
            break;
    }
}
