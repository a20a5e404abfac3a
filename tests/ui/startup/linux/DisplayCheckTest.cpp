/*
 * Drives the Linux display checks through parameterised tables, each built from a
 * DisplayEnvironment of variables and command-line values. NoDisplayMessage decides whether to
 * refuse at all. PlatformCandidates lists platform plugins in order. NoPlatformMessage names each
 * candidate's cause of failure, using a callback that reports each plugin as present, missing or
 * unusable. PlatformFailedMessage and NoScreenMessage word the failures that come after Qt tried a
 * platform. Every case struct carries a name, which its operator<< prints, so a failing parameter
 * shows by name.
 */
#include "ui/startup/linux/DisplayCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarvell::ui {
namespace {

// refused says whether NoDisplayMessage must return a message for this environment.
struct DisplayCase {
    const char* name;
    DisplayEnvironment environment;
    bool refused;
};

// gtest prints parameters through this operator, and only the case name is shown.
std::ostream& operator<<(std::ostream& out, const DisplayCase& c)
{
    return out << c.name;
}

class DisplayCheckTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheckTest, RefusesOnlyWithoutAnyWayToADisplay)
{
    const std::optional<std::string> message = NoDisplayMessage(GetParam().environment);
    ASSERT_EQ(message.has_value(), GetParam().refused);
    if (message.has_value()) {
        // Every refusing case expects this single text, whichever fields were left empty.
        EXPECT_EQ(*message, "Tarvell: no display found (DISPLAY is not set)");
    }
}

// An empty variable counts as unset, and a session type alone counts for nothing. Any X display,
// Wayland display or command-line value is enough to start, and so is a named platform, even "xcb"
// with an empty display.
INSTANTIATE_TEST_SUITE_P(
    Environments,
    DisplayCheckTest,
    ::testing::Values(
        DisplayCase{"nothing set", {}, true},
        DisplayCase{"everything empty", {.qpaPlatform = "", .display = "", .waylandDisplay = ""}, true},
        DisplayCase{"only a session type", {.sessionType = "x11"}, true},
        DisplayCase{"X display", {.display = ":0"}, false},
        DisplayCase{"Wayland display", {.waylandDisplay = "wayland-0"}, false},
        DisplayCase{"platform offscreen", {.qpaPlatform = "offscreen"}, false},
        DisplayCase{"platform named, empty display", {.qpaPlatform = "xcb", .display = ""}, false},
        DisplayCase{"platform on the command line", {.platformArgument = "xcb"}, false},
        DisplayCase{"display on the command line", {.displayArgument = ":1"}, false}));

struct CandidateCase {
    const char* name;
    DisplayEnvironment environment;
    std::vector<std::string> candidates;
};

std::ostream& operator<<(std::ostream& out, const CandidateCase& c)
{
    return out << c.name;
}

class PlatformCandidatesTest : public ::testing::TestWithParam<CandidateCase> {};

// Qt 6's own choice, in its order.
TEST_P(PlatformCandidatesTest, FollowsQtsChoice)
{
    // The vectors are compared element by element, so the order of candidates matters as much as
    // their set.
    EXPECT_EQ(PlatformCandidates(GetParam().environment), GetParam().candidates);
}

// WAYLAND_DISPLAY set, even empty, or a wayland session type puts "wayland" before "xcb". A
// qpaPlatform value replaces that choice: it is split on ';', drops options after ':', skips empty
// entries and keeps only the first of duplicates. For example "wayland-egl;xcb:nograb;;xcb" gives
// wayland-egl, xcb. A platform argument overrides the variable.
INSTANTIATE_TEST_SUITE_P(
    Environments,
    PlatformCandidatesTest,
    ::testing::Values(
        CandidateCase{"X display", {.display = ":0"}, {"xcb"}},
        CandidateCase{"Wayland display", {.waylandDisplay = "wayland-1"}, {"wayland", "xcb"}},
        CandidateCase{"both displays", {.display = ":0", .waylandDisplay = "wayland-1"}, {"wayland", "xcb"}},
        CandidateCase{
            "Wayland display set empty", {.display = ":0", .waylandDisplay = ""}, {"wayland", "xcb"}},
        CandidateCase{"Wayland session", {.display = ":0", .sessionType = "wayland"}, {"wayland", "xcb"}},
        CandidateCase{"X11 session", {.display = ":0", .sessionType = "x11"}, {"xcb"}},
        CandidateCase{"variable names one", {.qpaPlatform = "xcb", .waylandDisplay = "wayland-1"}, {"xcb"}},
        CandidateCase{"variable names a list with options",
                      {.qpaPlatform = "wayland-egl;xcb:nograb;;xcb"},
                      {"wayland-egl", "xcb"}},
        CandidateCase{"command line over variable",
                      {.qpaPlatform = "xcb", .platformArgument = "offscreen"},
                      {"offscreen"}}));

