#pragma once

#include "ui/platform/GuardedCall.h"

#include <QObject>
#include <QWidget>

#include <utility>

namespace tarvell::ui {

// Connects a signal to a handler that may throw: the handler runs through
// GuardedCall, so its exception ends the handler and becomes the error box.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection SafeConnect(Sender* sender, Signal signal, QWidget* context, Handler handler)
{
    return QObject::connect(
        sender, signal, context, [context, handler = std::move(handler)](const auto&... args) {
            GuardedCall(context, [&] { handler(args...); });
        });
}

} // namespace tarvell::ui
