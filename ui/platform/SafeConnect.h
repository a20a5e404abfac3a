#pragma once

#include "ui/platform/GuardedCall.h"

#include <QObject>
#include <QWidget>

#include <type_traits>
#include <utility>

namespace tarvell::ui {

namespace detail {

// Outside the connected lambda on purpose: clang decides an `if constexpr` on
// the enclosing lambda's parameter pack too early inside a nested lambda.
template <typename Handler, typename... Args>
void CallHandler(const Handler& handler, const Args&... args)
{
    if constexpr (std::is_invocable_v<const Handler&, const Args&...>) {
        handler(args...);
    } else {
        handler();
    }
}

} // namespace detail

// Connects a signal to a handler that may throw: the handler runs through
// GuardedCall, so its exception ends the handler and becomes the error box.
// A handler that takes no arguments ignores the signal's.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection SafeConnect(Sender* sender, Signal signal, QWidget* context, Handler handler)
{
    return QObject::connect(
        sender, signal, context, [context, handler = std::move(handler)](const auto&... args) {
            GuardedCall(context, [&] { detail::CallHandler(handler, args...); });
        });
}

} // namespace tarvell::ui
