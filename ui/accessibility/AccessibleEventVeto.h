#pragma once

#include <functional>

class QAccessibleEvent;

namespace tarvell::ui {

// Keeps some of Qt's own change notifications from the platform's
// screen-reader bridge, where Qt 6.4 tells more than a screen reader should
// hear. A veto returns true for a notification that must not go on; each
// workaround adds its own, once.
using AccessibleEventVeto = std::function<bool(QAccessibleEvent& event)>;
void AddAccessibleEventVeto(AccessibleEventVeto veto);

// Whether any veto refuses `event` (the same test the bridge's path makes).
bool AccessibleEventVetoed(QAccessibleEvent& event);

} // namespace tarvell::ui
