#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

namespace tarvell::ui {

// Moves the keyboard focus to `target` as a handler does. When the control
// that has the focus now is a clock-time field, its completeness check runs
// first, and its InvalidInputError ends the caller's handler. A clock-time
// field that receives the focus this way selects its whole text and remembers
// it for Esc, also when the focus only arrives with the window's re-activation
// after a message box.
void FocusControl(QWidget* target);

// Tells `target`, when it is a clock-time field, that the focus is on its way
// to it for `reason` (ClockTimeField::expectFocus), and tells the field told
// before, if another, that it no longer is.
void AnnounceFocus(QWidget* target, Qt::FocusReason reason);

} // namespace tarvell::ui
