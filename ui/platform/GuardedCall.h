#pragma once

#include <utility>

class QWidget;

namespace tarvell::ui {

// Shows the exception being handled as the error box ("Tarvell", error icon,
// OK, the message with its period). Call only from inside a catch block.
void ReportCurrentException(QWidget* parent) noexcept;

// The one edge between Qt and code that may throw: every event handler runs
// through here, so no exception ever reaches Qt's event loop.
template <typename Handler>
void GuardedCall(QWidget* parent, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportCurrentException(parent);
    }
}

} // namespace tarvell::ui
