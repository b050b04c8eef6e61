// One run of the fuzz harness over one input.
//
// The session keeps a few objects of every class: houses, rooms, cash
// offices, dates and error objects. CSessionModel keeps a model of each beside
// them. The session reads the input as a sequence of operations:
// - setting objects from any 32-bit values;
// - Insert and Find;
// - traversals whose callback finds, inserts, changes or describes rooms,
//   nests traversals or works on other houses;
// - traversals with each kind of callable: a function pointer, a lambda
//   taking a room or a pointer to it, or a function object;
// - callbacks that throw at a chosen visit and leave one or more walks;
// - the collector and its emptying;
// - copy assignment (both ways and to itself) and copy construction;
// - Assign and IsEqual across classes and with null;
// - the equality and inequality operators both ways, with the hashes of equal
//   objects;
// - the accessors and the house's range of rooms;
// - the six common operations.
// It applies each operation to the object and to the model. As soon as an
// answer or a text differs, it names the difference and aborts the process.
// Only the session decodes the input, through CByteReader. A committed input
// replays the same operations as long as that decoding stays as it is.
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
    // Sets up the objects and empties the collector, so every input starts
    // from the same state.
    explicit CFuzzSession(CByteReader& reader);
    ~CFuzzSession();
    CFuzzSession(const CFuzzSession&) = delete;
    CFuzzSession& operator=(const CFuzzSession&) = delete;

    // Runs every operation of the input, then checks every object.
    void Run();

  private:
    // What a traversal hands to ForEachDo.
    enum class ECallable {
        kFunctionPointer,
        kRoomLambda,
        kPointerLambda,
        kFunctionObject
    };

    // How a traversal runs: its callable, and the visit at which the callback
    // throws (0: none).
    struct SWalkPlan {
        ECallable eCallable;
        std::size_t nThrowAt;
    };

    // A traversal that is running.
    struct SWalk {
        std::size_t nHouse;
        std::size_t nThrowAt;
        std::size_t nVisits;
    };

    // What the callback throws. It leaves every walk deeper than nDepth, the
    // index in m_vecWalks of the walk that catches it.
    struct SWalkLeft {
        std::size_t nDepth;
        std::size_t nSerial;
    };

    // A function object for ForEachDo that counts its own calls. It is never
    // copied, since the walk must use it by reference.
    class CVisitor {
      public:
        explicit CVisitor(CFuzzSession& session) : m_session(session) {}
        CVisitor(const CVisitor&) = delete;
        CVisitor& operator=(const CVisitor&) = delete;
        ~CVisitor() = default;
        void operator()(CRoom* pRoom);
        std::size_t Calls() const { return m_nCalls; }

      private:
        CFuzzSession& m_session;
        std::size_t m_nCalls = 0;
    };

    static void Visit(CRoom* pRoom);
    void OnVisit(CRoom* pRoom);
    void VisitOtherHouse(std::size_t nHouse);

    void RunOperation();
    void RunAddedOperation();
    void SetRoom();
    void SetCashOffice();
    void SetDate();
    void SetError();
    void NewHouse();
    void Insert(std::size_t nHouse, const SRoomLike& roomLike);
    void CheckRaised(const CException& error, std::size_t nHouse);
    void Find(std::size_t nHouse, const SRoomLike& roomLike);
    void Traverse(std::size_t nHouse);
    void Traverse(std::size_t nHouse, const SWalkPlan& plan);
    void Walk(CHouse& house, ECallable eCallable);
    void ThrowIfDue();
    void ClearCollector();
    void Collect(std::size_t nHouse);
    void Append(const SRoomLike& roomLike);
    void CopyAssign();
    void CopyConstruct();
    void AssignAcross();
    void CompareAcross();
    void CompareTyped();
    void CheckSelf(const SRef& ref);
    void CheckObject(const SRef& ref);
    void CheckFields(const SRef& ref);
    void CheckRooms(std::size_t nHouse);
    void CheckEqualHashes(const SRef& first, const SRef& second);
    void CheckAll();

    SRef ReadRef();
    std::optional<SRef> ReadArgument();
    SRoomLike ReadRoomLike();
    SWalkPlan ReadWalkPlan();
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
    // The traversals that are running, the innermost last.
    std::vector<SWalk> m_vecWalks;
    // Whether the added traversal operation started the outermost running
    // traversal. Only then does each nested traversal read its own plan, so
    // the inputs made before it replay as they did.
    bool m_bPlannedWalks = false;
    // How many times a callback threw, and whether its exception is still
    // on its way out of the walks it leaves.
    std::size_t m_nThrows = 0;
    bool m_bLeaving = false;
    std::size_t m_nCallbackActions = 0;
    std::size_t m_nCollections = 0;
    std::size_t m_nOperations = 0;
};

#endif  // HOUSE_FUZZ_FUZZSESSION_H
