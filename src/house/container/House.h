/// @file
/// @class CHouse house/container/House.h "house/container/House.h"
/// A house: a foundation date and a list of rooms.
///
/// Its rooms are those that Insert let in (see Insert). A walk's function
/// gets each stored room to change as it likes: nothing checks the rooms
/// afterwards, so IsValid answers false once one of them is invalid, and
/// rooms made equal stay side by side. The house keeps a cursor into its own
/// list (see Find and ForEachDo). ForEachDoToString gathers room texts in the
/// collector g_osForEachDo, which says who shares it and how it grows.
///
/// Equality is one-way: a house equals another of the same date when it holds
/// an equal room for every room of the other; order and counts play no part.
/// So a house that holds rooms A and B equals a house of the same date that
/// holds A alone, but not the reverse, and `a != b` may differ from `b != a`.
///
/// A walk (ForEachDo, ForEachDoToString) forbids destroying its house,
/// assigning to it (by a copy or a move) and moving from it while it runs:
/// the walk would go on with rooms and a cursor that are gone or replaced.
/// Each is a debug check, and so is a null function for ForEachDo and a null
/// room for AppendRoomText. The debug checks are assertions, and the build that
/// compiles each decides it: the null check of the template ForEachDo (any
/// callable) is compiled into the caller's program and follows the caller's
/// NDEBUG; every other one, the null check of ForEachDo(void (*)(CRoom*))
/// included, is compiled into the library and follows the library's NDEBUG.
///
/// Threads: the family's rule (see CBasicClass); Find, ForEachDo and
/// ForEachDoToString are not const operations, since they move the cursor.
/// ForEachDo runs its function on the calling thread. The collector is guarded
/// by the library: distinct houses may collect from distinct threads at once,
/// and AppendRoomText and ClearRoomTexts are safe from any thread. Every room
/// text in the collector is whole, in the order of the appends, so other
/// houses' texts may stand between one ForEachDoToString's own.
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

/// The collector of room texts, shared by every house of the same copy of the
/// library: a process that uses the shared library has one, and each module
/// (program or plugin) that links the static library has one of its own.
///
/// It is constructed empty with init_priority(101), so before every static
/// object of the program that has no init_priority of its own or a later one
/// (102 and above), whatever the order in which the program and the library
/// are linked, and it is destroyed after them: those objects may use a house
/// in their constructors and destructors. An object of the program with
/// init_priority(101) itself may be constructed before the collector (equal
/// priorities run in link order) and must not use a house.
///
/// It grows with every append until ClearRoomTexts empties it. The library
/// guards it with a lock of its own: read it through
/// ForEachDoToString, append to it through AppendRoomText and empty it
/// through ClearRoomTexts only; never write into it directly.
extern HOUSE_API std::ostringstream g_osForEachDo;

/// Writes the room's description into the collector, g_osForEachDo, with
/// nothing before or after it. pRoom must not be null (a debug check: see
/// CHouse).
HOUSE_API void AppendRoomText(CRoom* pRoom);

/// Empties the collector, g_osForEachDo, so that a program can bound what it
/// holds; the memory it held is given back.
HOUSE_API void ClearRoomTexts();

class HOUSE_API CHouse;

namespace house::detail {

/// The walk of every CHouse::ForEachDo, compiled into the library once; each
/// ForEachDo hands it the callable by reference.
HOUSE_API void ForEachRoom(CHouse& house, CFunctionRef<void(CRoom*)> function);

/// The library's own walk behind ForEachRoom, which moves a house's cursor.
class HOUSE_DETAIL_MODE_TAG CHouseWalk;

/// The null check of every CHouse::ForEachDo (which build decides it: see
/// CHouse): stops when function is a null function pointer or a null pointer
/// to member; any other callable passes.
template <class Function>
void AssertFunctionNotNull(const Function& function) noexcept {
    if constexpr (std::is_pointer_v<Function> ||
                  std::is_member_pointer_v<Function>) {
        assert(function != nullptr && "ForEachDo is given a null function");
    }
    static_cast<void>(function);
}

}  // namespace house::detail

class HOUSE_API CHouse : public CBasicClass {
  public:
    /// A house with that foundation date (stored as it comes, valid or not)
    /// and no rooms.
    explicit CHouse(const CDate& dtDateOfFoundation);
    /// The same date and copies of the same rooms; the cursor at the end of
    /// the new house's own list.
    CHouse(const CHouse& other);
    /// Takes other's date and rooms without copying a room; other keeps its
    /// date and has no rooms. The cursor stands at the end of this house's
    /// list, as after a copy: nothing reads the cursor before Find or
    /// ForEachDo sets it again, and the end is valid whatever other's was.
    /// Not during one of other's walks (see the class comment).
    CHouse(CHouse&& other) noexcept;
    /// Not during one of the house's own walks (see the class comment).
    ~CHouse() override;

    /// A head line with the date and the room count, then each room's text
    /// indented by three blanks and followed by an empty line.
    [[nodiscard]] std::string ToString() const override;
    /// The date and each room by their descriptions (empty for an invalid
    /// date or room), and the room count.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    bool Assign(const CBasicClass* pOther) override;
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// The date and every stored room are valid.
    [[nodiscard]] bool IsValid() const override;

    /// Afterwards both houses have equal dates and pairwise equal rooms in
    /// the same order; the cursor stands at the end of this house's list.
    /// Assigning a house to itself changes nothing. A failed allocation
    /// (std::bad_alloc) leaves this house unchanged: its date, its rooms and
    /// its cursor. Not during one of this house's walks (see the class
    /// comment).
    CHouse& operator=(const CHouse& other);
    /// As the move constructor; moving a house to itself changes nothing.
    /// Not during a walk of either house (see the class comment).
    CHouse& operator=(CHouse&& other) noexcept;
    /// Equal dates, and an equal room here for every room of other (one-way:
    /// see the class comment).
    [[nodiscard]] bool operator==(const CHouse& other) const;
    /// The negation of the equality operator.
    [[nodiscard]] bool operator!=(const CHouse& other) const {
        return !(*this == other);
    }

