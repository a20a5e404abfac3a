#pragma once

#include <memory>

class QApplication;

namespace tarvell::ui {

// Creates the application on the system's platform. Where Qt can start none,
// it would report its platform plugins where the user cannot see them and
// abort; instead the program names the cause in one plain line and ends with
// status 1.
// - On Linux (linux/PlatformStart.cpp): no display named, an X display that
//   does not answer, a Wayland compositor without Qt's Wayland plugin, a
//   forced platform that fails; the line goes to the standard error. Returns
//   null when nothing names a display at all, after that line.
// - On Windows (windows/PlatformStart.cpp): the windows platform plugin
//   missing or broken beside the program; a windowed program has no console,
//   so the line is shown in a message box.
// The other causes end the program inside the call.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace tarvell::ui
