#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>

template <class Signature>
class Callback;

/// A target object and something to call on it: `{this, &Shop::onBuy}` or `{this, [this] { buy(); }}`.
/// It does not keep the target. Calling an empty callback, or one whose target is gone, does nothing and
/// gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Function>
    Callback(Target* target, Function function) : m_target(target) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_function = [target, function](Args... args) -> Result {
                return static_cast<Result>((target->*function)(std::forward<Args>(args)...));
            };
        } else {
            m_function = std::move(function);
        }
    }

    explicit operator bool() const { return m_target && m_function; }
    Ref* getTarget() const { return m_target.get(); }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        // The call may release its target or replace this very callback.
        const RefPtr<Ref> target = m_target.get();
        const auto function = m_function;
        return function(std::forward<Args>(args)...);
    }

private:
    WeakRef<Ref> m_target;
    std::function<Result(Args...)> m_function;
};
