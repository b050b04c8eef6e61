// A unit that uses the root class alone, as a program may: a class of its
// own, printed with <<. It calls nothing of the library, so it links alone.
#include <iostream>
#include <string>

#include "house/core/BasicClass.h"

namespace {

class CNote : public CBasicClass {
  public:
    [[nodiscard]] std::string ToString() const override { return "note\n"; }
    [[nodiscard]] std::string DebugInfo() const override { return ToString(); }
    [[nodiscard]] std::string ClassName() const override { return "CNote"; }
    bool Assign(const CBasicClass* /*pOther*/) override { return false; }
    [[nodiscard]] bool IsEqual(const CBasicClass* /*pOther*/) const override {
        return false;
    }
    [[nodiscard]] bool IsValid() const override { return true; }
};

}  // namespace

int main() { std::cout << CNote{}; }
