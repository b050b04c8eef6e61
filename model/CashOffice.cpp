/*
 * A cash office is a room with a counter number: text, dump, validity and equality each take the
 * room's part from CRoom and then add the counter.
 */
#include "model/CashOffice.h"

#include <ostream>

#include "core/CheckedOps.h"
#include "core/TextBuilder.h"

namespace {
constexpr const char* kClassName = "CCashOffice";
}  // namespace

CCashOffice::CCashOffice(std::int32_t nNumberOfRoom, std::int32_t nArea,
                         std::int32_t nNumberOfCounter)
    : CRoom(nNumberOfRoom, nArea), m_nNumberOfCounter(nNumberOfCounter) {}

CCashOffice::CCashOffice(const CCashOffice& other) = default;

CCashOffice::~CCashOffice() = default;

std::string CCashOffice::ToString() const {
    return DescribeIfValid(*this, [this](std::ostream& os) {
        // Without the CRoom:: qualifier this would call the same method again, without end. The
        // room's own text closes its line, so the counter starts a new one.
        WriteText(os, CRoom::ToString());
        os << " Counter no. " << m_nNumberOfCounter << "." << std::endl;
    });
}

std::string CCashOffice::DebugInfo() const {
    return BuildText([this](std::ostream& os) {
        WriteText(os, CRoom::DebugInfo());
        // The room's dump comes first, so this class's header stands between the two parts.
        WriteDumpHeader(os, kClassName);
        os << "      m_nNumberOfCounter = " << m_nNumberOfCounter << std::endl;
    });
}

std::string CCashOffice::ClassName() const { return kClassName; }

bool CCashOffice::Assign(const CBasicClass* pOther) {
    return CheckedAssign(*this, pOther);
}

bool CCashOffice::IsEqual(const CBasicClass* pOther) const {
    return CheckedIsEqual(*this, pOther);
}

bool CCashOffice::IsValid() const {
    // Counters run from 1 to 100: 0 and 101 are invalid even in a valid room.
    return CRoom::IsValid() && m_nNumberOfCounter > 0 &&
           m_nNumberOfCounter <= 100;
}

CCashOffice& CCashOffice::operator=(const CCashOffice& other) = default;

bool CCashOffice::operator==(const CCashOffice& other) const {
    return CRoom::operator==(other) &&
           m_nNumberOfCounter == other.m_nNumberOfCounter;
}
