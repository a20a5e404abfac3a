#include "ui/accessibility/WindowAccessible.h"

namespace tarvell::ui {

WindowAccessible::WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

} // namespace tarvell::ui
