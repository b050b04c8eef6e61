#include "house/model/CashOffice.h"

#include <cstddef>

#include "house/core/internal/CheckedOps.h"
#include "house/core/internal/TextBuilder.h"
#include "house/model/internal/Descriptions.h"

using house::detail::CheckedAssign;
using house::detail::CheckedIsEqual;
using house::detail::CTextWriter;
using house::detail::DescribeIfValid;
using house::detail::kRoomDumpSize;
using house::detail::kRoomLineSize;
using house::detail::WriteDumpHeader;
using house::detail::WriteRoomDescription;
using house::detail::WriteRoomDump;

namespace {

constexpr const char* kClassName = "CCashOffice";
// The longest text: the longest room line and " Counter no. 100.\n".
constexpr std::size_t kTextSize = kRoomLineSize + 13 + 3 + 2;
// The longest dump: the room's, "DEBUG info for 'CCashOffice'\n" and
// "      m_nNumberOfCounter = <counter>\n" with eleven characters.
constexpr std::size_t kDumpSize = kRoomDumpSize + 29 + 27 + 11 + 1;

}  // namespace

CCashOffice::CCashOffice(std::int32_t nNumberOfRoom, std::int32_t nArea,
                         std::int32_t nNumberOfCounter)
    : CRoom(nNumberOfRoom, nArea), m_nNumberOfCounter(nNumberOfCounter) {}

CCashOffice::CCashOffice(const CCashOffice& other) = default;

CCashOffice::~CCashOffice() = default;

std::string CCashOffice::ToString() const {
    return DescribeIfValid(*this, kTextSize, [this](CTextWriter& writer) {
        // The room's own description of this object asks this object's
        // IsValid. That answered true, so it writes the full room line.
        WriteRoomDescription(writer, *this);
        writer.Literal(" Counter no. ")
            .Number(m_nNumberOfCounter)
            .Literal(".")
            .EndLine();
    });
}

std::string CCashOffice::DebugInfo() const {
    CTextWriter writer(kDumpSize);
    // The room's own dump of this object, then this class's section.
    WriteRoomDump(writer, *this);
    WriteDumpHeader(writer, kClassName);
    writer.Literal("      m_nNumberOfCounter = ")
        .Number(m_nNumberOfCounter)
        .EndLine();
    return writer.Take();
}

std::string CCashOffice::ClassName() const { return kClassName; }

bool CCashOffice::Assign(const CBasicClass* pOther) {
    return CheckedAssign(*this, pOther);
}

bool CCashOffice::IsEqual(const CBasicClass* pOther) const {
    return CheckedIsEqual(*this, pOther);
}

bool CCashOffice::IsValid() const {
    return CRoom::IsValid() && m_nNumberOfCounter > 0 &&
           m_nNumberOfCounter <= 100;
}

CCashOffice& CCashOffice::operator=(const CCashOffice& other) = default;

bool CCashOffice::operator==(const CCashOffice& other) const {
    return CRoom::operator==(other) &&
           m_nNumberOfCounter == other.m_nNumberOfCounter;
}
