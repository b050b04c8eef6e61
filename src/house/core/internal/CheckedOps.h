/// @file
/// The type-checked steps behind Assign and IsEqual, written once for the
/// whole family.
///
/// Both convert the argument with a checked run-time conversion to the
/// caller's class, so an object of a derived class is accepted (its base part
/// is used) and an object of an unrelated class, or a null pointer, is
/// refused. Neither raises of its own: CheckedAssign passes on what T's copy
/// assignment raises (std::bad_alloc, for a house).
#ifndef HOUSE_CORE_INTERNAL_CHECKEDOPS_H
#define HOUSE_CORE_INTERNAL_CHECKEDOPS_H

#include "house/core/BasicClass.h"

namespace house::detail {

/// What IsEqual answers for the object itself.
enum class ESelfComparison {
    kRefused,  ///< false, without comparing
    kCompared  ///< whatever the class's equality operator says
};

/// Copies `*pOther` into `self` with T's copy assignment operator (virtual
/// where T declares it so) and answers true; answers false, copying nothing,
/// when pOther is null, not a T, or self itself.
template <class T>
bool CheckedAssign(T& self, const CBasicClass* pOther) {
    const T* const pTyped = dynamic_cast<const T*>(pOther);
    if (pTyped == nullptr || pTyped == &self) {
        return false;
    }
    self = *pTyped;
    return true;
}

/// Answers T's equality operator for `self` and `*pOther`; false when pOther is
/// null or not a T, and, unless eSelf says otherwise, when it is self itself.
template <class T>
bool CheckedIsEqual(const T& self, const CBasicClass* pOther,
                    ESelfComparison eSelf = ESelfComparison::kRefused) {
    const T* const pTyped = dynamic_cast<const T*>(pOther);
    if (pTyped == nullptr) {
        return false;
    }
    if (pTyped == &self && eSelf == ESelfComparison::kRefused) {
        return false;
    }
    return self == *pTyped;
}

}  // namespace house::detail

#endif  // HOUSE_CORE_INTERNAL_CHECKEDOPS_H
