#include "house/model/Exception.h"

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_set>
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
// The text's and the dump's own pieces, besides the message and the
// source's text. The dump's take the widest address: "0x" and two hex digits
// for each byte of a pointer.
constexpr std::size_t kTextSize = 19;
constexpr std::size_t kDumpSize = 59 + 2 * sizeof(const void*);

// The error objects whose texts are being written on this thread. Each
// ToString under way has a frame on the stack, innermost first.
//
// A frame alone finds the cycles of its own chain by Brent's method. That
// needs no hash set and no lookup, only the list of the chain, which the
// text needs anyway. Something else may need to know what the frame
// holds: a nested ToString of an error object, or a source asked for its
// text that hands the walk back. Then the frame is published. Its error
// objects go into a hash set that the outermost frame keeps, and every
// lookup is exact and constant time from then on.
class CChainInProgress {
  public:
    explicit CChainInProgress(const CException& first)
        : m_pFirst(&first),
          m_pOuter(s_pInnermost),
          m_pOutermost(m_pOuter != nullptr ? m_pOuter->m_pOutermost : this) {
        s_pInnermost = this;
    }
    ~CChainInProgress() {
        s_pInnermost = m_pOuter;
        if (m_bPublished && m_pOuter != nullptr) {
            m_pOutermost->m_setMarks->erase(m_pFirst);
            for (const CException* pError : m_vecChain) {
                m_pOutermost->m_setMarks->erase(pError);
            }
        }
    }
    CChainInProgress(const CChainInProgress&) = delete;
    CChainInProgress& operator=(const CChainInProgress&) = delete;

    // Answers whether pError, asked for its text, answers at once with empty
    // text. It does when its text is being written on this thread. It does
    // too when the innermost walk asked it and writes its line itself (see
    // Ask).
    static bool Answers(const CException* pError) {
        CChainInProgress* const pInnermost = s_pInnermost;
        if (pInnermost == nullptr) {
            return false;
        }
        pInnermost->Publish();
        if (pInnermost->Holds(pError)) {
            return true;
        }
        if (pInnermost->m_pAsked == pError) {
            pInnermost->m_pAsked = nullptr;
            pInnermost->m_pHandedBack = pError;
            return true;
        }
        return false;
    }

    // Walks the chain on from pSource, joining each error object whose line
    // belongs to this text. Returns the text that follows the lines. The walk
    // ends at a source that gives the rest of the text. It ends too at an
    // error object whose text is empty: invalid, or already being written (a
    // cycle, or an outer chain).
    std::string WalkFrom(const CBasicClass* pSource) {
        while (pSource != nullptr) {
            const CException* pError = nullptr;
            if (typeid(*pSource) == typeid(CException)) {
                pError = static_cast<const CException*>(pSource);
                if (!pError->IsValid()) {
                    return {};
                }
            } else {
                std::string strText = Ask(*pSource, pError);
                if (pError == nullptr) {
                    return strText;
                }
            }
            if (!Join(*pError)) {
                return {};
            }
            pSource = pError->Source();
        }
        return {};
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

  private:
    // Asks a source that is not a plain error object for its text, through
    // the virtual table. An error object of a class that keeps
    // CException::ToString hands itself back in pHandedBack, with empty
    // text. The walk goes on with it, in this call. An override that called
    // CException::ToString and changed its text made it without the rest of
    // the chain. So it is asked once more, and that answer is the rest.
    std::string Ask(const CBasicClass& source, const CException*& pHandedBack) {
        m_pAsked = &source;
        std::string strText = source.ToString();
        m_pAsked = nullptr;
        pHandedBack = std::exchange(m_pHandedBack, nullptr);
        if (pHandedBack != nullptr && !strText.empty()) {
            pHandedBack = nullptr;
            return source.ToString();
        }
        return strText;
    }

    // Adds the next error object of the chain and answers true. Answers
    // false, adding nothing, when the chain holds it already (a cycle). It
    // answers false too when its text is written outside this walk.
    bool Join(const CException& error) {
        if ((m_bPublished || m_pOuter != nullptr) && Holds(&error)) {
            return false;
        }
        if (m_vecChain.empty()) {
            m_vecChain.push_back(m_pFirst);
        }
        if (m_bPublished) {
            m_vecChain.push_back(&error);
            m_pOutermost->m_setMarks->insert(&error);
            return true;
        }
        // Brent's method: each error object is compared with the one at the
        // last position 2^k - 1 before it. The first to meet it stands one
        // cycle after it. The first of the cycle is the first error object
        // that stands once more one cycle later. The chain keeps each error
        // object of the cycle once.
        if (&error == m_vecChain[m_nMark]) {
            const std::size_t nCycle = m_vecChain.size() - m_nMark;
            std::size_t nStart = 0;
            while (m_vecChain[nStart] != (nStart + nCycle < m_vecChain.size()
                                              ? m_vecChain[nStart + nCycle]
                                              : &error)) {
                ++nStart;
            }
            m_vecChain.resize(nStart + nCycle);
            return false;
        }
        m_vecChain.push_back(&error);
        if ((m_vecChain.size() & (m_vecChain.size() - 1)) == 0) {
            m_nMark = m_vecChain.size() - 1;
        }
        return true;
    }

    // Puts every error object of this frame into the marks, and the ones it
    // joins later too. A published frame holds no cycle, since a plain chain
    // that cycles meets nothing that would publish it.
    void Publish() {
        if (m_bPublished) {
            return;
        }
        std::optional<std::unordered_set<const CException*>>& setMarks =
            m_pOutermost->m_setMarks;
        if (!setMarks) {
            setMarks.emplace();
        }
        m_bPublished = true;
        setMarks->insert(m_pFirst);
        for (const CException* pError : m_vecChain) {
            setMarks->insert(pError);
        }
    }
    // Only once this frame or an outer one is published.
    [[nodiscard]] bool Holds(const CException* pError) const {
        return m_pOutermost->m_setMarks->count(pError) != 0;
    }

    static thread_local CChainInProgress* s_pInnermost;
    const CException* m_pFirst;
    // Empty while the chain is its first error object alone, the usual text,
    // which then allocates nothing here.
    std::vector<const CException*> m_vecChain;
    std::size_t m_nMark = 0;
    bool m_bPublished = false;
    CChainInProgress* m_pOuter;
    CChainInProgress* m_pOutermost;
    // The published frames' error objects, kept by the outermost frame, and
    // made only when one is published.
    std::optional<std::unordered_set<const CException*>> m_setMarks;
    const CBasicClass* m_pAsked = nullptr;
    const CException* m_pHandedBack = nullptr;
};

thread_local CChainInProgress* CChainInProgress::s_pInnermost = nullptr;

}  // namespace

CException::CException(std::string strError, const CBasicClass* pSource)
    : m_strError(std::move(strError)), m_pSource(pSource) {}

CException::CException(const CException& other) = default;

CException::CException(CException&& other) noexcept = default;

CException::~CException() = default;

std::string CException::ToString() const {
    if (!IsValid() || CChainInProgress::Answers(this)) {
        return {};
    }
    CChainInProgress chain(*this);
    const std::string strSource = chain.WalkFrom(m_pSource);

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
