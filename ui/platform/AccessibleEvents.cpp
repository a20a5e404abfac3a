/*
 * Sends accessibility events to an optional hook before Qt. Events count as listened to when a
 * hook is set or Qt's accessibility is active.
 */
#include "ui/platform/AccessibleEvents.h"

#include <QAccessible>

#include <utility>

namespace tarvell::ui {
namespace {

AccessibleEventHook& Hook()
{
    static AccessibleEventHook hook;
    return hook;
}

} // namespace

void SetAccessibleEventHook(AccessibleEventHook hook)
{
    Hook() = std::move(hook);
}

bool AccessibleEventsListened()
{
    return Hook() || QAccessible::isActive();
}

void SendAccessibleEvent(QAccessibleEvent& event)
{
    if (Hook()) {
        Hook()(event);
    }
    QAccessible::updateAccessibility(&event);
}

} // namespace tarvell::ui
