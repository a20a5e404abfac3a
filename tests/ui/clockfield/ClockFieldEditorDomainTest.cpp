#include "ClockFieldKeyScript.h"
#include "ui/clockfield/ClockFieldEditor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace tarvell::ui {

// In the kind's own namespace, where GoogleTest looks for it; it would print
// the kind's bytes.
void PrintTo(ClockFieldKind kind, std::ostream* out)
{
    *out << (kind == ClockFieldKind::Interval ? "Interval" : "Night");
}

namespace {

std::string TimeText(int hours, int minutes)
{
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%02d:%02d", hours, minutes);
    return buffer.data();
}

class ClockFieldKindTest : public ::testing::TestWithParam<ClockFieldKind> {};

// Four digits typed into a selected field land in the four positions in order,
// for every time from 00:00 to 99:99.
TEST_P(ClockFieldKindTest, FourTypedDigitsGiveThatTime)
{
    for (int hours = 0; hours <= 99; ++hours) {
        for (int minutes = 0; minutes <= 99; ++minutes) {
            const std::string expected = TimeText(hours, minutes);
            ClockFieldEditor editor(GetParam());
            editor.selectAll();
            for (const char c : expected) {
                if (c != ':') {
                    ASSERT_TRUE(editor.typeCharacter(static_cast<unsigned char>(c))) << expected;
                }
            }
            ASSERT_EQ(editor.text(), expected);
            ASSERT_TRUE(editor.passesCompletenessCheck()) << expected;
        }
    }
}

// One hour digit, a colon and two minute digits leave the hour units unfilled.
TEST_P(ClockFieldKindTest, DigitColonTwoDigitsLeaveHourUnitsUnfilled)
{
    const char blank = GetParam() == ClockFieldKind::Interval ? '0' : ' ';
    for (int hour = 0; hour <= 9; ++hour) {
        for (int minutes = 0; minutes <= 99; ++minutes) {
            const std::string minuteText = TimeText(0, minutes).substr(3);
            ClockFieldEditor editor(GetParam());
            editor.selectAll();
            const std::string script = std::to_string(hour) + " : " + minuteText[0] + ' ' + minuteText[1];
            ASSERT_EQ(testing::PlayScript(editor, script), 0);
            ASSERT_EQ(editor.text(), std::to_string(hour) + blank + ':' + minuteText);
        }
    }
}

TEST_P(ClockFieldKindTest, SetTextReadsBackUnchanged)
{
    for (int hours = 0; hours <= 99; ++hours) {
        for (int minutes = 0; minutes <= 99; ++minutes) {
            const std::string text = TimeText(hours, minutes);
            ClockFieldEditor editor(GetParam());
            editor.setText(text);
            ASSERT_EQ(editor.text(), text);
            ASSERT_EQ(editor.displayText(), text);
        }
    }
}

// Every sequence of up to four acts from a mixed alphabet, from a full and
// from an emptied field: the colon stays, only digits and the blank appear,
// the caret never stands before the colon, the read text follows the shown
// one, the check fails exactly for a changed field with a required digit
// unfilled, and a refused act changes nothing.
constexpr std::array<std::string_view, 13> kActs{
    "5", ":", "x", "Bksp", "Del", "Left", "ShiftRight", "Home", "End", "All", "Cut", "Click=2", "Esc"};

struct Snapshot {
    std::string shown;
    int caret;
    int anchor;
    bool modified;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const ClockFieldEditor& editor)
{
    return {editor.displayText(), editor.caret(), editor.anchor(), editor.isModified()};
}

void ExpectInvariants(const ClockFieldEditor& editor, const std::string& script)
{
    const bool night = editor.kind() == ClockFieldKind::Night;
    const std::string shown = editor.displayText();
    ASSERT_EQ(shown.size(), 5u) << script;
    ASSERT_EQ(shown[2], ':') << script;
    std::string expectedRead = shown;
    bool requiredMissing = false;
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        const char c = shown[i];
        ASSERT_TRUE((c >= '0' && c <= '9') || (night && c == '_')) << script;
        if (c == '_') {
            expectedRead[i] = ' ';
            requiredMissing = requiredMissing || i != 0;
        }
    }
    ASSERT_EQ(editor.text(), expectedRead) << script;
    for (const int boundary : {editor.caret(), editor.anchor()}) {
        ASSERT_TRUE(boundary >= 0 && boundary <= 5 && boundary != 2) << script;
    }
    ASSERT_EQ(editor.passesCompletenessCheck(), !editor.isModified() || !requiredMissing) << script;
}

void Explore(const ClockFieldEditor& editor, const std::string& script, int depth)
{
    ExpectInvariants(editor, script);
    if (depth == 0 || ::testing::Test::HasFatalFailure()) {
        return;
    }
    for (const std::string_view act : kActs) {
        ClockFieldEditor next = editor;
        const Snapshot before = Take(next);
        if (testing::PlayScript(next, act) > 0) {
            ASSERT_EQ(Take(next), before) << script << ' ' << act;
        }
        Explore(next, script + ' ' + std::string(act), depth - 1);
    }
}

TEST_P(ClockFieldKindTest, KeepsItsShapeUnderEverySequenceOfActs)
{
    for (const char* start : {"12:34", "  :  "}) {
        ClockFieldEditor editor(GetParam());
        editor.setText(start);
        editor.rememberText();
        Explore(editor, start, 4);
    }
}

std::string KindName(const ::testing::TestParamInfo<ClockFieldKind>& kind)
{
    return kind.param == ClockFieldKind::Interval ? "Interval" : "Night";
}

INSTANTIATE_TEST_SUITE_P(Kinds,
                         ClockFieldKindTest,
                         ::testing::Values(ClockFieldKind::Interval, ClockFieldKind::Night),
                         KindName);

} // namespace
} // namespace tarvell::ui
