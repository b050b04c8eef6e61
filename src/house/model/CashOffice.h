/// @file
/// @class CCashOffice house/model/CashOffice.h "house/model/CashOffice.h"
/// A room with a cash counter: a CRoom that also carries its counter number.
///
/// Its checks, texts and dump extend the room's; its copy assignment and
/// equality operator are virtual (see each).
///
/// Threads: as every class of the family (see CBasicClass).
#ifndef HOUSE_MODEL_CASHOFFICE_H
#define HOUSE_MODEL_CASHOFFICE_H

#include <cstdint>
#include <string>

#include "house/core/BuildMode.h"
#include "house/core/Export.h"
#include "house/model/Room.h"

class HOUSE_API CCashOffice : public CRoom {
  public:
    /// Stores the three values unchanged; nothing is checked.
    CCashOffice(std::int32_t nNumberOfRoom, std::int32_t nArea,
                std::int32_t nNumberOfCounter);
    /// A cash office with other's three values.
    CCashOffice(const CCashOffice& other);
    ~CCashOffice() override;

    /// The room text, then " Counter no. <counter>." and a line break.
    [[nodiscard]] std::string ToString() const override;
    /// Four lines: the room's dump, then the counter section.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    /// @copydoc CBasicClass::Assign
    /// Accepts only a cash office; a plain room is refused.
    bool Assign(const CBasicClass* pOther) override;
    /// @copydoc CBasicClass::IsEqual
    /// Accepts only a cash office.
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// The room part is valid and the counter lies from 1 to 100.
    [[nodiscard]] bool IsValid() const override;

    /// Takes other's room number, area and counter number. Virtual, so that
    /// Assign reaches it through the virtual table.
    virtual CCashOffice& operator=(const CCashOffice& other);
    /// Equal when the room parts and the counter numbers are equal.
    [[nodiscard]] virtual bool operator==(const CCashOffice& other) const;
    /// The negation of the equality operator (reached, like Assign and
    /// IsEqual, through the virtual table).
    [[nodiscard]] bool operator!=(const CCashOffice& other) const {
        return !(*this == other);
    }
    /// With a plain room on the right (or a cash office seen as a CRoom),
    /// compares the room parts alone, as `room == cash` does, in every
    /// standard: `cash == room` may answer true where `cash.IsEqual(&room)`
    /// answers false. Two cash offices meet the operator above.
    [[nodiscard]] bool operator==(const CRoom& other) const {
        return CRoom::operator==(other);
    }
    /// The negation of the comparison with a plain room.
    [[nodiscard]] bool operator!=(const CRoom& other) const {
        return !(*this == other);
    }

    /// The counter's number, as stored.
    [[nodiscard]] std::int32_t NumberOfCounter() const noexcept {
        return m_nNumberOfCounter;
    }

  private:
    std::int32_t m_nNumberOfCounter;
};

#endif  // HOUSE_MODEL_CASHOFFICE_H
