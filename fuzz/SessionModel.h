// What the library must answer during one fuzz session.
//
// The model holds a plain model of every object of the session. It knows what
// the collector must hold and where each house's cursor stands. The session
// applies every operation to its object, and the operation of the same name to
// this model. Then it compares the library's answer and texts with the
// model's. The model works out each answer from the plain models and the rules
// of Model.h, never by asking the library. It looks at the session's objects
// only for their addresses. An error object's source depends on them, and with
// it the error's text, dump and equality. The model checks one thing itself:
// every error object's source is an object of the session. Its text could not
// be known otherwise.
#ifndef HOUSE_FUZZ_SESSIONMODEL_H
#define HOUSE_FUZZ_SESSIONMODEL_H

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Model.h"
#include "SessionRef.h"
#include "house/core/BasicClass.h"

class CSessionModel {
  public:
    // The session's object that a reference names.
    using ObjectLocator = std::function<const CBasicClass&(const SRef&)>;

    // The message of the error that Insert raises on a full house.
    static constexpr const char* kRaisedMessage =
        "CHouse::Insert: out of memory";

    struct SInsertAnswer {
        // Insert raises the error of a full house and changes nothing.
        bool bRaises;
        // Insert stores the room and answers true.
        bool bStores;
    };

    // Room for a model of every object. The session sets each model as it
    // makes the object. The constructor does not ask locateObject, so the
    // model may be made before the objects it will name.
    explicit CSessionModel(ObjectLocator locateObject);

    // An object of the session was set to a new value.
    void SetRoom(std::size_t nIndex, const SRoomModel& room);
    void SetCashOffice(std::size_t nIndex, const SCashOfficeModel& office);
    void SetDate(std::size_t nIndex, const DateModel& date);
    void SetError(std::size_t nIndex, std::string strMessage,
                  const CBasicClass* pSource);
    // House nHouse is a new house founded on date nDate: no rooms.
    void NewHouse(std::size_t nHouse, std::size_t nDate);

    // The operations of a house. Each answers what the library must answer.
    // It changes the models as the library must change its objects. So the
    // session may call it before or after the library.
    SInsertAnswer Insert(std::size_t nHouse, const SRoomLike& roomLike);
    bool Find(std::size_t nHouse, const SRoomLike& roomLike);
    // The error that Insert raises on house nHouse. It refers to the house.
    std::string ExpectedRaisedText(std::size_t nHouse) const;
    std::string ExpectedRaisedDump(std::size_t nHouse) const;
    // Error nError becomes a copy of the error that Insert raised on house
    // nHouse.
    void KeepRaised(std::size_t nError, std::size_t nHouse);

    // A traversal walks with the house's own cursor from the first room, and
    // puts the cursor back afterwards. StartTraversal answers the position
    // that EndTraversal gives back.
    std::size_t StartTraversal(std::size_t nHouse);
    void EndTraversal(std::size_t nHouse, std::size_t nSaved);
    // Whether the walk has passed the last room, as it must have when the
    // traversal ends.
    bool CursorAtEnd(std::size_t nHouse) const;
    // Whether the cursor stands on a room, as it must whenever the callback
    // runs. The room it stands on is the one handed to the callback.
    bool CursorOnRoom(std::size_t nHouse) const;
    std::string ExpectedVisitedText(std::size_t nHouse) const;
    std::string ExpectedVisitedDump(std::size_t nHouse) const;
    bool ExpectedVisitedEqual(std::size_t nHouse,
                              const SRoomLike& roomLike) const;
    void SetVisited(std::size_t nHouse, const SRoomModel& room);
    // The visited room takes the number and area of any room or cash office.
    void AssignVisited(std::size_t nHouse, const SRoomLike& roomLike);
    // The walk moves on from wherever the cursor stands after the callback,
    // which a Find or Insert of the callback may have moved.
    void NextRoom(std::size_t nHouse);

    // The collector. Collect is ForEachDoToString of house nHouse.
    // CollectVisited appends the visited room's text, and Append the text of
    // a room or cash office of the session.
    void Collect(std::size_t nHouse);
    void CollectVisited(std::size_t nHouse);
    void Append(const SRoomLike& roomLike);
    // ClearRoomTexts: the collector is empty.
    void ClearCollected();
    // What the collector must hold.
    const std::string& Collected() const;

    // Assign of target from argument (null when there is none).
    bool Assign(const SRef& target, const std::optional<SRef>& argument);
    // IsEqual of target with argument (null when there is none).
    bool ExpectedIsEqual(const SRef& target,
                         const std::optional<SRef>& argument) const;
    // The typed equality of target with argument, of classes that Assign and
    // IsEqual accept. It is what the equality operators answer, also for an
    // object and itself.
    bool ExpectedEqual(const SRef& target, const SRef& argument) const;
    // The model of target becomes a copy of source's, as Assign and the copy
    // assignment operators make it. A house's cursor goes to the end.
    void CopyModel(const SRef& target, const SRef& source);
    // The text of a copy, at pCopy, of error nSource. The copy is an error
    // object of its own. So a chain of sources that leads back to the original
    // describes the original once more.
    std::string ExpectedErrorCopyText(std::size_t nSource,
                                      const void* pCopy) const;

    // What the accessors must give: the models' own fields, and an error
    // object's message (all its bytes) and source.
    const SRoomModel& ModelOfRoom(std::size_t nIndex) const;
    const SCashOfficeModel& ModelOfCashOffice(std::size_t nIndex) const;
    const DateModel& ModelOfDate(std::size_t nIndex) const;
    // The date, the rooms in list order, and the cursor.
    const SHouseModel& ModelOfHouse(std::size_t nIndex) const;
    const std::string& ExpectedMessage(std::size_t nIndex) const;
    const CBasicClass* ExpectedSource(std::size_t nIndex) const;

    // The six common operations, but for Assign and IsEqual above.
    static const char* ExpectedClassName(EKind eKind);
    bool ExpectedValid(const SRef& ref) const;
    std::string ExpectedText(const SRef& ref) const;
    std::string ExpectedDump(const SRef& ref) const;

  private:
    struct SErrorModel {
        std::string strMessage;
        const CBasicClass* pSource;
    };

    // Whether Assign and IsEqual of an object of class eTarget accept an
    // object of class eArgument.
    static bool Accepts(EKind eTarget, EKind eArgument);
    static bool SameRef(const SRef& first, const SRef& second);

    SRoomModel RoomLikeModel(const SRoomLike& roomLike) const;
    bool RoomLikeValid(const SRoomLike& roomLike) const;
    const SRoomModel& VisitedRoom(std::size_t nHouse) const;
    std::string ExpectedTextOf(const CBasicClass* pObject,
                               std::vector<const void*>& vecInProgress) const;
    std::string ExpectedErrorText(
        const SErrorModel& error, const void* pError,
        std::vector<const void*>& vecInProgress) const;

    ObjectLocator m_fnLocateObject;
    std::vector<DateModel> m_vecDateModels;
    std::vector<SRoomModel> m_vecRoomModels;
    std::vector<SCashOfficeModel> m_vecOfficeModels;
    std::vector<SHouseModel> m_vecHouseModels;
    std::vector<SErrorModel> m_vecErrorModels;
    std::string m_strCollected;
};

#endif  // HOUSE_FUZZ_SESSIONMODEL_H
