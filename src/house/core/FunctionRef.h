/// @file
/// A non-owning reference to any callable, so that one function compiled
/// into the library can call whatever a user's template hands it.
///
/// It is what lets a template accept a lambda while the algorithm behind it
/// stays one out-of-line function: the template wraps the callable in a
/// CFunctionRef and calls the library's function with it, and no copy of
/// the algorithm is compiled into the user's code.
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
/// or copying it: the reference is valid while the object lives, so it is
/// meant for parameters, never for storing. Calling it invokes the object
/// (const-qualified or not, as it was referred to) with the arguments, as
/// std::invoke does: a pointer to member is called on its first argument.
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
    // The object's type, with its const, is kept in the call thunk: the
    // const dropped when it was stored is given back before the call. The
    // constructor admits what std::is_invocable_r admits, so the call is
    // std::invoke's, and a reference that returns void discards the result.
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