    /// Stores a copy of a valid room that the house lacks and answers true, or
    /// answers false and stores nothing.
    ///
    /// The copy is a plain CRoom (a cash office loses its counter). The answer
    /// is false when room's own IsValid answers false (CRoom says which rooms
    /// are valid) or when an equal room is stored (the cursor is then placed
    /// on that room).
    ///
    /// Throws CException, leaving the house unchanged, when room is valid and
    /// the house already holds more rooms than its limit of 357913941: a
    /// house holds at most 357913942 rooms, and once it does, every valid
    /// room raises, an equal one too. The error object's source is this
    /// house, whose text its ToString includes: read the error while the
    /// house lives. A handler outside the house's scope, as in
    /// `try { CHouse house(date); ... } catch (const CException& e)`, meets
    /// an error whose source is destroyed (CException says what stays safe).
    bool Insert(const CRoom& room);
    /// Answers whether an equal room is stored and places the cursor on the
    /// first such room; leaves the cursor alone otherwise.
    bool Find(const CRoom& room);
    /// Calls pFunction, which must not be null, once for each stored room, in
    /// list order, walking with the cursor itself: a room that pFunction
    /// inserts is reached, and a successful Find from pFunction moves the walk
    /// on to the room after the one found. The cursor is put back afterwards.
    /// What pFunction must not do to the house: see the class comment.
    void ForEachDo(void (*pFunction)(CRoom*));
    /// The same walk, for any callable invocable with a CRoom& or with a
    /// CRoom* (a lambda that captures, a function object, a pointer to a
    /// member of CRoom such as &CRoom::IsValid): the callable is invoked, as
    /// std::invoke does, with the room or, if it takes no CRoom&, with a
    /// pointer to it (a generic lambda gets the room), once for
    /// each stored room in list order, and what it returns is dropped: it is
    /// the function pointer's walk exactly, and everything said of that walk
    /// holds for it. An exception from the callable leaves the walk, with
    /// the cursor put back. The callable is used by reference, never copied.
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
    /// everything it holds: what every house has appended to it since it was
    /// made or last emptied by ClearRoomTexts.
    std::string ForEachDoToString();

    /// A read-only view of the stored rooms, in list order: a range of
    /// const iterators for a range-for and the standard algorithms, and in
    /// C++20 a sized, borrowed range for the range algorithms (an iterator
    /// found in the temporary that Rooms() returns stays usable). It owns
    /// nothing and never moves the cursor; it is valid as long as the house
    /// is, and reads the house as it is when it is used.
    ///
    /// Its iterators, and the references to rooms they give, follow
    /// std::list's rule: Insert, Find and the walks leave them valid (Insert
    /// only appends), and so does anything else that keeps the stored rooms.
    /// Only erasing or replacing the rooms invalidates them: assigning to the
    /// house, moving into it or from it, destroying it.
    class CRoomRange {
      public:
        /// A bidirectional iterator over const rooms.
        using const_iterator = std::list<CRoom>::const_iterator;
        /// The same: the rooms are read-only through the range.
        using iterator = const_iterator;

        /// The first room, or end() for a house without rooms.
        [[nodiscard]] const_iterator begin() const noexcept {
            return m_pRooms->begin();
        }
        /// The position after the last room.
        [[nodiscard]] const_iterator end() const noexcept {
            return m_pRooms->end();
        }
        /// How many rooms the house holds.
        [[nodiscard]] std::size_t size() const noexcept {
            return m_pRooms->size();
        }
        /// Whether the house holds no rooms.
        [[nodiscard]] bool empty() const noexcept { return m_pRooms->empty(); }

      private:
        friend class CHouse;
        explicit CRoomRange(const std::list<CRoom>& rooms) noexcept
            : m_pRooms(&rooms) {}

        const std::list<CRoom>* m_pRooms;
    };

    /// The foundation date, as stored (valid or not).
    [[nodiscard]] const CDate& DateOfFoundation() const noexcept {
        return m_dtDateOfFoundation;
    }
    /// How many rooms the house holds.
    [[nodiscard]] std::size_t RoomCount() const noexcept {
        return m_vecSet.size();
    }
    /// The stored rooms, in list order (see CRoomRange).
    [[nodiscard]] CRoomRange Rooms() const& noexcept {
        return CRoomRange(m_vecSet);
    }
    /// Refused: the range of a temporary house would outlive the house, as in
    /// `auto rooms = MakeHouse().Rooms();` (and, before C++23, in a range-for
    /// over `MakeHouse().Rooms()`). Name the house.
    CRoomRange Rooms() const&& = delete;

  private:
    friend class house::detail::CHouseWalk;

    CDate m_dtDateOfFoundation;
    std::list<CRoom> m_vecSet;
    std::list<CRoom>::iterator m_itCurrent;
    // How many of this house's walks are running, for the debug checks of the
    // destructor, the move constructor and the assignments. Kept in every
    // build, so that the class has one layout whether the library or its user
    // was built with NDEBUG or not.
    unsigned int m_nTraversals = 0;
};

#if __cplusplus >= 202002L
// The range refers to the house's list and owns nothing, so an iterator that
// a range algorithm returns for a temporary range (the result of Rooms())
// stays as valid as the house's own iterators.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<CHouse::CRoomRange> =
    true;
#endif

#endif  // HOUSE_CONTAINER_HOUSE_H
