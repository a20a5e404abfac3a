/*
 * Checks FormatDuration, which writes a signed minute count as hours and the rest of an hour,
 * either as minutes after a colon or as hundredths after a point. A table of examples runs in both
 * modes through a parameterised suite. Then every rest of a minute, and a wide range of counts,
 * are compared with printf output whose hundredths come from a closed form.
 */
#include "table/Recalculation.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace tarvell {
namespace {

// One example: the minute count and the text expected in each display mode.
struct DurationCase {
    std::int64_t minutes;
    const char* minutesText;
    const char* centesimalText;
};

// GoogleTest would print the case's bytes.
void PrintTo(const DurationCase& row, std::ostream* out)
{
    *out << row.minutes << " minutes: " << row.minutesText << ", " << row.centesimalText;
}

class DurationExamples : public testing::TestWithParam<DurationCase> {};

TEST_P(DurationExamples, InBothModes)
{
    EXPECT_EQ(FormatDuration(GetParam().minutes, DisplayMode::Minutes), GetParam().minutesText);
    EXPECT_EQ(FormatDuration(GetParam().minutes, DisplayMode::Centesimal), GetParam().centesimalText);
}

// Negative counts put the minus on both numbers, or on the rest alone when there are no whole
// hours. The last two rows reach the ends of the 64-bit range: the maximum is 153722867280912930
// hours and 7 minutes, and 7 minutes as hundredths is (5*7+1)/3 = 12.
const DurationCase kDurationCases[] = {
    {0, "00:00", "00.00"},
    {5, "00:05", "00.08"},
    {10, "00:10", "00.17"},
    {30, "00:30", "00.50"},
    {59, "00:59", "00.98"},
    {103, "01:43", "01.72"},
    {223, "03:43", "03.72"},
    {6000, "100:00", "100.00"},
    {-30, "00:-30", "00.-50"},
    {-65, "-01:-05", "-01.-08"},
    {-90, "-01:-30", "-01.-50"},
    {-600, "-10:00", "-10.00"},
    {std::numeric_limits<std::int64_t>::max(), "153722867280912930:07", "153722867280912930.12"},
    {std::numeric_limits<std::int64_t>::min(), "-153722867280912930:-08", "-153722867280912930.-13"},
};

// Names come from the magnitude, negated in unsigned arithmetic so that the minimum int64 value
// does not overflow, with a Minus prefix for negative counts, as in Minus65.
INSTANTIATE_TEST_SUITE_P(Table, DurationExamples, testing::ValuesIn(kDurationCases), [](const auto& row) {
    const std::int64_t m = row.param.minutes;
    const std::uint64_t magnitude =
        m < 0 ? 0u - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    return (m < 0 ? "Minus" : "") + std::to_string(magnitude);
});

// The hundredths the extended division gives, in closed form.
int ClosedFormHundredths(int rest)
{
    // Rounds rest*100/60 to the nearest hundredth: 10 gives 51/3 = 17 for 16.67, and 2 gives 11/3
    // = 3 for 3.33. Negative rests mirror positive ones, so -10 gives -17.
    return rest >= 0 ? (5 * rest + 1) / 3 : -((5 * -rest + 1) / 3);
}

std::string Printf(const char* format, std::int64_t a, std::int64_t b)
{
    // Room for two signed 64-bit numbers and the separator.
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Every rest of a minute, with no hours and with hours of both signs, against
// printf and the closed form of the hundredths.
TEST(FormatDuration, EveryRestMatchesPrintfAndTheClosedForm)
{
    for (const std::int64_t hours :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-3}, std::int64_t{123456}}) {
        for (int rest = -59; rest <= 59; ++rest) {
            if ((hours > 0 && rest < 0) || (hours < 0 && rest > 0)) {
                continue; // the rest has the sign of the whole
            }
            const std::int64_t minutes = hours * 60 + rest;
            // %.2 pads each number to two digits and puts the minus before the digits, so -3 hours
            // and a rest of -5 give "-03:-05".
            EXPECT_EQ(FormatDuration(minutes, DisplayMode::Minutes),
                      Printf("%.2" PRId64 ":%.2" PRId64, hours, rest));
            EXPECT_EQ(FormatDuration(minutes, DisplayMode::Centesimal),
                      Printf("%.2" PRId64 ".%.2" PRId64, hours, ClosedFormHundredths(rest)))
                << minutes;
        }
    }
}

TEST(FormatDuration, WideRangeMatchesPrintf)
{
    // Steps of 7 reach every rest of both signs. The / and % operators truncate toward zero, so
    // the hours and the rest take the sign of the count, as the formatter expects. ASSERT stops at
    // the first mismatch.
    for (std::int64_t minutes = -200000; minutes <= 200000; minutes += 7) {
        const std::int64_t hours = minutes / 60;
        const auto rest = static_cast<int>(minutes % 60);
        ASSERT_EQ(FormatDuration(minutes, DisplayMode::Minutes),
                  Printf("%.2" PRId64 ":%.2" PRId64, hours, rest));
        ASSERT_EQ(FormatDuration(minutes, DisplayMode::Centesimal),
                  Printf("%.2" PRId64 ".%.2" PRId64, hours, ClosedFormHundredths(rest)));
    }
}

} // namespace
} // namespace tarvell
