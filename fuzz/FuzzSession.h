// One run of the fuzz harness over one input.
//
// The session keeps a few objects of every class (houses, rooms, cash
// offices, dates and error objects) and a model of each beside it. It reads
// the input as a sequence of operations: setting objects from any 32-bit
// values, Insert, Find, traversals whose callback finds, inserts, changes
// or describes rooms, nests traversals or works on other houses, the
// collector, copy assignment (both ways and to itself), copy construction,
// Assign and IsEqual across classes and with null, the equality operators
// both ways, and the six common operations. It applies each operation to
// the object and to its model and aborts the process, naming the
// difference, as soon as an answer or a text differs.
#ifndef HOUSE_FUZZ_FUZZSESSION_H
#define HOUSE_FUZZ_FUZZSESSION_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ByteReader.h"
#include "Model.h"
#include "house/container/House.h"
#include "house/core/BasicClass.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

class CFuzzSession {
  public:
    // Sets up the objects and empties the process-wide collector, so that
    // every input starts from the same state.
    explicit CFuzzSession(CByteReader& reader);
    ~CFuzzSession();
    CFuzzSession(const CFuzzSession&) = delete;
    CFuzzSession& operator=(const CFuzzSession&) = delete;

    // Runs every operation of the input, then checks every object.
    void Run();

  private:
    enum class EKind { kHouse, kRoom, kCashOffice, kDate, kError };
    // An object of the session: its class and its index among them.
    struct SRef {
        EKind eKind;
        std::size_t nIndex;
    };
    // A room or a cash office, as handed to Insert, Find and the rest.
    struct SRoomLike {
        bool bCashOffice;
        std::size_t nIndex;
    };
    struct SErrorModel {
        std::string strMessage;
        const CBasicClass* pSource;
    };

    static void Visit(CRoom* pRoom);
    void OnVisit(CRoom* pRoom);
    void VisitOtherHouse(std::size_t nHouse);

    void RunOperation();
    void SetRoom();
    void SetCashOffice();
    void SetDate();
    void SetError();
    void NewHouse();
    void Insert(std::size_t nHouse, const SRoomLike& roomLike);
    void CheckRaised(const CException& error, std::size_t nHouse);
    void Find(std::size_t nHouse, const SRoomLike& roomLike);
    void Traverse(std::size_t nHouse);
    void Collect(std::size_t nHouse);
    void Append(const SRoomLike& roomLike);
    void CopyAssign();
    void CopyConstruct();
    void AssignAcross();
    void CompareAcross();
    void CompareTyped();
    void CheckSelf(const SRef& ref);
    void CheckObject(const SRef& ref);
    void CheckAll();

    static std::size_t Count(EKind eKind);
    SRef ReadRef();
    std::optional<SRef> ReadArgument();
    SRoomLike ReadRoomLike();
    std::int32_t ReadInt();
    std::uint32_t ReadDateField(std::size_t nField);
    std::string ReadMessage();

    const CBasicClass& ObjectAt(const SRef& ref) const;
    CBasicClass& Object(const SRef& ref);
    const CBasicClass* Pointer(const std::optional<SRef>& ref);
    CRoom& RoomLike(const SRoomLike& roomLike);
    SRoomModel RoomLikeModel(const SRoomLike& roomLike) const;
    bool RoomLikeValid(const SRoomLike& roomLike) const;
    bool IsTraversed(std::size_t nHouse) const;
    // Whether Assign and IsEqual of an object of class eTarget accept an
    // object of class eArgument.
    static bool Accepts(EKind eTarget, EKind eArgument);
    static bool SameRef(const SRef& first, const SRef& second);

    // Calls action with the objects of class eKind.
    template <class Action>
    void ForKind(EKind eKind, const Action& action);

    std::string ExpectedText(const SRef& ref) const;
    std::string ExpectedDump(const SRef& ref) const;
    std::string ExpectedTextOf(const CBasicClass* pObject,
                               std::vector<const void*>& vecInProgress) const;
    std::string ExpectedErrorText(
        const SErrorModel& error, const void* pError,
        std::vector<const void*>& vecInProgress) const;
    bool ExpectedValid(const SRef& ref) const;
    bool ExpectedEqual(const SRef& target, const SRef& argument) const;
    void CopyModel(const SRef& target, const SRef& source);

    CByteReader& m_reader;
    std::vector<CDate> m_vecDates;
    std::vector<DateModel> m_vecDateModels;
    std::vector<CRoom> m_vecRooms;
    std::vector<SRoomModel> m_vecRoomModels;
    std::vector<CCashOffice> m_vecOffices;
    std::vector<SCashOfficeModel> m_vecOfficeModels;
    std::vector<CHouse> m_vecHouses;
    std::vector<SHouseModel> m_vecHouseModels;
    std::vector<CException> m_vecErrors;
    std::vector<SErrorModel> m_vecErrorModels;
    // What the process-wide collector must hold.
    std::string m_strCollected;
    // The houses whose traversals are running, the innermost last.
    std::vector<std::size_t> m_vecTraversed;
    std::size_t m_nCallbackActions = 0;
    std::size_t m_nCollections = 0;
    std::size_t m_nOperations = 0;
};

#endif  // HOUSE_FUZZ_FUZZSESSION_H
