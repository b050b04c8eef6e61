// The rules that every class of the family follows, run as one typed suite
// over all five classes.
#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "house/container/House.h"
#include "house/core/BasicClass.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

// For each class: two distinct valid objects, an invalid one, an object of
// another class, and the class's fixed texts.
template <class T>
struct SFamily;

// Both numbers differ between Valid() and Other(), so a copy that misses either one shows up in
// the dump comparison. The braced returns in these factories need constructors that are not
// explicit.
template <>
struct SFamily<CRoom> {
    static CRoom Valid() { return {10, 20}; }
    static CRoom Other() { return {11, 21}; }
    static CRoom Invalid() { return {0, 20}; }
    static std::unique_ptr<CBasicClass> Unrelated() {
        return std::make_unique<CDate>(1, 1, 2000, 0, 0, 0);
    }
    static constexpr const char* kName = "CRoom";
    static constexpr const char* kDumpHeader = "DEBUG info for 'CRoom'\n";
    // Expected answer of IsEqual when an object is handed its own address, read by
    // IsEqualRefusesNullAndOtherClasses. For a room it is false, although the values are trivially
    // the same.
    static constexpr bool kEqualToItself = false;
};

template <>
struct SFamily<CCashOffice> {
    static CCashOffice Valid() { return {10, 20, 1}; }
    // Differs from Valid() in the counter alone, so the assignment test passes only if the cash
    // office compares and copies its own field, not just the room part.
    static CCashOffice Other() { return {10, 20, 2}; }
    // The room part 10, 20 is valid by itself; the counter 0 is what makes the object invalid.
    static CCashOffice Invalid() { return {10, 20, 0}; }
    // Carries the same number and area as Valid(), so a refusal must come from the class of the
    // argument and not from its values.
    static std::unique_ptr<CBasicClass> Unrelated() {
        return std::make_unique<CRoom>(10, 20);  // a plain room is refused
    }
    static constexpr const char* kName = "CCashOffice";
    // The dump begins with the room's header, not its own.
    static constexpr const char* kDumpHeader = "DEBUG info for 'CRoom'\n";
    static constexpr bool kEqualToItself = false;
};

template <>
struct SFamily<CDate> {
    static CDate Valid() { return {27, 12, 1978, 0, 0, 0}; }
    // One second later than Valid(), the smallest difference two dates can have here.
    static CDate Other() { return {27, 12, 1978, 0, 0, 1}; }
    // April has 30 days, so the 31st is invalid while every other field is in range.
    static CDate Invalid() { return {31, 4, 2000, 0, 0, 0}; }
    static std::unique_ptr<CBasicClass> Unrelated() {
        return std::make_unique<CRoom>(10, 20);
    }
    static constexpr const char* kName = "CDate";
    static constexpr const char* kDumpHeader = "DEBUG info for 'CDate'\n";
    // The date is the one class of the five that answers true when compared with its own address.
    static constexpr bool kEqualToItself = true;
};

template <>
struct SFamily<CException> {
    // A function-local static gives the error objects one source whose address stays valid after
    // the factories return. Valid() and Other() share it, so they differ in their message alone.
    static const CRoom& Source() {
        static const CRoom room(10, 20);
        return room;
    }
    static CException Valid() { return {"first", &Source()}; }
    static CException Other() { return {"second", &Source()}; }
    // The message is the same as in Valid(); the null source is what makes the error object
    // invalid.
    static CException Invalid() { return {"first", nullptr}; }
    static std::unique_ptr<CBasicClass> Unrelated() {
        return std::make_unique<CRoom>(10, 20);
    }
    static constexpr const char* kName = "CException";
    static constexpr const char* kDumpHeader = "DEBUG info for 'CException'\n";
    static constexpr bool kEqualToItself = false;
};

template <>
struct SFamily<CHouse> {
    static CHouse Valid() {
        CHouse house(CDate(27, 12, 1978, 0, 0, 0));
        house.Insert(CRoom(10, 20));
        return house;
    }
    // Has another date and two rooms against one in Valid(), so assigning it must replace the date
    // and also change the number of stored rooms.
    static CHouse Other() {
        CHouse house(CDate(1, 1, 2000, 0, 0, 0));
        house.Insert(CRoom(11, 21));
        house.Insert(CRoom(12, 22));
        return house;
    }
    static CHouse Invalid() { return CHouse(CDate(31, 4, 2000, 0, 0, 0)); }
    static std::unique_ptr<CBasicClass> Unrelated() {
        return std::make_unique<CRoom>(10, 20);
    }
    static constexpr const char* kName = "CHouse";
    static constexpr const char* kDumpHeader = "DEBUG info for 'CHouse'\n";
    static constexpr bool kEqualToItself = false;
};

// The fixture holds no state: each test builds its objects from SFamily, so the tests do not
// depend on their order.
template <class T>
class CommonRules : public ::testing::Test {};

using FamilyClasses =
    ::testing::Types<CRoom, CCashOffice, CDate, CException, CHouse>;
