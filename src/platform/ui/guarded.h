#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

namespace platform::ui {

// Wraps a completion so that it does nothing once `owner` is gone: screens hand these to view
// models and web services whose answers may arrive after the screen has closed. The wrapper
// takes any arguments the completion takes; a completion with a result answers a
// value-initialised one when it is skipped.
template <class Fn>
auto guarded(const QObject* owner, Fn fn)
{
    return [owner = QPointer<const QObject>(owner), fn = std::move(fn)](auto&&... args) mutable {
        using Result = std::invoke_result_t<Fn&, decltype(args)...>;
        if (owner.isNull()) {
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        return std::invoke(fn, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace platform::ui
