/// @file
/// Defines the type-checked steps behind Assign and IsEqual, written once for
/// the whole family. Both convert the argument to the caller's class with a
/// dynamic_cast. So they accept an object of a derived class, whose base
/// part they use, and refuse a null pointer or an unrelated class.
#ifndef HOUSE_CORE_INTERNAL_CHECKEDOPS_H
#define HOUSE_CORE_INTERNAL_CHECKEDOPS_H

#include "house/core/BasicClass.h"

namespace house::detail {

/// Chooses what IsEqual answers for the object itself.
enum class ESelfComparison {
    kRefused,  ///< false, without comparing
    kCompared  ///< whatever the class's equality operator says
};

/// Copies `*pOther` into `self` with T's copy assignment operator and
/// answers true. The operator is virtual where T declares it so. Answers
/// false, copying nothing, when pOther is null, not a T, or self itself.
/// Raises only what T's copy assignment raises: std::bad_alloc, for a house
/// or an error object.
template <class T>
bool CheckedAssign(T& self, const CBasicClass* pOther) {
    const T* const pTyped = dynamic_cast<const T*>(pOther);
    if (pTyped == nullptr || pTyped == &self) {
        return false;
    }
    self = *pTyped;
    return true;
}

/// Answers T's equality operator for `self` and `*pOther`. Answers false
/// when pOther is null or not a T. Answers false for self itself too, unless
/// eSelf says otherwise. Raises nothing of its own.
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
