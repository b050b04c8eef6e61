/// @file
/// Declares CHouse, a house of rooms, and the collector of the rooms' texts.
#ifndef HOUSE_CONTAINER_HOUSE_H
#define HOUSE_CONTAINER_HOUSE_H

#include <cassert>
#include <cstddef>
#include <functional>
#include <list>
#include <sstream>
#include <string>
#include <type_traits>
#if __cplusplus >= 202002L
#include <ranges>
#endif

#include "house/core/BasicClass.h"
#include "house/core/BuildMode.h"
#include "house/core/Export.h"
#include "house/core/FunctionRef.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

/// Collects the room texts that AppendRoomText writes.
///
/// Every house of the same copy of the library shares it:
/// - A process that uses the shared library has one.
/// - Each module (program or plugin) that links the static library has one
///   of its own.
///
/// It grows with every append until ClearRoomTexts empties it. The library
/// guards it with a lock of its own, so never write into it directly. Use
/// these functions, which take the lock:
/// - ForEachDoToString reads it.
/// - AppendRoomText appends to it.
/// - ClearRoomTexts empties it.
///
/// The lock lets distinct houses collect from distinct threads at once.
/// AppendRoomText and ClearRoomTexts are safe from any thread. Every room
/// text in the collector is whole, in the order of the appends. So other
/// houses' texts may stand between the texts of one ForEachDoToString.
///
/// It is constructed empty with init_priority(101). That puts it before
/// every static object of the program that has no init_priority, or a later
/// one (102 and above), whatever the link order.
/// It is destroyed after them. So those objects may use a house in their
/// constructors and destructors. An object of the program with
/// init_priority(101) itself may be constructed before the collector, since
/// equal priorities run in link order. Such an object must not use a house.
extern HOUSE_API std::ostringstream g_osForEachDo;

/// Writes the room's description into the collector, g_osForEachDo, with
/// nothing before or after it. pRoom must not be null (a debug check: see
/// CHouse). A failed allocation throws std::bad_alloc and leaves the
/// collector as it was.
HOUSE_API void AppendRoomText(CRoom* pRoom);

/// Empties the collector, g_osForEachDo, and gives back the memory it held.
/// Call it to bound what the collector holds.
HOUSE_API void ClearRoomTexts();

class HOUSE_API CHouse;

namespace house::detail {

/// Walks the house for every CHouse::ForEachDo. It is compiled into the
/// library once, and each ForEachDo hands it the callable by reference.
HOUSE_API void ForEachRoom(CHouse& house, CFunctionRef<void(CRoom*)> function);

/// Runs the library's own walk behind ForEachRoom, which moves a house's
/// cursor.
class HOUSE_DETAIL_MODE_TAG CHouseWalk;

/// Stops the program when function is a null function pointer or a null
/// pointer to member. Any other callable passes. Every CHouse::ForEachDo
/// calls it, and CHouse says which build decides it.
template <class Function>
void AssertFunctionNotNull(const Function& function) noexcept {
    if constexpr (std::is_pointer_v<Function> ||
                  std::is_member_pointer_v<Function>) {
        assert(function != nullptr && "ForEachDo is given a null function");
    }
    static_cast<void>(function);
}

}  // namespace house::detail

/// @class CHouse house/container/House.h "house/container/House.h"
/// A house: a foundation date and a list of rooms.
///
/// The house keeps a cursor into its own list: Find places it, and the walks
/// move it.
///
/// A walk (ForEachDo, ForEachDoToString) must not destroy its house, assign
/// to it (by a copy or a move) or move from it. The walk would go on with
/// rooms and a cursor that are gone or replaced. A debug check stops each of
/// these. Debug checks also stop a null function for ForEachDo and a null
/// room for AppendRoomText.
///
/// The debug checks are assertions. The build that compiles each one
/// decides whether it runs:
/// - The null check of the template ForEachDo (any callable) is compiled
///   into the caller's program. It follows the caller's NDEBUG.
/// - Every other check is compiled into the library and follows the
///   library's NDEBUG. The null check of ForEachDo(void (*)(CRoom*)) is one
///   of them.
///
/// Threads follow the family's rule (see CBasicClass). Find, ForEachDo and
/// ForEachDoToString are not const operations, since they move the cursor.
/// ForEachDo runs its function on the calling thread. g_osForEachDo says
/// what holds for the collector.
class HOUSE_API CHouse : public CBasicClass {
  public:
    /// Makes a house with that foundation date and no rooms. Stores the date
    /// as it comes, valid or not.
    explicit CHouse(const CDate& dtDateOfFoundation);
    /// Copies other's date and rooms. The cursor stands at the end of the new
    /// house's own list.
    CHouse(const CHouse& other);
    /// Takes other's date and rooms without copying a room. `other` keeps its
    /// date and has no rooms. The cursor stands at the end of this house's
    /// list, as after a copy. Nothing reads the cursor before Find or
    /// ForEachDo sets it again, and the end is valid whatever other's was.
    /// Must not run during one of other's walks (see the class comment).
    CHouse(CHouse&& other) noexcept;
    /// Destroys the house and its rooms. Must not run during one of the
    /// house's own walks (see the class comment).
    ~CHouse() override;

