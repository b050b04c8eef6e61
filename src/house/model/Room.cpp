/*
 * Gives a room its texts, its range check and its checked assignment and comparison. The wording
 * comes from shared helpers, which the cash office also builds on for its own longer texts. Only
 * ToString depends on IsValid; DebugInfo writes its dump without asking.
 */
#include "house/model/Room.h"

#include "house/core/internal/CheckedOps.h"
#include "house/core/internal/TextBuilder.h"
#include "house/model/internal/Descriptions.h"

using house::detail::CheckedAssign;
using house::detail::CheckedIsEqual;
using house::detail::CTextWriter;
using house::detail::DescribeIfValid;
using house::detail::kRoomClassName;
using house::detail::kRoomDumpSize;
using house::detail::kRoomLineSize;
using house::detail::WriteRoomDump;
using house::detail::WriteRoomLine;

CRoom::CRoom(std::int32_t nNumberOfRoom, std::int32_t nArea)
    : m_nNumberOfRoom(nNumberOfRoom), m_nArea(nArea) {}

CRoom::~CRoom() = default;

std::string CRoom::ToString() const {
    // The validity asked for is the object's own, so a derived object's stricter IsValid can empty
    // this text too.
    return DescribeIfValid(*this, kRoomLineSize, [this](CTextWriter& writer) {
        WriteRoomLine(writer, *this);
    });
}

std::string CRoom::DebugInfo() const {
    CTextWriter writer(kRoomDumpSize);
    WriteRoomDump(writer, *this);
    return writer.Take();
}

std::string CRoom::ClassName() const { return kRoomClassName; }

bool CRoom::Assign(const CBasicClass* pOther) {
    return CheckedAssign(*this, pOther);
}

bool CRoom::IsEqual(const CBasicClass* pOther) const {
    return CheckedIsEqual(*this, pOther);
}

bool CRoom::IsValid() const {
    // Both values are signed, so the lower bounds refuse negatives as well as 0.
    return m_nArea > 0 && m_nArea <= 100 && m_nNumberOfRoom > 0 &&
           m_nNumberOfRoom <= 100;
}
