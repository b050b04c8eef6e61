/*
 * Holds a room's number and area, which the constructor stores unchecked, so a room out of range
 * can exist and only IsValid tells; Assign and IsEqual pass their base pointer on to shared
 * helpers.
 */
#include "model/Room.h"

#include <ostream>

#include "core/CheckedOps.h"
#include "core/TextBuilder.h"

namespace {
constexpr const char* kClassName = "CRoom";
}  // namespace

CRoom::CRoom(std::int32_t nNumberOfRoom, std::int32_t nArea)
    : m_nNumberOfRoom(nNumberOfRoom), m_nArea(nArea) {}

CRoom::~CRoom() = default;

std::string CRoom::ToString() const {
    return DescribeIfValid(*this, [this](std::ostream& os) {
        os << "Room no. " << m_nNumberOfRoom << " covers an area of " << m_nArea
           << " square feet." << std::endl;
    });
}

std::string CRoom::DebugInfo() const {
    return BuildDump(kClassName, [this](std::ostream& os) {
        // The area comes before the number here, the reverse of the constructor and ToString.
        os << "      m_nArea         = " << m_nArea
           << "      m_nNumberOfRoom = " << m_nNumberOfRoom << std::endl;
    });
}

std::string CRoom::ClassName() const { return kClassName; }

bool CRoom::Assign(const CBasicClass* pOther) {
    return CheckedAssign(*this, pOther);
}

bool CRoom::IsEqual(const CBasicClass* pOther) const {
    return CheckedIsEqual(*this, pOther);
}

bool CRoom::IsValid() const {
    // The upper bounds are inclusive: number 100 with area 100 passes, area 101 or number 0 fails.
    return m_nArea > 0 && m_nArea <= 100 && m_nNumberOfRoom > 0 &&
           m_nNumberOfRoom <= 100;
}