    /// Returns a head line with the date and the room count, then each room's
    /// text. Each room's text is indented by three blanks and followed by an
    /// empty line. Returns empty text for an invalid house.
    [[nodiscard]] std::string ToString() const override;
    /// Returns the date, the room count and each room. The date and the rooms
    /// show by their descriptions, which are empty for an invalid one.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    bool Assign(const CBasicClass* pOther) override;
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// Answers whether the date and every stored room are valid.
    [[nodiscard]] bool IsValid() const override;

    /// Gives this house other's date and copies of other's rooms, in the same
    /// order. The cursor then stands at the end of this house's list.
    /// Assigning a house to itself changes nothing. A failed allocation
    /// throws std::bad_alloc and leaves this house unchanged: its date, its
    /// rooms and its cursor. Must not run during one of this house's walks
    /// (see the class comment).
    CHouse& operator=(const CHouse& other);
    /// Moves other's date and rooms, as the move constructor does. Moving a
    /// house to itself changes nothing. Must not run during a walk of either
    /// house (see the class comment).
    CHouse& operator=(CHouse&& other) noexcept;
    /// Answers whether the dates are equal and this house holds an equal room
    /// for every room of other. Order and counts play no part.
    ///
    /// So the comparison is one-way. A house that holds rooms A and B equals
    /// a house of the same date that holds A alone, but not the reverse. And
    /// `a != b` may differ from `b != a`.
    [[nodiscard]] bool operator==(const CHouse& other) const;
    /// Answers the negation of the equality operator.
    [[nodiscard]] bool operator!=(const CHouse& other) const {
        return !(*this == other);
    }

    /// Stores a copy of a valid room that the house lacks, and answers true.
    ///
    /// The copy is a plain CRoom: a cash office loses its counter. Insert
    /// answers false and stores nothing in two cases:
    /// - room's own IsValid answers false (CRoom says which rooms are valid);
    /// - an equal room is stored. The cursor is then placed on that room.
    ///
    /// A house holds at most 357913942 rooms: one more than its limit of
    /// 357913941, since Insert raises only once the house holds more rooms
    /// than the limit. A full house raises for every valid room, an equal one
    /// too. Insert then throws CException and leaves the house unchanged. A
    /// failed allocation throws std::bad_alloc and leaves the house unchanged
    /// too.
    ///
    /// The error object's source is this house, and its ToString includes the
    /// house's text. So read the error while the house lives. A handler
    /// outside the house's scope meets an error whose source is destroyed, as
    /// in `try { CHouse house(date); ... } catch (const CException& e)`.
    /// CException says what stays safe then.
    bool Insert(const CRoom& room);
    /// Answers whether an equal room is stored. Places the cursor on the first
    /// such room, or leaves the cursor alone when there is none.
    bool Find(const CRoom& room);
    /// Calls pFunction once for each stored room, in list order.
    ///
    /// pFunction must not be null (a debug check: see the class comment). The
    /// walk moves the cursor itself, so pFunction can steer it:
    /// - A room that pFunction inserts is reached.
    /// - A successful Find from pFunction moves the walk on to the room after
    ///   the one found.
    ///
    /// The cursor is put back afterwards, also when pFunction throws.
    /// pFunction may change each room as it likes, and nothing checks the
    /// rooms afterwards. So IsValid answers false once one of them is invalid,
    /// and rooms made equal stay side by side. The class comment says what
    /// pFunction must not do to the house.
    void ForEachDo(void (*pFunction)(CRoom*));
    /// Walks the rooms as the function pointer's ForEachDo does, with any
    /// callable.
    ///
    /// The callable may be a lambda that captures, a function object, or a
    /// pointer to a member of CRoom such as `&CRoom::IsValid`. It is invoked
    /// as std::invoke does, once for each stored room, in list order:
    /// - with the room, when it takes a CRoom& (a generic lambda does);
    /// - else with a pointer to the room.
    ///
    /// What it returns is dropped. It is the function pointer's walk exactly,
    /// and everything said of that walk holds for this one. The callable is
    /// used by reference, never copied.
    // std::disjunction asks for the CRoom* form only when the CRoom& form
    // fails: asking a generic lambda would compile its body for a pointer.
    template <class Function, class = std::enable_if_t<std::disjunction_v<
                                  std::is_invocable<Function&, CRoom&>,
                                  std::is_invocable<Function&, CRoom*>>>>
    void ForEachDo(Function&& function) {
        house::detail::AssertFunctionNotNull(function);
        auto visit = [&function](CRoom* pRoom) {
            if constexpr (std::is_invocable_v<Function&, CRoom&>) {
                static_cast<void>(std::invoke(function, *pRoom));
            } else {
                static_cast<void>(std::invoke(function, pRoom));
            }
        };
        house::detail::ForEachRoom(*this, visit);
    }
    /// Appends every room's text to the collector, g_osForEachDo, and returns
    /// all that it holds. That is what every house has appended since the
    /// collector was made or last emptied by ClearRoomTexts.
    std::string ForEachDoToString();

