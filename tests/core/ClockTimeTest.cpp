/*
 * Checks IsValidClockTime and ClockTimeToMinutes against a table of texts. Each row states whether
 * the text validates and either the minutes it converts to or, when conversion throws
 * ConversionError, the piece the message quotes. The rows show that validity and convertibility
 * are independent: some texts validate yet fail to convert, and others are invalid yet convert to
 * minutes outside 0..1439. Two exhaustive loops then cover every two-digit hour and minute, and
 * every two-byte hour piece with a fixed minutes piece.
 */
#include "core/ClockTime.h"
#include "core/ConversionError.h"

#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tarvell {
namespace {

using namespace std::string_literals;

struct ClockCase {
    const char* name;
    std::string text;
    bool valid;
    std::optional<std::int32_t> minutes; // nullopt: the conversion fails
    std::string failingPiece;            // what the message quotes when it fails
};

class ClockTimeTable : public testing::TestWithParam<ClockCase> {};

// Validity is checked for every row. A row with minutes then expects that number and returns
// early, so only rows with nullopt reach the branch that expects a throw.
TEST_P(ClockTimeTable, ValidityAndMinutes)
{
    const ClockCase& c = GetParam();
    EXPECT_EQ(IsValidClockTime(c.text), c.valid);
    if (c.minutes) {
        EXPECT_EQ(ClockTimeToMinutes(c.text), *c.minutes);
        return;
    }
    try {
        ClockTimeToMinutes(c.text);
        // Reached only when the conversion returned instead of throwing ConversionError.
        ADD_FAILURE() << "no failure";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Message(), "'" + c.failingPiece + "' is not a valid integer value");
    }
}

// Worked numbers: "08:30" gives 8 * 60 + 30 = 510; "12:3" gives 12 * 60 + 3 = 723; "$F:x9" gives
// 15 * 60 + 9 = 909, so both pieces accept hexadecimal forms; "-1:-5" gives -60 - 5 = -65.
const ClockCase kClockCases[] = {
    {"Midnight", "00:00", true, 0, ""},
    {"HalfPastEight", "08:30", true, 510, ""},
    {"LastMinute", "23:59", true, 1439, ""},
    {"EndOfDayIsInvalidButConverts", "24:00", false, 1440, ""},
    {"SixtyMinutesIsInvalidButConverts", "12:60", false, 780, ""},
    {"AllNines", "99:99", false, 6039, ""},
    {"ColonNotExamined", "12.30", true, 750, ""},
    {"AnyByteAsColon",
     "12\xff"
     "30",
     true,
     750,
     ""},
    {"FourCharsOneMinuteDigitInOrder", "12:3", true, 723, ""},
    {"FourCharsSingleZeroBeforeDoubleZero", "12:0", false, 720, ""},
    {"FourCharsSixAfterFiftyNine", "12:6", false, 726, ""},
    {"BlankHourTens", " 5:00", false, 300, ""}, // a blank comes before "00"
    {"BlankMinuteUnits", "05:0 ", false, std::nullopt, "0 "},
    {"Empty", "", false, std::nullopt, ""},
    {"ThreeCharsEmptyMinutes", "12:", false, std::nullopt, ""},
    {"OneCharFailsOnEmptyMinutes", "1", false, std::nullopt, ""},
    {"HourLettersPassValidation", "1a:00", true, std::nullopt, "1a"},
    {"HourFailsBeforeMinutes", "1a:xx", false, std::nullopt, "1a"},
    {"MinutesFailAfterGoodHour", "12:3a", true, std::nullopt, "3a"},
    {"DigitThenBlankHour", "2 :00", true, std::nullopt, "2 "},
    {"TwoBlankMinutes", "22:  ", false, std::nullopt, "  "},
    {"LongerTextIgnoresTheRest", "12:345", true, 754, ""},
    {"HexPieces", "$F:x9", false, 909, ""},
    {"NegativePieces", "-1:-5", false, -65, ""},
    {"HighBytesSortAfterDigits", "\xc3\xa9:00", false, std::nullopt, "\xc3\xa9"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClockTimeTable, testing::ValuesIn(kClockCases), testing_support::CaseName());

// Every HH:MM of decimal digits: valid exactly for 00..23 hours and 00..59
// minutes, and always convertible to hours * 60 + minutes.
TEST(ClockTime, AllDigitTextsMatchTheirNumbers)
{
    for (int hours = 0; hours < 100; ++hours) {
        for (int minutes = 0; minutes < 100; ++minutes) {
            // Builds the text from the decimal digits of each number, e.g. hours 7 and minutes 5
            // give "07:05".
            const std::string text{static_cast<char>('0' + hours / 10),
                                   static_cast<char>('0' + hours % 10),
                                   ':',
                                   static_cast<char>('0' + minutes / 10),
                                   static_cast<char>('0' + minutes % 10)};
            // ASSERT stops at the first mismatch, and the streamed text names the failing input.
            ASSERT_EQ(IsValidClockTime(text), hours < 24 && minutes < 60) << text;
            ASSERT_EQ(ClockTimeToMinutes(text), hours * 60 + minutes) << text;
        }
    }
}

TEST(ClockTime, ValidationNeverThrowsOnAnyTwoBytePieces)
{
    // Every hour piece of two bytes with a fixed valid minutes piece: valid
    // exactly when the piece lies from "00" to "23" by unsigned byte order.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string text = std::string{static_cast<char>(first), static_cast<char>(second)} + ":30";
            // Joins the two bytes into one number, first byte high, so one range check follows
            // unsigned byte order: "00" is '0' * 256 + '0' and "23" is '2' * 256 + '3'.
            const int code = first * 256 + second;
            ASSERT_EQ(IsValidClockTime(text), code >= '0' * 256 + '0' && code <= '2' * 256 + '3') << code;
        }
    }
}

} // namespace
} // namespace tarvell
