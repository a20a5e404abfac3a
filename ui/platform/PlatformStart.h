#pragma once

#include <memory>

class QApplication;

namespace tarvell::ui {

// Creates the application on whichever platform Qt picks. Where Qt can start
// none (no display named, an X display that does not answer, a Wayland
// compositor without Qt's Wayland plugin, a forced platform that fails), Qt
// itself would print its plugin report and abort; instead one line on the
// standard error names the cause, and the program ends with status 1.
// Returns null when nothing names a display at all, after that line; the
// other causes end the program inside the call.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace tarvell::ui
