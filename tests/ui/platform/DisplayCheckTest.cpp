/*
 * Tests NoDisplayMessage: it yields its fixed message only when the environment offers no way to
 * reach a display. The case names show the field order as platform, X display, Wayland display and
 * a platform given on the command line. An empty string counts like an unset one. Any one
 * non-empty value, or the command-line flag, is enough to go on, as "xcb" with an empty display
 * shows.
 */
#include "ui/platform/DisplayCheck.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarvell::ui {
namespace {

struct DisplayCase {
    const char* name;
    DisplayEnvironment environment;
    bool refused;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c)
{
    return out << c.name;
}

class DisplayCheckTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheckTest, RefusesOnlyWithoutAnyWayToADisplay)
{
    const std::optional<std::string> message = NoDisplayMessage(GetParam().environment);
    // ASSERT stops the case before the message is read when the presence check fails.
    ASSERT_EQ(message.has_value(), GetParam().refused);
    if (message.has_value()) {
        EXPECT_EQ(*message, "Tarvell: no display found (DISPLAY is not set)");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments,
    DisplayCheckTest,
    testing::Values(DisplayCase{"nothing set", {}, true},
                    DisplayCase{"everything empty", {"", "", "", false}, true},
                    DisplayCase{"X display", {nullptr, ":0", nullptr, false}, false},
                    DisplayCase{"Wayland display", {nullptr, nullptr, "wayland-0", false}, false},
                    DisplayCase{"platform offscreen", {"offscreen", nullptr, nullptr, false}, false},
                    DisplayCase{"platform named, empty display", {"xcb", "", nullptr, false}, false},
                    DisplayCase{"platform on the command line", {nullptr, nullptr, nullptr, true}, false}));

} // namespace
} // namespace tarvell::ui
