// One run of the fuzz harness over one input.
//
// The session keeps a few objects of every class (houses, rooms, cash
// offices, dates and error objects) and, in CSessionModel, a model of each
// beside them. It reads the input as a sequence of operations: setting
// objects from any 32-bit values, Insert, Find, traversals whose callback
// finds, inserts, changes or describes rooms, nests traversals or works on
// other houses, the collector, copy assignment (both ways and to itself),
// copy construction, Assign and IsEqual across classes and with null, the
// equality operators both ways, and the six common operations. It applies
// each operation to the object and to the model and aborts the process,
// naming the difference, as soon as an answer or a text differs. How the
// bytes decode is fixed here alone, so that a committed input always
// replays the same operations.
#ifndef HOUSE_FUZZ_FUZZSESSION_H
#define HOUSE_FUZZ_FUZZSESSION_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ByteReader.h"
#include "SessionModel.h"
#include "SessionRef.h"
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
    bool IsTraversed(std::size_t nHouse) const;

    // Calls action with the objects of class eKind.
    template <class Action>
    void ForKind(EKind eKind, const Action& action);

    CByteReader& m_reader;
    std::vector<CDate> m_vecDates;
    std::vector<CRoom> m_vecRooms;
    std::vector<CCashOffice> m_vecOffices;
    std::vector<CHouse> m_vecHouses;
    std::vector<CException> m_vecErrors;
    // Looks at the objects through ObjectAt, for their addresses only.
    CSessionModel m_model;
    // The houses whose traversals are running, the innermost last.
    std::vector<std::size_t> m_vecTraversed;
    std::size_t m_nCallbackActions = 0;
    std::size_t m_nCollections = 0;
    std::size_t m_nOperations = 0;
};

#endif  // HOUSE_FUZZ_FUZZSESSION_H
