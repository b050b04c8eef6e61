/// @file
/// Declares CBasicClass, the root of the library's classes, and the stream
/// operator that writes any of them.
#ifndef HOUSE_CORE_BASICCLASS_H
#define HOUSE_CORE_BASICCLASS_H

#include <ostream>
#include <string>

#include "house/core/Export.h"

/// @class CBasicClass house/core/BasicClass.h "house/core/BasicClass.h"
/// The abstract root of every domain class of the library.
///
/// Every class of the family offers six operations through this root:
/// - ToString, a description for a reader;
/// - DebugInfo, a debug dump;
/// - ClassName, the name of its class;
/// - Assign, assignment from an object whose dynamic type is checked;
/// - IsEqual, comparison with such an object;
/// - IsValid, a range check of its fields.
///
/// None of them raises an exception of the library's own. A refusal is a
/// false answer, and an invalid object describes itself with empty text.
///
/// The virtual operations keep this order, which sets the layout of the
/// virtual table: destructor, ToString, DebugInfo, ClassName, Assign,
/// IsEqual, IsValid. A class that adds virtual operations places them after
/// these.
///
/// Threads follow the rule of the standard library's own types:
/// - Distinct objects may be used from distinct threads at once.
/// - The const operations of one object may run in several threads at once:
///   its texts, IsValid, IsEqual, the comparison operators, copying from it
///   and its read accessors.
/// - Anything else on one object needs the caller's own synchronisation
///   against every other use of that object, as with a standard container.
///   That is assignment, Assign and every other operation that is not const.
///
/// A class's own header says what it adds to this rule.
class HOUSE_DETAIL_ROOT_API CBasicClass {
  public:
    /// Constructs the root part of an object, which holds no data.
    CBasicClass() = default;
    /// Copies nothing: the root holds no data.
    CBasicClass(const CBasicClass&) = default;
    /// Lets a pointer to the root destroy an object: its own class's
    /// destructor runs.
    virtual ~CBasicClass() = default;

    /// Returns a new text describing the object, or empty text when the
    /// object's own IsValid answers false.
    [[nodiscard]] virtual std::string ToString() const = 0;
    /// Returns a new text that lists the stored values, valid or not. A class
    /// that holds objects of the family says how it shows them.
    [[nodiscard]] virtual std::string DebugInfo() const = 0;
    /// Returns the name of the object's class, whatever its values.
    [[nodiscard]] virtual std::string ClassName() const = 0;
    /// Makes this object a copy of `*pOther` and answers true. Accepts an
    /// object of this object's class or of a class derived from it. Answers
    /// false and leaves this object unchanged for any other class, a null
    /// pointer and this very object.
    virtual bool Assign(const CBasicClass* pOther) = 0;
    /// Answers whether `*pOther` equals this object. Accepts an object of this
    /// object's class or of a class derived from it. Answers false for any
    /// other class, a null pointer and this very object. A class that answers
    /// otherwise for itself says so.
    [[nodiscard]] virtual bool IsEqual(const CBasicClass* pOther) const = 0;
    /// Answers whether every field that the class tests lies in its range.
    [[nodiscard]] virtual bool IsValid() const = 0;

  protected:
    /// Keeps assignment through a reference to the root out of reach: it
    /// would copy the root part alone. Assign is the checked way.
    CBasicClass& operator=(const CBasicClass&) = default;
};

/// Writes the object's ToString text into a stream, up to its first zero
/// byte.
///
/// This is the library's rule for every text that it writes into a stream or
/// into another text. A width set on the stream pads the whole text, as
/// for any text written with <<. An invalid object's text is empty, so it
/// writes the padding alone: `std::setw(5)` gives five blanks.
inline std::ostream& operator<<(std::ostream& os, const CBasicClass& object) {
    const std::string strText = object.ToString();
    // The zero-terminated form is the point here, not an oversight.
    // cppcheck-suppress stlcstrStream
    return os << strText.c_str();  // NOLINT(readability-redundant-string-cstr)
}

#endif  // HOUSE_CORE_BASICCLASS_H
