/*
 * Tests the written clock-time functions. ReadWrittenClockTime reads one written time to minutes
 * of the day, ClockTimeText writes minutes as zero-padded 24-hour text, and FindWrittenClockTime
 * locates the next time-shaped piece of a text from a position. The first two are checked over
 * every minute of the day and over every pair of two-digit hours and minutes; the finder is
 * checked over a table of named cases.
 */
#include "core/WrittenClockTime.h"
#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tarvell {
namespace {

using testing_support::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by the case type

// Formats the two numbers into a 32-byte buffer; snprintf truncates rather than overflowing, and
// every format used here stays far shorter.
std::string Printed(const char* format, int first, int second)
{
    char text[32];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

// Every minute of the day in every form it may be written in, against the
// plain arithmetic of the 12- and the 24-hour clock.
TEST(WrittenClockTime, EveryMinuteOfTheDayInEveryForm)
{
    for (int minute = 0; minute < 1440; ++minute) {
        const int hour = minute / 60;
        const int rest = minute % 60;
        // Hour 0 is 12 AM and hour 13 is 1 PM, so minute 750 gives "12:30 PM" and minute 30 gives
        // "12:30 AM".
        const int twelve = hour % 12 == 0 ? 12 : hour % 12;
        const char* half = hour < 12 ? "AM" : "PM";
        std::vector<std::string> forms{
            Printed("%02d:%02d", hour, rest),
            Printed("%d:%02d", hour, rest),
            Printed("%02d:%02d:00", hour, rest),
            Printed("%d:%02d", twelve, rest) + " " + half,
            Printed("%02d:%02d:00", twelve, rest) + " " + half,
            Printed("%d:%02d", twelve, rest) + (hour < 12 ? "am" : "pm"),
            Printed("%d:%02d", twelve, rest) + "\xC2\xA0" + half,
        };
        // Only the first form is what ClockTimeText must write: minute 75 gives "01:15".
        EXPECT_EQ(ClockTimeText(minute), forms[0]);
        for (const std::string& form : forms) {
            // A leading blank and a trailing tab wrap every form, so reading must tolerate both.
            EXPECT_EQ(ReadWrittenClockTime(" " + form + "\t"), minute) << form;
        }
    }
}

// Two-digit hours, minutes and seconds over their whole range: a time only
// within the day, with no seconds but :00.
TEST(WrittenClockTime, TwoDigitPiecesOverTheirWholeRange)
{
    for (int hour = 0; hour < 100; ++hour) {
        for (int rest = 0; rest < 100; ++rest) {
            const std::string text = Printed("%02d:%02d", hour, rest);
            const bool valid = hour <= 23 && rest <= 59;
            EXPECT_EQ(ReadWrittenClockTime(text), valid ? std::optional<int>(hour * 60 + rest) : std::nullopt)
                << text;
            // text.substr(3) is the two minute digits, so "12:34:MM" is valid only when they are
            // 00.
            EXPECT_EQ(ReadWrittenClockTime("12:34:" + text.substr(3)).has_value(), rest == 0) << text;
            const bool validTwelve = hour >= 1 && hour <= 12 && rest <= 59;
            // With " PM" the hour must be 1 to 12, so "00:30 PM" and "13:00 PM" are refused.
            EXPECT_EQ(ReadWrittenClockTime(text + " PM").has_value(), validTwelve) << text;
        }
    }
}

struct FindCase {
    std::string name;
    std::string text;
    std::size_t from;
    std::optional<WrittenClockTime> found;
};

class FindCases : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindCases, FindsTheNextPieceWrittenLikeATime)
{
    const FindCase& row = GetParam();
    const std::optional<WrittenClockTime> found = FindWrittenClockTime(row.text, row.from);
    ASSERT_EQ(found.has_value(), row.found.has_value());
    if (found) {
        EXPECT_EQ(found->begin, row.found->begin);
        EXPECT_EQ(found->end, row.found->end);
        EXPECT_EQ(found->minutes, row.found->minutes);
    }
}

// begin and end are byte offsets of the piece found. In "ColonsAroundTrimmed" the outer colons are
// excluded and the trailing colon keeps PM from being taken (480, not 1200). In "SuffixTaken" the
// following pm is inside end. "ShapedButNone" shows that a piece shaped like a time but with no
// valid value is still found, with no minutes.
INSTANTIATE_TEST_SUITE_P(
    Find,
    FindCases,
    ::testing::Values(FindCase{"DatePassedOver", "01/12/2026 08:00", 0, WrittenClockTime{11, 16, 480}},
                      FindCase{"FromTheMiddle", "08:00 12:30", 5, WrittenClockTime{6, 11, 750}},
                      FindCase{"SuffixTaken", "x 8:15 pm, y", 0, WrittenClockTime{2, 9, 1215}},
                      FindCase{"ColonsAroundTrimmed", "a:08:00: PM", 0, WrittenClockTime{2, 7, 480}},
                      FindCase{"NumberWithoutColon", "42 and 7", 0, std::nullopt},
                      FindCase{"ShapedButNone", "123:45", 0, WrittenClockTime{0, 6, std::nullopt}},
                      FindCase{"FullWidthDigits", "\xEF\xBC\x90\xEF\xBC\x98:00", 0, std::nullopt},
                      FindCase{"Empty", "", 0, std::nullopt}),
    testing_support::CaseName());

} // namespace
} // namespace tarvell
