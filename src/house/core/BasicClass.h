/// @file
/// @class CBasicClass house/core/BasicClass.h "house/core/BasicClass.h"
/// The abstract root of every domain class of the library.
///
/// Every object of the family offers the same six operations through this
/// root: a description for a reader, a debug dump, its class name, assignment
/// from and comparison with another object whose dynamic type is checked, and
/// a range check of its fields. None of them raises an exception of the
/// library's own: a refusal is a false answer, and an invalid object describes
/// itself with empty text.
///
/// The order of the virtual operations is part of the design: destructor,
/// ToString, DebugInfo, ClassName, Assign, IsEqual, IsValid. A class that adds
/// virtual operations places them after these.
///
/// Threads, for every class of the family, as for the standard library's own
/// types: distinct objects may be used from distinct threads at once, and the
/// const operations of one object (its texts, IsValid, IsEqual, the
/// comparison operators, copying from it, its read accessors) may run in
/// several threads at once; anything else on one object (assignment, Assign and
/// every other operation that is not const) needs the caller's own
/// synchronisation against every other use of that object, as with a standard
/// container. A class's own header says what it adds to this rule.
#ifndef HOUSE_CORE_BASICCLASS_H
#define HOUSE_CORE_BASICCLASS_H

#include <ostream>
#include <string>

#include "house/core/Export.h"

class HOUSE_DETAIL_ROOT_API CBasicClass {
  public:
    /// The root part of an object of the family, which holds no data.
    CBasicClass() = default;
    /// The root holds no data: copying it copies nothing.
    CBasicClass(const CBasicClass&) = default;
    /// Destroying an object through a pointer to the root runs its own class's
    /// destructor.
    virtual ~CBasicClass() = default;

    /// Returns a new text describing the object, or empty text when the
    /// object's own IsValid answers false.
    [[nodiscard]] virtual std::string ToString() const = 0;
    /// Returns a new text listing the stored values, valid or not; a class
    /// that holds objects of the family says how it shows them.
    [[nodiscard]] virtual std::string DebugInfo() const = 0;
    /// Returns the name of the object's class, whatever its values.
    [[nodiscard]] virtual std::string ClassName() const = 0;
    /// Makes this object a copy of `*pOther` when it is of this object's class
    /// (or derived from it) and is not this very object; answers false and
    /// leaves the object unchanged otherwise, also for a null pointer.
    virtual bool Assign(const CBasicClass* pOther) = 0;
    /// Answers whether `*pOther` is of this object's class (or derived from it)
    /// and equal to this object; false for a null pointer, another class and
    /// this very object (a class that answers otherwise for itself says so).
    [[nodiscard]] virtual bool IsEqual(const CBasicClass* pOther) const = 0;
    /// Answers whether every field that the class tests lies in its range.
    [[nodiscard]] virtual bool IsValid() const = 0;

  protected:
    /// Protected, so that no object is assigned through a reference to the
    /// root, which would copy the root part alone; Assign is the checked way.
    CBasicClass& operator=(const CBasicClass&) = default;
};

/// Writes the object's description, its ToString text, into a stream as a
/// zero-terminated text: up to the first zero byte that the text may hold.
/// This is the library's rule for every text that it writes into a stream
/// or into another text. A width set on the stream pads the whole text, as
/// for any text written with <<. An invalid object's text is empty, so it
/// writes the padding alone: `std::setw(5)` gives five blanks.
inline std::ostream& operator<<(std::ostream& os, const CBasicClass& object) {
    const std::string strText = object.ToString();
    // The zero-terminated form is the point here, not an oversight.
    // cppcheck-suppress stlcstrStream
    return os << strText.c_str();  // NOLINT(readability-redundant-string-cstr)
}

#endif  // HOUSE_CORE_BASICCLASS_H
