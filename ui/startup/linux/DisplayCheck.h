#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvell::ui {

// What decides, before and while Qt starts, which platform it tries and where
// that platform looks for a display. Each text is the environment variable's
// or the command-line option's value, or null when it is not given.
struct DisplayEnvironment {
    const char* qpaPlatform = nullptr;      // QT_QPA_PLATFORM
    const char* display = nullptr;          // DISPLAY
    const char* waylandDisplay = nullptr;   // WAYLAND_DISPLAY
    const char* sessionType = nullptr;      // XDG_SESSION_TYPE
    const char* platformArgument = nullptr; // Qt's own -platform NAME
    const char* displayArgument = nullptr;  // the X11 platform's -display NAME
};

// The process's own environment and Qt's options among its arguments.
DisplayEnvironment ProcessDisplayEnvironment(int argc, char** argv);

// The one line to print when there is no display to reach; nothing when Qt
// is told its platform or a display is named. Without this Qt itself would
// report a missing platform plugin and abort.
std::optional<std::string> NoDisplayMessage(const DisplayEnvironment& environment);

// The platform plugins Qt 6 tries, in its order, until one starts: the one
// named by -platform or QT_QPA_PLATFORM (a ';'-separated list), or else
// Wayland when a Wayland display or session is named, then X11.
std::vector<std::string> PlatformCandidates(const DisplayEnvironment& environment);

enum class PluginState {
    Missing,  // no installed plugin serves the name
    Unusable, // one does, but it does not load
    Present,
};

// The one line to print when Qt could start none of the candidates: each
// platform's cause, in Qt's order. pluginState tells what is installed.
std::string NoPlatformMessage(const DisplayEnvironment& environment,
                              const std::function<PluginState(const std::string&)>& pluginState);

// The one line to print when a platform ended its own start with a fatal
// report (its first line given); it names the platform when Qt tried one.
std::string PlatformFailedMessage(const DisplayEnvironment& environment, const std::string& report);

// The one line to print when the platform started without any screen.
std::string NoScreenMessage(const std::string& platform);

} // namespace tarvell::ui
