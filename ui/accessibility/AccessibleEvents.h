#pragma once

#include <functional>

class QAccessibleEvent;

namespace tarvell::ui {

// Hands a change notification to assistive technology. Tests see every
// notification through the hook: Qt drops them while no assistive technology
// listens, as on the offscreen platform.
void SendAccessibleEvent(QAccessibleEvent& event);

// Whether anything would receive a notification now: worth building it.
bool AccessibleEventsListened();

using AccessibleEventHook = std::function<void(QAccessibleEvent&)>;
void SetAccessibleEventHook(AccessibleEventHook hook);

} // namespace tarvell::ui
