#include "house/model/Exception.h"

#include <cstddef>
#include <utility>

#include "house/core/internal/CheckedOps.h"
#include "house/core/internal/TextBuilder.h"

using house::detail::BuildDump;
using house::detail::CheckedAssign;
using house::detail::CheckedIsEqual;
using house::detail::CTextWriter;

namespace {

constexpr const char* kClassName = "CException";
// The text's and the dump's own pieces, besides the message (and the
// source's text): the dump's with the widest address, "0x" and two hex
// digits for each byte of a pointer.
constexpr std::size_t kTextSize = 19;
constexpr std::size_t kDumpSize = 59 + 2 * sizeof(const void*);

// Marks an error object as having its text built on this thread for as long
// as it lives. The marks form a chain of stack frames, innermost first, so
// setting one never allocates and every way out of ToString removes it.
class CTextInProgress {
  public:
    explicit CTextInProgress(const CException* pError)
        : m_pError(pError), m_pOuter(s_pInnermost) {
        s_pInnermost = this;
    }
    ~CTextInProgress() { s_pInnermost = m_pOuter; }
    CTextInProgress(const CTextInProgress&) = delete;
    CTextInProgress& operator=(const CTextInProgress&) = delete;

    static bool Contains(const CException* pError) {
        for (const CTextInProgress* p = s_pInnermost; p != nullptr;
             p = p->m_pOuter) {
            if (p->m_pError == pError) {
                return true;
            }
        }
        return false;
    }

  private:
    static thread_local const CTextInProgress* s_pInnermost;
    const CException* m_pError;
    const CTextInProgress* m_pOuter;
};

thread_local const CTextInProgress* CTextInProgress::s_pInnermost = nullptr;

}  // namespace

CException::CException(std::string strError, const CBasicClass* pSource)
    : m_strError(std::move(strError)), m_pSource(pSource) {}

CException::CException(const CException& other) = default;

CException::CException(CException&& other) noexcept = default;

CException::~CException() = default;

std::string CException::ToString() const {
    if (!IsValid() || CTextInProgress::Contains(this)) {
        return {};
    }
    std::string strSource;
    {
        const CTextInProgress mark(this);
        strSource = m_pSource->ToString();
    }
    CTextWriter writer(kTextSize + m_strError.size() + strSource.size());
    writer.Literal("Exception ")
        .Text(m_strError)
        .Literal(" thrown.")
        .EndLine()
        .Text(strSource);
    return writer.Take();
}

std::string CException::DebugInfo() const {
    return BuildDump(kClassName, kDumpSize + m_strError.size(),
                     [this](CTextWriter& writer) {
                         writer.Literal("   m_strError=")
                             .Text(m_strError)
                             .EndLine()
                             .Literal("   m_pSource=")
                             .Pointer(m_pSource)
                             .EndLine();
                     });
}

std::string CException::ClassName() const { return kClassName; }

bool CException::Assign(const CBasicClass* pOther) {
    return CheckedAssign(*this, pOther);
}

bool CException::IsEqual(const CBasicClass* pOther) const {
    return CheckedIsEqual(*this, pOther);
}

bool CException::IsValid() const { return m_pSource != nullptr; }

CException& CException::operator=(const CException& other) {
    if (this != &other) {
        m_strError = other.m_strError;
        m_pSource = other.m_pSource;
    }
    return *this;
}

CException& CException::operator=(CException&& other) noexcept {
    if (this != &other) {
        m_strError = std::move(other.m_strError);
        m_pSource = other.m_pSource;
    }
    return *this;
}

bool CException::operator==(const CException& other) const {
    return m_strError == other.m_strError && m_pSource == other.m_pSource;
}