    /// A read-only view of the stored rooms, in list order.
    ///
    /// It is a range of const iterators, for a range-for and the standard
    /// algorithms. In C++20 it is also a sized, borrowed range for the range
    /// algorithms: an iterator found in the temporary that Rooms() returns
    /// stays usable. It owns nothing and never moves the cursor. It is valid
    /// as long as the house is, and reads the house as it is when it is used.
    ///
    /// Its iterators, and the references to rooms they give, follow
    /// std::list's rule. Insert, Find and the walks leave them valid, since
    /// Insert only appends. So does anything else that keeps the stored
    /// rooms. Only erasing or replacing the rooms invalidates them: assigning
    /// to the house, moving into it or from it, and destroying it.
    class CRoomRange {
      public:
        /// A bidirectional iterator over const rooms.
        using const_iterator = std::list<CRoom>::const_iterator;
        /// The same: the rooms are read-only through the range.
        using iterator = const_iterator;

        /// Returns the first room, or end() for a house without rooms.
        [[nodiscard]] const_iterator begin() const noexcept {
            return m_pRooms->begin();
        }
        /// Returns the position after the last room.
        [[nodiscard]] const_iterator end() const noexcept {
            return m_pRooms->end();
        }
        /// Returns how many rooms the house holds.
        [[nodiscard]] std::size_t size() const noexcept {
            return m_pRooms->size();
        }
        /// Answers whether the house holds no rooms.
        [[nodiscard]] bool empty() const noexcept { return m_pRooms->empty(); }

      private:
        friend class CHouse;
        explicit CRoomRange(const std::list<CRoom>& rooms) noexcept
            : m_pRooms(&rooms) {}

        const std::list<CRoom>* m_pRooms;
    };

    /// Returns the foundation date, as stored (valid or not).
    [[nodiscard]] const CDate& DateOfFoundation() const noexcept {
        return m_dtDateOfFoundation;
    }
    /// Returns how many rooms the house holds.
    [[nodiscard]] std::size_t RoomCount() const noexcept {
        return m_vecSet.size();
    }
    /// Returns the stored rooms, in list order (see CRoomRange).
    [[nodiscard]] CRoomRange Rooms() const& noexcept {
        return CRoomRange(m_vecSet);
    }
    /// Is deleted: the range of a temporary house would outlive the house.
    /// That happens in `auto rooms = MakeHouse().Rooms();`, and before C++23
    /// in a range-for over `MakeHouse().Rooms()`. Name the house instead.
    CRoomRange Rooms() const&& = delete;

  private:
    friend class house::detail::CHouseWalk;

    CDate m_dtDateOfFoundation;
    std::list<CRoom> m_vecSet;
    std::list<CRoom>::iterator m_itCurrent;
    // Counts this house's running walks, for the debug checks of the
    // destructor, the move constructor and the assignments. Every build keeps
    // it, so that the class has one layout whether the library or its user
    // was built with NDEBUG or not.
    unsigned int m_nTraversals = 0;
};

#if __cplusplus >= 202002L
// The range refers to the house's list and owns nothing. So an iterator
// that a range algorithm returns for a temporary range, the result of
// Rooms(), stays as valid as the house's own iterators.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<CHouse::CRoomRange> =
    true;
#endif

#endif  // HOUSE_CONTAINER_HOUSE_H
