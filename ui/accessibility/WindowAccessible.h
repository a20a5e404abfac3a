#pragma once

#include <QAccessibleWidget>

namespace tarvell::ui {

// A top-level QWidget as the window it is. Qt 6.4 presents a plain
// top-level QWidget (neither QMainWindow nor QDialog) as a client area, which
// AT-SPI calls a filler, and Orca 43 then finds no frame to read the title of
// (Orca+KP_Enter says nothing). Installed for a window class, this presents
// it as a window, an AT-SPI frame named by its title.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);
};

} // namespace tarvell::ui

namespace tarvell::ui {

// When one of the program's own dialogs (a message box) closes, Qt 6.4's
// AT-SPI bridge tells of its window becoming active again, and Orca 43 says
// the window's title ("Tarvell quadro") before the control that gets the
// focus back. Installed, this keeps the bridge from hearing the activation of
// a window that follows the program's own dialog; Orca still takes the focus
// that follows, as the window's state says it is active. An activation that
// follows another program's window is told as ever. Needs the application
// object; safe to call more than once.
void KeepReturnsFromDialogsQuiet();

} // namespace tarvell::ui
