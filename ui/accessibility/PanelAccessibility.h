#pragma once

namespace tarvell::ui {

// Qt presents a plain QFrame to assistive technology as a border, which
// AT-SPI calls a frame, the role of a top-level window. Orca then takes every
// control inside such a panel for part of a window that is not active and
// stays silent on its focus. Installed, this presents a plain QFrame as the
// panel of controls it is. Safe to call more than once.
void InstallPanelAccessibility();

} // namespace tarvell::ui