// Plugins named in missing or unusable are reported so by the callback, and any other plugin is
// Present. line is the whole expected message.
struct CauseCase {
    const char* name;
    DisplayEnvironment environment;
    std::set<std::string> missing;
    std::set<std::string> unusable;
    const char* line;
};

std::ostream& operator<<(std::ostream& out, const CauseCase& c)
{
    return out << c.name;
}

class NoPlatformMessageTest : public ::testing::TestWithParam<CauseCase> {};

TEST_P(NoPlatformMessageTest, NamesTheCauseOfEachPlatformInOneLine)
{
    const CauseCase& c = GetParam();
    // missing is checked first, so a plugin listed in both sets counts as Missing.
    const std::string line = NoPlatformMessage(c.environment, [&c](const std::string& plugin) {
        if (c.missing.contains(plugin)) {
            return PluginState::Missing;
        }
        return c.unusable.contains(plugin) ? PluginState::Unusable : PluginState::Present;
    });
    EXPECT_EQ(line, c.line);
    // Besides matching, the message must hold no newline.
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// Each candidate's cause appears in order, joined by "; " inside one pair of parentheses. A
// display argument wins over the variable. A wayland session without a socket name is reported as
// 'wayland-0'. A forced platform whose plugin is Present is said to have failed to start.
INSTANTIATE_TEST_SUITE_P(
    Causes,
    NoPlatformMessageTest,
    ::testing::Values(
        CauseCase{"unreachable X display",
                  {.display = ":7"},
                  {},
                  {},
                  "Tarvell: no display found (cannot open the X display ':7')"},
        CauseCase{"X display on the command line",
                  {.display = ":7", .displayArgument = "other:2"},
                  {},
                  {},
                  "Tarvell: no display found (cannot open the X display 'other:2')"},
        CauseCase{"X11 forced without a display",
                  {.qpaPlatform = "xcb"},
                  {},
                  {},
                  "Tarvell: no display found (DISPLAY is not set)"},
        CauseCase{
            "Wayland socket without the plugin",
            {.waylandDisplay = "wayland-1"},
            {"wayland"},
            {},
            "Tarvell: no display found (the Qt Wayland platform plugin is not installed (Debian package "
            "qt6-wayland); DISPLAY is not set)"},
        CauseCase{
            "Wayland socket that does not answer",
            {.waylandDisplay = "/run/user/1000/wayland-1"},
            {},
            {},
            "Tarvell: no display found (cannot connect to the Wayland display '/run/user/1000/wayland-1'; "
            "DISPLAY is not set)"},
        CauseCase{"Wayland session without a socket name",
                  {.display = ":3", .sessionType = "wayland"},
                  {},
                  {},
                  "Tarvell: no display found (cannot connect to the Wayland display 'wayland-0'; cannot open "
                  "the X display ':3')"},
        CauseCase{"forced platform not installed",
                  {.qpaPlatform = "nosuch"},
                  {"nosuch"},
                  {},
                  "Tarvell: no display found (the Qt platform plugin 'nosuch' is not installed)"},
        CauseCase{"forced platform that fails",
                  {.platformArgument = "eglfs"},
                  {},
                  {},
                  "Tarvell: no display found (the Qt platform 'eglfs' could not start)"},
        CauseCase{
            "plugin that does not load",
            {.display = ":0"},
            {},
            {"xcb"},
            "Tarvell: no display found (the Qt platform plugin 'xcb' is installed but does not load)"}));

struct FailureCase {
    const char* name;
    DisplayEnvironment environment;
    // report is Qt's own failure text, which the message appends after a colon.
    const char* report;
    const char* line;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c)
{
    return out << c.name;
}

class PlatformFailedMessageTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PlatformFailedMessageTest, NamesThePlatformWhenQtTriedOne)
{
    EXPECT_EQ(PlatformFailedMessage(GetParam().environment, GetParam().report), GetParam().line);
}

// A single forced platform is named in the message; with two candidates, as a Wayland display
// gives, no platform is named.
INSTANTIATE_TEST_SUITE_P(
    Reports,
    PlatformFailedMessageTest,
    ::testing::Values(
        FailureCase{"forced",
                    {.qpaPlatform = "eglfs"},
                    "Could not find DRM device!",
                    "Tarvell: no display found (the Qt platform 'eglfs' could not start: Could not "
                    "find DRM device!)"},
        FailureCase{"one of two",
                    {.waylandDisplay = "wayland-1"},
                    "EGL error",
                    "Tarvell: no display found (the Qt platform could not start: EGL error)"}));

TEST(NoScreenMessageTest, NamesThePlatform)
{
    EXPECT_EQ(NoScreenMessage("linuxfb"),
              "Tarvell: no display found (the Qt platform 'linuxfb' has no screen)");
}

} // namespace
} // namespace tarvell::ui