// Names each instance of the suite by its class, as CommonRules/CRoom.
struct SClassNames {
    // GoogleTest calls this with the type's position in the list, which is ignored because the
    // kName values are distinct.
    template <class T>
    static std::string GetName(int /*nIndex*/) {
        return SFamily<T>::kName;
    }
};
// A class added to FamilyClasses also needs its own SFamily specialization. The primary template
// is declared without a body, so leaving that out stops the build.
TYPED_TEST_SUITE(CommonRules, FamilyClasses, SClassNames);

TYPED_TEST(CommonRules, ClassNameIsFixedWhateverTheValues) {
    using F = SFamily<TypeParam>;
    EXPECT_EQ(F::Valid().ClassName(), F::kName);
    EXPECT_EQ(F::Invalid().ClassName(), F::kName);
}

TYPED_TEST(CommonRules, InvalidObjectHasEmptyTextAndFullDump) {
    using F = SFamily<TypeParam>;
    const TypeParam invalid = F::Invalid();
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.ToString(), "");
    // Calling rfind with position 0 can match at the very start and nowhere else, so a result of 0
    // means the dump begins with the header. For a cash office that header names CRoom.
    EXPECT_EQ(invalid.DebugInfo().rfind(F::kDumpHeader, 0), 0U)
        << invalid.DebugInfo();

    const TypeParam valid = F::Valid();
    EXPECT_TRUE(valid.IsValid());
    EXPECT_NE(valid.ToString(), "");
}

TYPED_TEST(CommonRules, AssignRefusesNullItselfAndOtherClasses) {
    using F = SFamily<TypeParam>;
    TypeParam object = F::Valid();
    // The dump serves as the snapshot because it shows the stored values; comparing it at the end
    // proves that a refused Assign changed nothing.
    const std::string strBefore = object.DebugInfo();
    const std::unique_ptr<CBasicClass> pUnrelated = F::Unrelated();

    EXPECT_FALSE(object.Assign(nullptr));
    // Assign reports self-assignment as false, while operator= accepts it silently (see
    // AssignedOrMovedToItselfIsUnchanged).
    EXPECT_FALSE(object.Assign(&object));
    EXPECT_FALSE(object.Assign(pUnrelated.get()));
    EXPECT_EQ(object.DebugInfo(), strBefore);
}

TYPED_TEST(CommonRules, IsEqualRefusesNullAndOtherClasses) {
    using F = SFamily<TypeParam>;
    const TypeParam object = F::Valid();
    const std::unique_ptr<CBasicClass> pUnrelated = F::Unrelated();

    EXPECT_FALSE(object.IsEqual(nullptr));
    EXPECT_FALSE(object.IsEqual(pUnrelated.get()));
    EXPECT_EQ(object.IsEqual(&object), F::kEqualToItself);
}

TYPED_TEST(CommonRules, AssignMakesEqualThroughTheRoot) {
    using F = SFamily<TypeParam>;
    TypeParam target = F::Valid();
    const TypeParam source = F::Other();
    CBasicClass& root = target;

    // Shows first that the two objects differ; without this the later equality could hold even if
    // Assign did nothing.
    EXPECT_FALSE(root.IsEqual(&source));
    EXPECT_TRUE(root.Assign(&source));
    EXPECT_TRUE(root.IsEqual(&source));
    // Asks from the other side as well, since each object runs its own class's check on its
    // argument.
    EXPECT_TRUE(source.IsEqual(&target));
    EXPECT_EQ(target.DebugInfo(), source.DebugInfo());
}

TYPED_TEST(CommonRules, AssignedOrMovedToItselfIsUnchanged) {
    using F = SFamily<TypeParam>;
    TypeParam object = F::Valid();
    const std::string strBefore = object.DebugInfo();
    // The reference lets both sides name one object without writing object = object, which
    // compilers may warn about.
    TypeParam& same = object;

    object = same;
    EXPECT_EQ(object.DebugInfo(), strBefore);
    // Stricter than the usual rule for moved-from objects, which promises a valid but unspecified
    // value: here the contents must survive a move onto themselves.
    object = std::move(same);
    EXPECT_EQ(object.DebugInfo(), strBefore);
}

TYPED_TEST(CommonRules, DestroyedThroughTheRoot) {
    EXPECT_TRUE(std::has_virtual_destructor_v<CBasicClass>);
    EXPECT_TRUE(std::has_virtual_destructor_v<TypeParam>);
    // Under the sanitizers and valgrind this also shows that the derived
    // destructor runs: the house and the error object own storage.
    std::unique_ptr<CBasicClass> pObject =
        std::make_unique<TypeParam>(SFamily<TypeParam>::Other());
    EXPECT_EQ(pObject->ClassName(), SFamily<TypeParam>::kName);
    // Destroys the object inside the test body through the root pointer, which is defined
    // behaviour only because the root's destructor is virtual.
    pObject.reset();
}

TYPED_TEST(CommonRules, StreamsItsDescription) {
    using F = SFamily<TypeParam>;
    const TypeParam valid = F::Valid();
    std::ostringstream os;
    os << valid << '|' << F::Invalid() << '|';
    EXPECT_EQ(os.str(), valid.ToString() + "||");
    // The width pads the whole text, an invalid object's empty one too.
    os.str("");
    os << std::setw(5) << F::Invalid() << '|';
    EXPECT_EQ(os.str(), "     |");
}

}  // namespace
