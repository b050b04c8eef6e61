/// @file
/// Declares CFunctionRef, a non-owning reference to any callable. A template
/// of a public header wraps the user's callable in one and hands it to a
/// function of the library. So the algorithm behind the template is compiled
/// once, into the library, and never into the user's code.
#ifndef HOUSE_CORE_FUNCTIONREF_H
#define HOUSE_CORE_FUNCTIONREF_H

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "house/core/Export.h"

namespace house::detail {

template <class Signature>
class CFunctionRef;

/// Refers to a callable object invocable as Result(Args...), without owning
/// or copying it.
///
/// The reference is valid while the object lives. So use it for parameters,
/// never for storing. Calling it invokes the object with the arguments, as
/// std::invoke does: a pointer to member is called on its first argument.
/// The object is invoked const or not, as it was referred to.
template <class Result, class... Args>
class CFunctionRef<Result(Args...)> {
  public:
    /// Refers to function, which must outlive every call of the reference.
    template <class Function,
              class = std::enable_if_t<
                  std::is_object_v<Function> &&
                  !std::is_same_v<std::remove_cv_t<Function>, CFunctionRef> &&
                  std::is_invocable_r_v<Result, Function&, Args...>>>
    // A reference converts from any callable, as a function pointer would.
    // cppcheck-suppress noExplicitConstructor
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    CFunctionRef(Function& function) noexcept
        : m_pObject(const_cast<
                    void*>(  // NOLINT(cppcoreguidelines-pro-type-const-cast)
              static_cast<const void*>(std::addressof(function)))),
          m_pCall(&Call<Function>) {}

    /// Calls the object referred to.
    Result operator()(Args... args) const {
        return m_pCall(m_pObject, std::forward<Args>(args)...);
    }

  private:
    // The call thunk keeps the object's type, with its const. So the const
    // dropped when the object was stored is given back before the call. The
    // constructor admits what std::is_invocable_r admits, so the call is
    // std::invoke's. A reference that returns void discards the result.
    template <class Function>
    static Result Call(void* pObject, Args... args) {
        if constexpr (std::is_void_v<Result>) {
            static_cast<void>(std::invoke(*static_cast<Function*>(pObject),
                                          std::forward<Args>(args)...));
        } else {
            return std::invoke(*static_cast<Function*>(pObject),
                               std::forward<Args>(args)...);
        }
    }

    void* m_pObject;
    Result (*m_pCall)(void*, Args...);
};

}  // namespace house::detail

#endif  // HOUSE_CORE_FUNCTIONREF_H
