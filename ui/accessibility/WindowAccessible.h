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
