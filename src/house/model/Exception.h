/// @file
/// @class CException house/model/Exception.h "house/model/Exception.h"
/// The library's error object: a message and the object that raised it.
///
/// It is the one error that the library raises of its own: CHouse::Insert
/// throws it by value on a full house (catch it as CException or as
/// CBasicClass); beside it, a failed allocation throws std::bad_alloc. It
/// refers to its source without owning it: the source must outlive every call
/// of ToString, which asks the source for its own description (and reads its
/// type: a source of a program's own class needs RTTI). Everything else, the
/// message, the dump, the copies and the comparison, uses only the pointer's
/// value, and stays safe once the source is gone.
///
/// Chains of error objects serving as each other's sources are allowed, also
/// cycles. An error object asked for its text while that text is being
/// written gives empty text. So every text ends, and each error object of a
/// cycle is written once.
///
/// A chain of any length is written in one call, in time linear in its
/// length. A source of a class derived from CException is asked for its own
/// text, as any source is:
/// - If the class keeps CException::ToString, the walk goes on with it in
///   the same call.
/// - If its ToString changes CException's text, that ToString is called
///   twice. In the first call, CException::ToString answers empty text, and
///   that call's answer is dropped. The second call nests one level deeper
///   and copies the rest of the text once more. A level takes a few hundred
///   bytes of stack: a chain of 1,000 such objects holds in 1 MiB.
///
/// Threads: as every class of the family (see CBasicClass). ToString reads
/// the source, so no other thread may change the source meanwhile; the marks
/// that end a cycle are kept per thread, so error objects may describe
/// themselves in several threads at once, also the same one.
#ifndef HOUSE_MODEL_EXCEPTION_H
#define HOUSE_MODEL_EXCEPTION_H

#include <string>

#include "house/core/BasicClass.h"
#include "house/core/BuildMode.h"
#include "house/core/Export.h"

class HOUSE_API CException : public CBasicClass {
  public:
    /// Stores the message and the source pointer (which may be null)
    /// unchanged.
    CException(std::string strError, const CBasicClass* pSource);
    /// The copy refers to the same source; a source is never copied.
    CException(const CException& other);
    /// Takes other's message; other still refers to the same source and is
    /// left with a valid, unspecified message.
    CException(CException&& other) noexcept;
    ~CException() override;

    /// "Exception <message> thrown." and a line break, then the source's own
    /// description (nothing more when it is empty), each text up to a zero
    /// byte it may hold (see operator<<).
    [[nodiscard]] std::string ToString() const override;
    /// Three lines: the header, the message, the source's address.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    bool Assign(const CBasicClass* pOther) override;
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// True when there is a source.
    [[nodiscard]] bool IsValid() const override;

    /// Takes other's message and refers to other's source.
    CException& operator=(const CException& other);
    /// As the move constructor; moving an error object into itself changes
    /// nothing.
    CException& operator=(CException&& other) noexcept;
    /// Equal when the messages hold the same bytes and the sources are the
    /// same object (or both null); the sources are never compared by value.
    [[nodiscard]] bool operator==(const CException& other) const;
    /// The negation of the equality operator.
    [[nodiscard]] bool operator!=(const CException& other) const {
        return !(*this == other);
    }

    /// The message, as stored (all its bytes, a zero byte among them).
    [[nodiscard]] const std::string& Error() const noexcept {
        return m_strError;
    }
    /// The object that raised the error, not owned; null when there is none.
    [[nodiscard]] const CBasicClass* Source() const noexcept {
        return m_pSource;
    }

  private:
    std::string m_strError;
    const CBasicClass* m_pSource;
};

#endif  // HOUSE_MODEL_EXCEPTION_H
