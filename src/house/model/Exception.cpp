#include "house/model/Exception.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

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

// The chain of error objects that one ToString writes, marked as having
// their texts built on this thread for as long as it lives. The chains under
// way form a list of stack frames, innermost first, so a chain of one error
// object, the usual one, is marked without an allocation, and every way out
// of ToString removes the marks.
class CChainInProgress {
  public:
    explicit CChainInProgress(const CException* pFirst)
        : m_pFirst(pFirst), m_pOuter(s_pInnermost) {
        s_pInnermost = this;
    }
    ~CChainInProgress() { s_pInnermost = m_pOuter; }
    CChainInProgress(const CChainInProgress&) = delete;
    CChainInProgress& operator=(const CChainInProgress&) = delete;

    // Joins the next error object of the chain and answers true; answers
    // false, joining nothing, when it is one that the chain holds already,
    // which closes a cycle: the chain then keeps each error object of it once.
    bool Join(const CException* pError) {
        if (m_vecChain.empty()) {
            m_vecChain.push_back(m_pFirst);
        }
        // Brent's cycle detection: each new error object is compared with the
        // one at the last position 2^k - 1 before it; the first to meet it
        // stands one cycle after it, and the first of the cycle is the first
        // error object that stands once more one cycle later.
        if (pError == m_vecChain[m_nMark]) {
            const std::size_t nCycle = m_vecChain.size() - m_nMark;
            std::size_t nStart = 0;
            while (m_vecChain[nStart] != (nStart + nCycle < m_vecChain.size()
                                              ? m_vecChain[nStart + nCycle]
                                              : pError)) {
                ++nStart;
            }
            m_vecChain.resize(nStart + nCycle);
            return false;
        }
        m_vecChain.push_back(pError);
        if ((m_vecChain.size() & (m_vecChain.size() - 1)) == 0) {
            m_nMark = m_vecChain.size() - 1;
        }
        return true;
    }

    // Calls visit for each error object of the chain, in its order.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        if (m_vecChain.empty()) {
            visit(*m_pFirst);
        }
        for (const CException* pError : m_vecChain) {
            visit(*pError);
        }
    }

    // Whether the text of pError is being built on this thread: by a chain
    // under way, or (Outside) by one outside this one.
    static bool Contains(const CException* pError) {
        return s_pInnermost != nullptr && s_pInnermost->InFrames(pError);
    }
    [[nodiscard]] bool Outside(const CException* pError) const {
        return m_pOuter != nullptr && m_pOuter->InFrames(pError);
    }

  private:
    [[nodiscard]] bool InFrames(const CException* pError) const {
        for (const CChainInProgress* p = this; p != nullptr; p = p->m_pOuter) {
            if (p->m_pFirst == pError ||
                std::find(p->m_vecChain.begin(), p->m_vecChain.end(), pError) !=
                    p->m_vecChain.end()) {
                return true;
            }
        }
        return false;
    }

    static thread_local const CChainInProgress* s_pInnermost;
    const CException* m_pFirst;
    // Empty while the chain is its first error object alone.
    std::vector<const CException*> m_vecChain;
    std::size_t m_nMark = 0;
    const CChainInProgress* m_pOuter;
};

thread_local const CChainInProgress* CChainInProgress::s_pInnermost = nullptr;

// The object as an error object of this very class, whose text is this
// file's to write; null for any other object, one of a derived class too,
// whose own ToString decides its text.
const CException* PlainError(const CBasicClass* pObject) {
    return typeid(*pObject) == typeid(CException)
               ? static_cast<const CException*>(pObject)
               : nullptr;
}

}  // namespace

CException::CException(std::string strError, const CBasicClass* pSource)
    : m_strError(std::move(strError)), m_pSource(pSource) {}

CException::CException(const CException& other) = default;

CException::CException(CException&& other) noexcept = default;

CException::~CException() = default;

std::string CException::ToString() const {
    if (!IsValid() || CChainInProgress::Contains(this)) {
        return {};
    }
    // A source that is a plain error object is not asked for its text: its
    // line joins this text, and the chain goes on with its own source, so a
    // chain of any length is written in this one call. It stops at the first
    // source that is another object, which gives the rest of the text, or at
    // an invalid error object or one whose text is under way (of this chain
    // or an outer one), whose text is empty: asked for it, either answers at
    // once.
    CChainInProgress chain(this);
    const CBasicClass* pSource = m_pSource;
    for (const CException* pError = PlainError(pSource);
         pError != nullptr && pError->IsValid() && !chain.Outside(pError) &&
         chain.Join(pError);
         pError = PlainError(pSource)) {
        pSource = pError->m_pSource;
    }
    const std::string strSource = pSource->ToString();

    std::size_t nSize = strSource.size();
    chain.ForEach([&nSize](const CException& error) {
        nSize += kTextSize + error.Error().size();
    });
    CTextWriter writer(nSize);
    chain.ForEach([&writer](const CException& error) {
        writer.Literal("Exception ")
            .Text(error.Error())
            .Literal(" thrown.")
            .EndLine();
    });
    writer.Text(strSource);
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
