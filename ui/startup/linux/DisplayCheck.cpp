/*
 * Works out from the environment variables and Qt's command-line options which platforms Qt will
 * try, and turns a failed start into one line beginning "Tarvell: no display found".
 * ProcessDisplayEnvironment reads those inputs. NoDisplayMessage decides before Qt starts whether
 * anything names a display at all. PlatformCandidates lists the platforms in Qt's order, and the
 * message functions build their causes from it. NoPlatformMessage asks the caller's pluginState
 * about each candidate, so this file reads no plugin folder itself.
 */
#include "ui/startup/linux/DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace tarvell::ui {
namespace {

bool IsSet(const char* value)
{
    // A null value and an empty value both count as not given.
    return value != nullptr && *value != '\0';
}

// The value after a Qt option, which Qt takes with one dash or two.
const char* OptionValue(int argc, char** argv, std::string_view name)
{
    // Stopping at i + 1 < argc guarantees a value after the option, so a final "-display" with
    // nothing after it is ignored; the first match wins.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument(argv[i]);
        // "--platform" loses one dash and then matches like "-platform"; an argument without any
        // dash never matches.
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.starts_with('-') && argument.substr(1) == name) {
            return argv[i + 1];
        }
    }
    return nullptr;
}

// "xcb:option=value;wayland" names xcb and wayland.
std::vector<std::string> PluginNames(std::string_view list)
{
    std::vector<std::string> names;
    while (!list.empty()) {
        // Without a ';', find returns npos and min turns it into the list's length.
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view entry = list.substr(0, end);
        // Options after ':' are cut off; an empty name (from ";;" or ":x") and a repeated name are
        // skipped, so "xcb:a=b;wayland;xcb" gives xcb, wayland.
        std::string name(entry.substr(0, entry.find(':')));
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
        // Skips the entry and its ';'; min keeps the last entry, which has no ';', from stepping
        // past the end.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

std::string XcbCause(const DisplayEnvironment& environment)
{
    // The -display option takes precedence over DISPLAY.
    const char* display =
        IsSet(environment.displayArgument) ? environment.displayArgument : environment.display;
    if (!IsSet(display)) {
        return "DISPLAY is not set";
    }
    return "cannot open the X display '" + std::string(display) + "'";
}

std::string PlatformCause(const DisplayEnvironment& environment, const std::string& name, PluginState state)
{
    // The prefix test makes names such as "wayland-egl" count as Wayland too.
    const bool wayland = name.starts_with("wayland");
    if (state == PluginState::Missing) {
        if (wayland) {
            return "the Qt Wayland platform plugin is not installed (Debian package qt6-wayland)";
        }
        return "the Qt platform plugin '" + name + "' is not installed";
    }
    if (state == PluginState::Unusable) {
        return "the Qt platform plugin '" + name + "' is installed but does not load";
    }
    // The plugin loads, so the cause lies with the display it needs.
    if (name == "xcb") {
        return XcbCause(environment);
    }
    if (wayland) {
        // Without WAYLAND_DISPLAY the Wayland client library tries wayland-0.
        const char* socket = IsSet(environment.waylandDisplay) ? environment.waylandDisplay : "wayland-0";
        return "cannot connect to the Wayland display '" + std::string(socket) + "'";
    }
    return "the Qt platform '" + name + "' could not start";
}

} // namespace

DisplayEnvironment ProcessDisplayEnvironment(int argc, char** argv)
{
    return DisplayEnvironment{
        .qpaPlatform = std::getenv("QT_QPA_PLATFORM"),
        .display = std::getenv("DISPLAY"),
        .waylandDisplay = std::getenv("WAYLAND_DISPLAY"),
        .sessionType = std::getenv("XDG_SESSION_TYPE"),
        .platformArgument = OptionValue(argc, argv, "platform"),
        .displayArgument = OptionValue(argc, argv, "display"),
    };
}

std::optional<std::string> NoDisplayMessage(const DisplayEnvironment& environment)
{
    // A -platform option counts even with an empty value, since only null is tested, while the
    // environment values must be non-empty.
    if (environment.platformArgument != nullptr || IsSet(environment.qpaPlatform) ||
        IsSet(environment.display) || IsSet(environment.waylandDisplay) ||
        IsSet(environment.displayArgument)) {
        return std::nullopt;
    }
    return std::string("Tarvell: no display found (DISPLAY is not set)");
}

std::vector<std::string> PlatformCandidates(const DisplayEnvironment& environment)
{
    // -platform takes precedence over QT_QPA_PLATFORM, and either replaces the automatic choice
    // entirely.
    if (environment.platformArgument != nullptr) {
        return PluginNames(environment.platformArgument);
    }
    if (IsSet(environment.qpaPlatform)) {
        return PluginNames(environment.qpaPlatform);
    }
    // Qt asks only whether WAYLAND_DISPLAY is set, not whether it is empty.
    const bool wayland =
        environment.waylandDisplay != nullptr ||
        std::string_view(IsSet(environment.sessionType) ? environment.sessionType : "") == "wayland";
    // WAYLAND_DISPLAY set to "" still puts wayland first, while XDG_SESSION_TYPE must be exactly
    // "wayland".
    if (wayland) {
        return {"wayland", "xcb"};
    }
    return {"xcb"};
}

std::string NoPlatformMessage(const DisplayEnvironment& environment,
                              const std::function<PluginState(const std::string&)>& pluginState)
{
    std::string causes;
    // Causes are joined with "; " in candidate order: with WAYLAND_DISPLAY empty, DISPLAY unset
    // and both plugins loading, the line reads "...(cannot connect to the Wayland display
    // 'wayland-0'; DISPLAY is not set)".
    for (const std::string& name : PlatformCandidates(environment)) {
        if (!causes.empty()) {
            causes += "; ";
        }
        causes += PlatformCause(environment, name, pluginState(name));
    }
    return "Tarvell: no display found (" + causes + ")";
}

std::string PlatformFailedMessage(const DisplayEnvironment& environment, const std::string& report)
{
    const std::vector<std::string> candidates = PlatformCandidates(environment);
    // With more than one candidate the line says only "the Qt platform" and names none of them.
    const std::string platform =
        candidates.size() == 1 ? "the Qt platform '" + candidates.front() + "'" : "the Qt platform";
    return "Tarvell: no display found (" + platform + " could not start: " + report + ")";
}

std::string NoScreenMessage(const std::string& platform)
{
    return "Tarvell: no display found (the Qt platform '" + platform + "' has no screen)";
}

} // namespace tarvell::ui
