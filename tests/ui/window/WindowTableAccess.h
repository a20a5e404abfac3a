#pragma once

#include "ui/window/unTarvell.h"

namespace tarvell::ui {

// Bulk filling of the window's table for tests and benchmarks; whatever is
// written here the view shows, as with the handlers' own changes.
struct WindowTableAccess {
    static IntervalTable& Table(TfrmTarvell& window) { return window.table_; }
};

} // namespace tarvell::ui
