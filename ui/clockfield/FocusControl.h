#pragma once

class QWidget;

namespace tarvell::ui {

// Moves the keyboard focus to `target` as a handler does. When the control
// that has the focus now is a clock-time field, its completeness check runs
// first, and its InvalidInputError ends the caller's handler. A clock-time
// field that receives the focus this way selects its whole text.
void FocusControl(QWidget* target);

} // namespace tarvell::ui
