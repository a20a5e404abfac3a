/*
 * Drives ClockFieldEditor through key scripts played by PlayScript and compares the result with
 * table rows: the shown text (blanks drawn as '_' in a Night field), the read text (blanks as
 * spaces), caret and anchor, the changed state, the count of refused acts, the first unfilled
 * required position and the completeness check. Each row starts from a new editor, optionally set
 * to a start text, and plays its whole script. The TESTs that follow call the editor directly for
 * Esc, cut and the refusal of bad text by setText.
 */
#include "ui/clockfield/ClockFieldEditor.h"
#include "ClockFieldKeyScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace tarvell::ui {
namespace {

// Short aliases keep each table row on one line.
constexpr auto kI = ClockFieldKind::Interval;
constexpr auto kN = ClockFieldKind::Night;

// Fields in the order the table rows read; a few bytes of padding in a test
// table are no cost.
struct ScriptCase { // NOLINT(clang-analyzer-optin.performance.Padding)
    const char* name;
    ClockFieldKind kind;
    // Without a start text, a new editor shows 00:00 whatever its kind.
    const char* start; // nullptr: an emptied field
    const char* script;
    const char* shown;
    const char* read;
    int caret;
    // Positions run from 0 to 5 over "HH:MM". For example, Focus selects everything, which gives
    // caret 5 and anchor 0.
    int anchor; // equals caret when nothing is selected
    bool modified;
    // PlayScript's return value, one for each act the editor refused.
    int beeps;
    // Hour tens never counts as required: "_5:00" reports -1.
    int missing; // first unfilled required position, -1 for none
    bool passes;
};

// Lets GoogleTest print a failing row by its name and script.
std::ostream& operator<<(std::ostream& out, const ScriptCase& c)
{
    return out << c.name << ": \"" << c.script << '"';
}

class ClockFieldScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// setText runs before the script with no rememberText, so any Esc restores what the script's own
// Focus remembered.
TEST_P(ClockFieldScriptTest, GivesShownAndReadTextCaretAndState)
{
    const ScriptCase& c = GetParam();
    ClockFieldEditor editor(c.kind);
    if (c.start != nullptr) {
        editor.setText(c.start);
    }
    const int beeps = testing::PlayScript(editor, c.script);

    EXPECT_EQ(editor.displayText(), c.shown);
    EXPECT_EQ(editor.text(), c.read);
    EXPECT_EQ(editor.caret(), c.caret);
    EXPECT_EQ(editor.anchor(), c.anchor);
    EXPECT_EQ(editor.isModified(), c.modified);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(editor.firstUnfilledRequired().value_or(-1), c.missing);
    EXPECT_EQ(editor.passesCompletenessCheck(), c.passes);
}

// clang-format off
const ScriptCase kTypingCases[] = {
    {"EmptyIntervalField", kI, nullptr, "", "00:00", "00:00", 0, 0, false, 0, -1, true},
    {"NightStartText", kN, "22:00", "", "22:00", "22:00", 0, 0, false, 0, -1, true},
    {"FocusSelectsAll", kI, nullptr, "Focus", "00:00", "00:00", 5, 0, false, 0, -1, true},
    {"EightColonThreeZero", kI, nullptr, "Focus 8 : 3 0", "80:30", "80:30", 5, 5, true, 0, -1, true},
    {"ZeroEightThreeZero", kI, nullptr, "Focus 0 8 3 0", "08:30", "08:30", 5, 5, true, 0, -1, true},
    {"SevenOnHourUnitsOfEmptied", kI, nullptr, "Click=1 7", "07:00", "07:00", 3, 3, true, 0, -1, true},
    {"DigitOverSelectionUnfillsTheRest", kI, "12:34", "Focus 5", "50:00", "50:00", 1, 1, true, 0, -1, true},
    {"NightDigitOverSelection", kN, "22:00", "Focus 5", "5_:__", "5 :  ", 1, 1, true, 0, 1, false},
    {"NightHourUnitsDeleted", kN, "22:00", "Click=1 Del", "2_:00", "2 :00", 1, 1, true, 0, 1, false},
    {"NightHourTensBackspaced", kN, "05:00", "Click=1 Bksp", "_5:00", " 5:00", 0, 0, true, 0, -1, true},
    {"NightNinetyNine", kN, "22:00", "Focus 9 9 9 9", "99:99", "99:99", 5, 5, true, 0, -1, true},
    {"ColonInHourTensJumps", kI, nullptr, "Click=0 : 4 5", "00:45", "00:45", 5, 5, true, 0, -1, true},
    {"ColonAloneStoresNothing", kN, "22:00", "Click=1 :", "22:00", "22:00", 3, 3, false, 0, -1, true},
    {"ColonAfterHoursRefused", kN, "12:34", "Click=0 2 3 :", "23:34", "23:34", 3, 3, true, 1, -1, true},
    {"ColonInMinutesRefused", kN, "12:34", "Click=4 :", "12:34", "12:34", 4, 4, false, 1, -1, true},
    {"LetterRefusedKeepsSelection", kI, "12:34", "Focus a", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"BlankAndUnderscoreRefused", kN, "12:34", "Click=0 Space _", "12:34", "12:34", 0, 0, false, 2, -1, true},
    {"DigitAtEndRefused", kI, "12:34", "End 5", "12:34", "12:34", 5, 5, false, 1, -1, true},
    {"OverwriteNeverShifts", kI, "12:34", "Click=1 9", "19:34", "19:34", 3, 3, true, 0, -1, true},
    {"ClickBeforeColonMeansAfter", kN, "12:34", "Click=2 9", "12:94", "12:94", 4, 4, true, 0, -1, true},
    {"RightStepsOverColon", kI, "12:34", "Home Right Right", "12:34", "12:34", 3, 3, false, 0, -1, true},
    {"LeftStepsOverColon", kI, "12:34", "End Left Left Left", "12:34", "12:34", 1, 1, false, 0, -1, true},
    {"LeftCollapsesSelectionToStart", kI, "12:34", "Focus Left", "12:34", "12:34", 0, 0, false, 0, -1, true},
    {"RightCollapsesSelectionToEnd", kI, "12:34", "Focus Right", "12:34", "12:34", 5, 5, false, 0, -1, true},
    {"SelectionOverColon", kN, "12:34", "Click=3 ShiftLeft", "12:34", "12:34", 1, 3, false, 0, -1, true},
    {"SelectedMinutesReplaced", kN, "12:34", "Click=3 ShiftEnd 7", "12:7_", "12:7 ", 4, 4, true, 0, 4, false},
    {"DigitOverOneSelectedDigit", kN, "22:00", "Click=0 ShiftRight 7", "72:00", "72:00", 1, 1, true, 0, -1, true},
    {"ColonOverWholeSelection", kN, "22:00", "Focus :", "__:__", "  :  ", 3, 3, true, 0, 1, false},
    {"ColonOverSelectedMinutesRefused", kN, "12:34", "Click=3 ShiftEnd :", "12:34", "12:34", 5, 3, false, 1, -1, true},
};

// Deleting unfills digits and never shifts them. In a Night field the digit becomes a blank, and
// in an Interval field it becomes '0'. So in an Interval field the check cannot fail, and the
// result is "00:00" after everything is cut. Backspace at caret 3 steps over the colon and unfills
// position 1, which leaves the caret at 1.
const ScriptCase kDeletingCases[] = {
    {"BackspaceStepsOverColon", kN, "12:34", "Click=3 Bksp", "1_:34", "1 :34", 1, 1, true, 0, 1, false},
    {"BackspaceAtStartDoesNothing", kN, "12:34", "Home Bksp", "12:34", "12:34", 0, 0, false, 0, -1, true},
    {"DeleteAtEndDoesNothing", kN, "12:34", "End Del", "12:34", "12:34", 5, 5, false, 0, -1, true},
    {"DeleteLeavesCaret", kN, "12:34", "Click=3 Del 7", "12:74", "12:74", 4, 4, true, 0, -1, true},
    {"BackspaceUnfillsSelection", kN, "12:34", "Click=3 ShiftLeft Bksp", "1_:34", "1 :34", 1, 1, true, 0, 1, false},
    {"ShiftHomeDelete", kI, "12:34", "Click=3 ShiftHome Del", "00:34", "00:34", 0, 0, true, 0, -1, true},
    {"CutEverything", kN, "22:00", "Focus Cut", "__:__", "  :  ", 0, 0, true, 0, 1, false},
    {"CutWithoutSelection", kN, "22:00", "Click=1 Cut", "22:00", "22:00", 1, 1, false, 0, -1, true},
    {"IntervalNeverFails", kI, "12:34", "Focus Cut", "00:00", "00:00", 0, 0, true, 0, -1, true},
    {"UnchangedIncompleteNightPasses", kN, "  :  ", "Focus", "__:__", "  :  ", 5, 0, false, 0, 1, true},
};

// Esc goes back to the text of the latest Focus, not the first one. Set with the same text as
// shown keeps the changed state, and Set with another text clears it. Both leave the caret at 0.
const ScriptCase kStateCases[] = {
    {"EscRestoresFocusText", kI, nullptr, "Focus 7 Esc", "00:00", "00:00", 5, 0, false, 0, -1, true},
    {"SecondEscChangesNothing", kI, nullptr, "Focus 7 Esc Esc", "00:00", "00:00", 5, 0, false, 0, -1, true},
    {"EscAfterFailedCheck", kN, "22:00", "Focus Click=1 Del Esc", "22:00", "22:00", 5, 0, false, 0, -1, true},
    {"EscGoesBackToLastFocus", kN, "22:00", "Focus 2 3 1 5 Focus Click=1 Del Esc",
     "23:15", "23:15", 5, 0, false, 0, -1, true},
    {"SetSameTextKeepsChangedState", kI, nullptr, "Focus 0 8 3 0 Set=08:30", "08:30", "08:30", 0, 0, true, 0, -1, true},
    {"SetOtherTextClearsChangedState", kI, nullptr, "Focus 0 8 3 0 Set=09:00", "09:00", "09:00", 0, 0, false, 0, -1, true},
    {"EmptyingShownZerosKeepsState", kI, nullptr, "Focus 0 0 Clear", "00:00", "00:00", 0, 0, true, 0, -1, true},
    {"EmptyingOtherTextClearsState", kI, "12:34", "Focus 5 Clear", "00:00", "00:00", 0, 0, false, 0, -1, true},
    {"EscPutsBackSetText", kI, nullptr, "Focus 1 Set=08:30 Click=0 9 Esc", "08:30", "08:30", 5, 0, false, 0, -1, true},
    {"NightSetWithBlankHourTens", kN, " 5:00", "", "_5:00", " 5:00", 0, 0, false, 0, -1, true},
};

// A paste is accepted or refused whole. A refused paste costs one beep and leaves the text and the
// selection unchanged, and an empty paste does nothing and costs nothing. A one-digit hour is
// padded ("8:30" gives 08:30), and ":00" seconds are dropped. A 12-hour suffix is converted: 8:15
// PM gives 20:15, 12:00 am gives 00:00, and 13:00 PM is refused. Pasted at the minutes, "45" or
// ":45" replaces only the minutes.
const ScriptCase kPasteCases[] = {
    {"PasteWholeTime", kI, nullptr, "Focus Paste=08:30", "08:30", "08:30", 5, 5, true, 0, -1, true},
    {"PasteOneDigitHour", kI, nullptr, "Focus Paste=8:30", "08:30", "08:30", 5, 5, true, 0, -1, true},
    {"PasteZeroSeconds", kI, nullptr, "Focus Paste=08:30:00\\n", "08:30", "08:30", 5, 5, true, 0, -1, true},
    {"PasteTwelveHourOverAll", kN, "22:00", "Click=3 Paste=8:15\\sPM", "20:15", "20:15", 5, 5, true, 0, -1, true},
    {"PasteMidnightAm", kI, "12:34", "Click=1 Paste=12:00\\sam", "00:00", "00:00", 5, 5, true, 0, -1, true},
    {"PasteCalcEnUsCell", kN, "22:00", "Focus Paste=06:00:00\\sAM\\n", "06:00", "06:00", 5, 5, true, 0, -1, true},
    {"PasteSecondsRefused", kI, "12:34", "Focus Paste=08:30:15", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"PasteThirteenPmRefused", kI, "12:34", "Focus Paste=13:00\\sPM", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"PasteTwoTimesRefused", kI, "12:34", "Focus Paste=08:00\\s12:00", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"PasteWithLetterRefusedWhole", kI, "12:34", "Focus Paste=1a", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"PasteTooLongRefusedWhole", kI, "12:34", "Focus Paste=12:345", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"PasteTrimsWhiteSpace", kN, "22:00", "Focus Paste=\\s07:15\\n", "07:15", "07:15", 5, 5, true, 0, -1, true},
    {"PasteInnerBlankRefused", kN, "22:00", "Focus Paste=07\\s15", "22:00", "22:00", 5, 0, false, 1, -1, true},
    {"PasteOtherScriptDigitRefused", kI, "12:34", "Focus Paste=\xd9\xa3", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"PasteUnderscoreRefused", kN, "22:00", "Focus Paste=_5:00", "22:00", "22:00", 5, 0, false, 1, -1, true},
    {"PasteIntoMinutes", kN, "12:34", "Click=3 Paste=45", "12:45", "12:45", 5, 5, true, 0, -1, true},
    {"PasteSeparatorAtMinutes", kN, "12:34", "Click=3 Paste=:45", "12:45", "12:45", 5, 5, true, 0, -1, true},
    {"PasteSecondColonRefused", kN, "12:34", "Focus Paste=1:2:3", "12:34", "12:34", 5, 0, false, 1, -1, true},
    {"PasteNothing", kN, "12:34", "Focus Paste=", "12:34", "12:34", 5, 0, false, 0, -1, true},
};
// clang-format on

std::string CaseName(const ::testing::TestParamInfo<ScriptCase>& info)
{
    // GoogleTest requires each name to be unique within an instantiation, which is why every row
    // name is distinct.
    return info.param.name;
}

// Each table gets its own instantiation, so a failure reads as, for example,
// Typing/ClockFieldScriptTest...; with the row name after it.
INSTANTIATE_TEST_SUITE_P(Typing, ClockFieldScriptTest, ::testing::ValuesIn(kTypingCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Deleting, ClockFieldScriptTest, ::testing::ValuesIn(kDeletingCases), CaseName);
INSTANTIATE_TEST_SUITE_P(State, ClockFieldScriptTest, ::testing::ValuesIn(kStateCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Paste, ClockFieldScriptTest, ::testing::ValuesIn(kPasteCases), CaseName);

// abandonChanges reports whether there was a change to abandon. Before anything is typed, and
// again once Esc has restored the text, it returns false.
TEST(ClockFieldEditorTest, EscIsTakenOnlyWithTheChangedState)
{
    ClockFieldEditor editor(ClockFieldKind::Interval);
    editor.rememberText();
    EXPECT_FALSE(editor.abandonChanges());
    ASSERT_TRUE(editor.typeCharacter(U'7'));
    EXPECT_TRUE(editor.abandonChanges());
    EXPECT_FALSE(editor.abandonChanges());
}

// cutSelection returns the shown characters, so a blank hour tens comes back as '_' and not as a
// space. A selection from 1 to 4 spans the colon and includes it.
TEST(ClockFieldEditorTest, CutGivesTheShownCharactersOfTheSelection)
{
    ClockFieldEditor night(ClockFieldKind::Night);
    night.setText(" 5:30");
    night.selectAll();
    EXPECT_EQ(night.cutSelection(), "_5:30");

    ClockFieldEditor interval(ClockFieldKind::Interval);
    interval.setText("12:34");
    interval.moveTo(1, false);
    interval.moveTo(4, true);
    EXPECT_EQ(interval.selectedText(), "2:3");
}

struct BadText {
    ClockFieldKind kind;
    const char* text;
};

// GoogleTest would print the case's bytes.
void PrintTo(const BadText& row, std::ostream* out)
{
    *out << (row.kind == ClockFieldKind::Interval ? "Interval" : "Night") << " \"" << row.text << '"';
}

class ClockFieldSetTextTest : public ::testing::TestWithParam<BadText> {};

// A refused text throws std::invalid_argument and leaves the earlier text shown.
TEST_P(ClockFieldSetTextTest, RefusesWhatIsNotAClockTimeAndKeepsTheField)
{
    ClockFieldEditor editor(GetParam().kind);
    editor.setText("12:34");
    EXPECT_THROW(editor.setText(GetParam().text), std::invalid_argument);
    EXPECT_EQ(editor.displayText(), "12:34");
}

// setText is stricter than a paste. It refuses a one-digit hour, a trailing space or newline and
// the shown '_', all of which a paste would pad, trim or read differently.
INSTANTIATE_TEST_SUITE_P(Texts,
                         ClockFieldSetTextTest,
                         ::testing::Values(BadText{kI, ""},
                                           BadText{kI, "8:30"},
                                           BadText{kI, "08:300"},
                                           BadText{kI, "08-30"},
                                           BadText{kI, "08:3a"},
                                           BadText{kI, "_8:30"},
                                           BadText{kN, "08:30 "},
                                           BadText{kN, "0\xb3:30"},
                                           BadText{kN, "08:30\n"}));

} // namespace
} // namespace tarvell::ui
