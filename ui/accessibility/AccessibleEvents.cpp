/*
 * Holds one process-wide hook in a function-local static. Sending gives each event to the hook,
 * when one is set, before handing it to Qt.
 */
#include "ui/accessibility/AccessibleEvents.h"

#include <QAccessible>

#include <utility>

namespace tarvell::ui {
namespace {

AccessibleEventHook& InstalledAccessibleEventHook()
{
    static AccessibleEventHook hook;
    return hook;
}

} // namespace

void SetAccessibleEventHook(AccessibleEventHook hook)
{
    InstalledAccessibleEventHook() = std::move(hook);
}

bool AccessibleEventsListened()
{
    // True while a hook is installed, even when Qt reports no active listener.
    return InstalledAccessibleEventHook() || QAccessible::isActive();
}

void SendAccessibleEvent(QAccessibleEvent& event)
{
    if (InstalledAccessibleEventHook()) {
        InstalledAccessibleEventHook()(event);
    }
    QAccessible::updateAccessibility(&event);
}

} // namespace tarvell::ui
