#pragma once

#include <optional>
#include <string>

namespace tarvell::ui {

// What decides, before Qt starts, whether the program can reach a display.
// Each text is the environment variable's value, or null when it is not set.
struct DisplayEnvironment {
    const char* qpaPlatform = nullptr;    // QT_QPA_PLATFORM
    const char* display = nullptr;        // DISPLAY
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    bool platformArgument = false;        // Qt's own -platform on the command line
};

// The one line to print when there is no display to reach; nothing when Qt
// is told its platform or a display is named. Without this Qt itself would
// report a missing platform plugin and abort.
std::optional<std::string> NoDisplayMessage(const DisplayEnvironment& environment);

} // namespace tarvell::ui
