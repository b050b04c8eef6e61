/// @file
/// Declares CException, the one error object that the library raises of its
/// own.
#ifndef HOUSE_MODEL_EXCEPTION_H
#define HOUSE_MODEL_EXCEPTION_H

#include <string>

#include "house/core/BasicClass.h"
#include "house/core/BuildMode.h"
#include "house/core/Export.h"

/// @class CException house/model/Exception.h "house/model/Exception.h"
/// The library's error object: a message and the object that raised it.
///
/// CHouse::Insert throws it by value on a full house. Catch it as CException
/// or as CBasicClass. Beside it, a failed allocation throws std::bad_alloc.
///
/// It refers to its source without owning it. ToString asks the source for
/// its own description and reads its type. So:
/// - the source must outlive every call of ToString;
/// - a source of a program's own class needs RTTI.
///
/// Everything else uses only the pointer's value, and stays safe once the
/// source is gone: the message, the dump, the copies and the comparison.
///
/// Threads follow the family's rule (see CBasicClass). ToString reads the
/// source, so no other thread may change the source meanwhile. The marks
/// that end a cycle (see ToString) are kept per thread. So error objects may
/// describe themselves in several threads at once, the same one too.
class HOUSE_API CException : public CBasicClass {
  public:
    /// Stores the message and the source pointer unchanged. The source may be
    /// null.
    CException(std::string strError, const CBasicClass* pSource);
    /// Copies the message and refers to the same source, which is never
    /// copied.
    CException(const CException& other);
    /// Takes other's message. `other` still refers to the same source, and is
    /// left with a valid, unspecified message.
    CException(CException&& other) noexcept;
    ~CException() override;

    /// Returns "Exception <message> thrown." and a line break, then the
    /// source's own description. Nothing follows when that is empty. Each
    /// text ends at a zero byte it may hold (see operator<<). Returns empty
    /// text for an error object without a source.
    ///
    /// Error objects may serve as each other's sources, in chains and in
    /// cycles. An error object asked for its text while that text is being
    /// written gives empty text. So every text ends, and each error object
    /// of a cycle is written once.
    ///
    /// A chain of any length is written in one call, in time linear in its
    /// length. A source of a class derived from CException is asked for its
    /// own text, as any source is:
    /// - If the class keeps CException::ToString, the walk goes on with it in
    ///   the same call.
    /// - If its ToString changes CException's text, that ToString is called
    ///   twice. In the first call, CException::ToString answers empty text,
    ///   and that call's answer is dropped. The second call nests one level
    ///   deeper and copies the rest of the text once more. A level takes a
    ///   few hundred bytes of stack: a chain of 1,000 such objects holds in
    ///   1 MiB.
    [[nodiscard]] std::string ToString() const override;
    /// Returns three lines: the header, the message, the source's address.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    bool Assign(const CBasicClass* pOther) override;
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// Answers whether there is a source.
    [[nodiscard]] bool IsValid() const override;

    /// Copies other's message and refers to other's source.
    CException& operator=(const CException& other);
    /// Moves as the move constructor does. Moving an error object into itself
    /// changes nothing.
    CException& operator=(CException&& other) noexcept;
    /// Answers whether the messages hold the same bytes and the sources are
    /// the same object, or both null. The sources are never compared by
    /// value.
    [[nodiscard]] bool operator==(const CException& other) const;
    /// Answers the negation of the equality operator.
    [[nodiscard]] bool operator!=(const CException& other) const {
        return !(*this == other);
    }

    /// Returns the message as stored, with all its bytes, zero bytes too.
    [[nodiscard]] const std::string& Error() const noexcept {
        return m_strError;
    }
    /// Returns the object that raised the error, which it does not own. Returns
    /// null when there is none.
    [[nodiscard]] const CBasicClass* Source() const noexcept {
        return m_pSource;
    }

  private:
    std::string m_strError;
    const CBasicClass* m_pSource;
};

#endif  // HOUSE_MODEL_EXCEPTION_H
