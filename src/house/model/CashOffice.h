/// @file
/// Declares CCashOffice, a room with a cash counter.
#ifndef HOUSE_MODEL_CASHOFFICE_H
#define HOUSE_MODEL_CASHOFFICE_H

#include <cstdint>
#include <string>

#include "house/core/BuildMode.h"
#include "house/core/Export.h"
#include "house/model/Room.h"

/// @class CCashOffice house/model/CashOffice.h "house/model/CashOffice.h"
/// A room with a cash counter: a CRoom that also carries its counter number.
///
/// Its checks, texts and dump extend the room's. Its copy assignment and
/// equality operator are virtual (see each).
///
/// Threads follow the family's rule (see CBasicClass).
class HOUSE_API CCashOffice : public CRoom {
  public:
    /// Stores the three values unchanged, without a check.
    CCashOffice(std::int32_t nNumberOfRoom, std::int32_t nArea,
                std::int32_t nNumberOfCounter);
    /// Copies other's three values.
    CCashOffice(const CCashOffice& other);
    ~CCashOffice() override;

    /// Returns the room's text, then " Counter no. <counter>." and a line
    /// break. Returns empty text for an invalid cash office.
    [[nodiscard]] std::string ToString() const override;
    /// Returns four lines: the room's dump, then the counter's section.
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] std::string ClassName() const override;
    /// @copydoc CBasicClass::Assign
    /// A plain room is refused.
    bool Assign(const CBasicClass* pOther) override;
    /// @copydoc CBasicClass::IsEqual
    /// A plain room answers false.
    [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
    /// Answers whether the room part is valid and the counter lies from 1 to
    /// 100.
    [[nodiscard]] bool IsValid() const override;

    /// Copies other's room number, area and counter number. It is virtual, so
    /// that Assign reaches it through the virtual table.
    virtual CCashOffice& operator=(const CCashOffice& other);
    /// Answers whether the room parts and the counter numbers are equal.
    [[nodiscard]] virtual bool operator==(const CCashOffice& other) const;
    /// Answers the negation of the equality operator. It reaches that
    /// operator through the virtual table, as Assign and IsEqual do.
    [[nodiscard]] bool operator!=(const CCashOffice& other) const {
        return !(*this == other);
    }
    /// Compares the room parts alone, with a plain room on the right or a cash
    /// office seen as a CRoom. So `cash == room` answers as `room == cash`
    /// does, in every C++ standard. It may answer true where
    /// `cash.IsEqual(&room)` answers false. Two cash offices meet the
    /// operator above.
    [[nodiscard]] bool operator==(const CRoom& other) const {
        return CRoom::operator==(other);
    }
    /// Answers the negation of the comparison with a plain room.
    [[nodiscard]] bool operator!=(const CRoom& other) const {
        return !(*this == other);
    }

    /// Returns the counter's number, as stored.
    [[nodiscard]] std::int32_t NumberOfCounter() const noexcept {
        return m_nNumberOfCounter;
    }

  private:
    std::int32_t m_nNumberOfCounter;
};

#endif  // HOUSE_MODEL_CASHOFFICE_H
