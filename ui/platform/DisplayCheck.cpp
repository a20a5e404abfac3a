/*
 * Decides from the environment whether a display is reachable: a -platform argument or a non-empty
 * QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY is enough; otherwise it gives the message.
 */
#include "ui/platform/DisplayCheck.h"

namespace tarvell::ui {
namespace {

bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string> NoDisplayMessage(const DisplayEnvironment& environment)
{
    if (environment.platformArgument || IsSet(environment.qpaPlatform) || IsSet(environment.display) ||
        IsSet(environment.waylandDisplay)) {
        return std::nullopt;
    }
    return std::string("Tarvell: no display found (DISPLAY is not set)");
}

} // namespace tarvell::ui
