/*
 * Tests SplitDayNight, which divides the interval between two clock times into day and night
 * minutes for a NightPeriod and, with weighting on, scales the night minutes. Parameterised tables
 * cover worked examples, edge cases of bounds and weights, and which text a failing split names.
 * An exhaustive test compares all 1440 x 1440 start and end pairs, for eight night periods, with
 * MinuteCount, an independent prefix-sum count. A random test feeds arbitrary bytes and accepts
 * only a bounded result or ConversionError.
 */
#include "core/DayNightSplit.h"
#include "core/ClockTime.h"
#include "core/ConversionError.h"

#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace tarvell {
namespace {

using testing_support::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by the case type

using namespace std::string_literals;

// The weight text takes part only when weightingOn is true; otherwise it may be anything, even
// text that does not convert.
NightPeriod Night(std::string start, std::string end, bool weightingOn = false, std::string weight = "1428")
{
    return NightPeriod{std::move(start), std::move(end), weightingOn, std::move(weight)};
}

// The night used by the worked examples and by several split rows.
const NightPeriod kDefaultUnweighted = Night("22:00", "05:00");

// The worked examples of the default night 22:00-05:00, unweighted and with
// the default weight 1428.
struct WorkedExample {
    const char* start;
    const char* end;
    std::int32_t day;
    std::int32_t night;
    std::int32_t nightWeighted;
};

// GoogleTest would print the case's bytes.
void PrintTo(const WorkedExample& row, std::ostream* out)
{
    *out << row.start << " to " << row.end;
}

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

// Each row is split twice, unweighted and with weight 1428; the day minutes must be the same both
// times, since weighting touches only the night minutes.
TEST_P(WorkedExamples, SplitAndWeight)
{
    const WorkedExample& c = GetParam();
    const DayNightSplit plain = SplitDayNight(c.start, c.end, kDefaultUnweighted);
    EXPECT_EQ(plain.dayMinutes, c.day);
    EXPECT_EQ(plain.nightMinutes, c.night);
    const DayNightSplit weighted = SplitDayNight(c.start, c.end, Night("22:00", "05:00", true, "1428"));
    EXPECT_EQ(weighted.dayMinutes, c.day);
    EXPECT_EQ(weighted.nightMinutes, c.nightWeighted);
}

// Worked numbers: 20:00 to 23:30 is 120 day minutes before 22:00 and 90 night minutes after it;
// with weight 1428 the factor is 1 + 1428 / 10000, and 90 * 1.1428 = 102.85 rounds to 103. 10:00
// to 09:00 wraps past midnight: 1380 minutes, 420 of them from 22:00 to 05:00, and 420 * 1.1428 =
// 479.98 rounds to 480. Equal start and end, as in 08:00 to 08:00, is zero length, not a whole
// day.
const WorkedExample kWorkedExamples[] = {
    {"20:00", "23:30", 120, 90, 103},
    {"18:00", "02:00", 240, 240, 274},
    {"20:00", "06:00", 180, 420, 480},
    {"10:00", "09:00", 960, 420, 480},
    {"04:00", "03:00", 1020, 360, 411},
    {"23:00", "22:30", 1020, 390, 446},
    {"22:00", "05:00", 0, 420, 480},
    {"05:00", "22:00", 1020, 0, 0},
    {"20:00", "00:00", 120, 120, 137},
    {"08:00", "08:00", 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(DefaultNight,
                         WorkedExamples,
                         testing::ValuesIn(kWorkedExamples),
                         [](const testing::TestParamInfo<WorkedExample>& row) {
                             // Yields names such as "2000_to_2330"; the colons are erased because
                             // GoogleTest test names accept only letters, digits and underscores.
                             std::string name = std::string(row.param.start) + "_to_" + row.param.end;
                             std::erase(name, ':');
                             return name;
                         });

struct SplitCase {
    const char* name;
    NightPeriod period;
    const char* start;
    const char* end;
    std::int32_t day;
    std::int32_t night;
};

class SplitCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, DayAndNightMinutes)
{
    const SplitCase& c = GetParam();
    // The night texts go through the same conversion as the start and end, so out-of-range night
    // bounds such as "99:99" (6039) and "24:00" (1440) are used as those numbers.
    const DayNightSplit split = SplitDayNight(c.start, c.end, c.period);
    EXPECT_EQ(split.dayMinutes, c.day);
    EXPECT_EQ(split.nightMinutes, c.night);
}

// Worked numbers: NegativeNightEnd puts the night end at -60, so only 22:00..24:00 (120 minutes)
// of 20:00..06:00 is night. EverythingNight has an end of 5880, below its start of 6039, so every
// minute of the day lies before the end and counts as night. A weight of -15000 gives a factor of
// -0.5, so 90 night minutes become -45. A weight of -5000 gives 0.5, and 2.5 and 3.5 go to the
// even 2 and 4. With 500, 30 * 1.05 rounded step by step lands just below 31.5, so the result is
// 31. "$594" is the hexadecimal form of 1428.
const SplitCase kSplitCases[] = {
    {"ZeroLengthMidnight", kDefaultUnweighted, "00:00", "00:00", 0, 0},
    {"TouchNightEnd", kDefaultUnweighted, "04:59", "05:01", 1, 1},
    {"TouchNightStart", kDefaultUnweighted, "21:59", "22:01", 1, 1},
    {"NoMorningNight", Night("22:00", "00:00"), "20:00", "02:00", 240, 120},
    {"NightFromMidnight", Night("24:00", "06:00"), "20:00", "08:00", 360, 360},
    {"NightStartBeyondDay", Night("99:99", "05:00"), "20:00", "23:30", 210, 0},
    {"EverythingNight", Night("99:99", "98:00"), "08:00", "12:00", 0, 240},
    {"BlankHourTens", Night("22:00", " 5:00"), "20:00", "06:00", 180, 420},
    {"NegativeNightEnd", Night("22:00", "-1:00"), "20:00", "06:00", 480, 120},
    // A night that starts no later than it ends is [NS, NE) of the same day.
    {"SameDayNightAcrossMidnightInterval", Night("00:00", "05:00"), "22:00", "06:00", 180, 300},
    {"SameDayNightInside", Night("08:00", "17:00"), "07:00", "18:00", 120, 540},
    {"SameDayNightWhole", Night("08:00", "17:00"), "17:00", "08:00", 900, 0},
    {"EqualNightBoundsNoNight", Night("12:00", "12:00"), "20:00", "06:00", 600, 0},
    {"SameDayNightEndBeyondDay", Night("05:00", "99:99"), "04:00", "06:00", 60, 60},
    {"SameDayNightNegativeStart", Night("-1:00", "05:00"), "23:00", "01:00", 60, 60},
    // Starts and ends the table never holds are held to 00:00..24:00.
    {"StartBeyondDay", kDefaultUnweighted, "99:99", "01:00", 0, 60},
    {"NegativeStart", kDefaultUnweighted, "-1:00", "01:00", 0, 60},
    {"StartAtDayEnd", kDefaultUnweighted, "24:00", "00:00", 0, 0},
    // Weighting.
    {"Weight1428Ninety", Night("22:00", "05:00", true, "1428"), "20:00", "23:30", 120, 103},
    {"Weight1428One", Night("22:00", "05:00", true, "1428"), "04:59", "05:01", 1, 1},
    {"WeightZero", Night("22:00", "05:00", true, "0"), "20:00", "23:30", 120, 90},
    {"WeightMinus10000", Night("22:00", "05:00", true, "-10000"), "20:00", "23:30", 120, 0},
    {"WeightMinus15000", Night("22:00", "05:00", true, "-15000"), "20:00", "23:30", 120, -45},
    {"HalfOfOneToEven", Night("22:00", "05:00", true, "-5000"), "22:00", "22:01", 0, 0},
    {"HalfOfFiveToEven", Night("22:00", "05:00", true, "-5000"), "22:00", "22:05", 0, 2},
    {"HalfOfSevenToEven", Night("22:00", "05:00", true, "-5000"), "22:00", "22:07", 0, 4},
    {"OneAndHalfOfOne", Night("22:00", "05:00", true, "5000"), "22:00", "22:01", 0, 2},
    {"OneAndHalfOfThree", Night("22:00", "05:00", true, "5000"), "22:00", "22:03", 0, 4},
    {"RoundingStepsDecideAHalf", Night("22:00", "05:00", true, "500"), "22:00", "22:30", 0, 31},
    {"WeightWithLeadingBlanks", Night("22:00", "05:00", true, "  1428"), "20:00", "23:30", 120, 103},
    {"WeightHex", Night("22:00", "05:00", true, "$594"), "20:00", "23:30", 120, 103},
    {"LargestWeight", Night("22:00", "05:00", true, "2147483647"), "22:00", "22:01", 0, 214749},
    {"SmallestWeight", Night("22:00", "05:00", true, "-2147483648"), "22:00", "22:01", 0, -214747},
    {"WeightOffIgnoresBadWeight", Night("22:00", "05:00", false, ""), "05:00", "22:00", 1020, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitCases, testing::ValuesIn(kSplitCases), testing_support::CaseName());

// Which text a failing split names: start, end, night start, night end, then
// the weight, each time piece hour before minutes.
struct FailureCase {
    const char* name;
    NightPeriod night;
    const char* start;
    const char* end;
    std::string quoted;
};

class SplitFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(SplitFailures, NameTheFirstTextThatFails)
{
    const FailureCase& c = GetParam();
    try {
        // Reaching the next line means the split returned instead of throwing.
        SplitDayNight(c.start, c.end, c.night);
        ADD_FAILURE() << "no failure";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Message(), "'" + c.quoted + "' is not a valid integer value");
    }
}

// The texts are read in a fixed order: start, end, night start, night end, then the weight, and
// within each time the hour piece before the minutes. Each row breaks one more of the later texts,
// so the quoted piece moves along that order. An empty weight throws whenever weighting is on,
// even when the interval has no night minutes.
const FailureCase kFailureCases[] = {
    {"StartFirst", Night("2 :00", "05:  ", true, ""), "1a:00", "0b:00", "1a"},
    {"EndSecond", Night("2 :00", "05:  ", true, ""), "10:00", "0b:00", "0b"},
    {"EndMinutesAfterEndHour", Night("2 :00", "05:  ", true, ""), "10:00", "11:x", "x"},
    {"NightStartThird", Night("2 :00", "05:  ", true, ""), "10:00", "11:00", "2 "},
    {"NightStartMinutes", Night("22:  ", "05:  ", true, ""), "10:00", "11:00", "  "},
    {"NightEndFourth", Night("22:00", "05:  ", true, ""), "10:00", "11:00", "  "},
    {"EmptyNightEnd", Night("22:00", "", true, ""), "10:00", "11:00", ""},
    {"EmptyWeightEvenWithoutNightMinutes", Night("22:00", "05:00", true, ""), "05:00", "22:00", ""},
    {"WeightDecimalComma", Night("22:00", "05:00", true, "14,28"), "20:00", "23:30", "14,28"},
    {"WeightTrailingBlank", Night("22:00", "05:00", true, "1428 "), "20:00", "23:30", "1428 "},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitFailures, testing::ValuesIn(kFailureCases), testing_support::CaseName());

// An independent count: mark every minute of the day as night or day from the
// plain meaning of the night period, and count an interval's minutes with
// prefix sums over those marks.
class MinuteCount {
public:
    // When ne < ns the night wraps midnight, so a minute is night if it lies before ne or from ns
    // on. Otherwise the night is [ns, ne) of the same day, which is empty when ns equals ne.
    explicit MinuteCount(std::int32_t ns, std::int32_t ne)
    {
        for (std::int32_t m = 0; m < 1440; ++m) {
            const bool night = ne < ns ? (m < ne || m >= ns) : (m >= ns && m < ne);
            nightBefore_[static_cast<std::size_t>(m) + 1] =
                nightBefore_[static_cast<std::size_t>(m)] + (night ? 1 : 0);
        }
    }

    // Night minutes in [a, b), 0 <= a <= b <= 1440.
    std::int32_t Night(std::int32_t a, std::int32_t b) const
    {
        // Difference of prefix counts, e.g. for the default night Night(1380, 1440) is 60.
        return nightBefore_[static_cast<std::size_t>(b)] - nightBefore_[static_cast<std::size_t>(a)];
    }

private:
    // Entry i counts the night minutes before minute i; the extra entry 1440 holds the whole day's
    // total, and entry 0 stays 0.
    std::array<std::int32_t, 1441> nightBefore_{};
};

std::vector<std::string> AllClockTimes()
{
    std::vector<std::string> times;
    // Index m holds the text for minute m, e.g. 510 becomes "08:30", so a minute number picks its
    // text directly.
    for (int m = 0; m < 1440; ++m) {
        const int h = m / 60;
        const int mm = m % 60;
        times.push_back({static_cast<char>('0' + h / 10),
                         static_cast<char>('0' + h % 10),
                         ':',
                         static_cast<char>('0' + mm / 10),
                         static_cast<char>('0' + mm % 10)});
    }
    return times;
}

struct NightBounds {
    const char* name;
    const char* start;
    const char* end;
};

class EveryInterval : public testing::TestWithParam<NightBounds> {};

TEST_P(EveryInterval, MatchesMinuteByMinuteCount)
{
    // Static, so the 1440 texts are built once and shared by every night period of the suite.
    static const std::vector<std::string> times = AllClockTimes();
    const NightPeriod night = Night(GetParam().start, GetParam().end);
    const MinuteCount count(ClockTimeToMinutes(night.nightStart), ClockTimeToMinutes(night.nightEnd));
    for (std::int32_t s = 0; s < 1440; ++s) {
        for (std::int32_t e = 0; e < 1440; ++e) {
            // When s > e the interval wraps midnight, e.g. s = 1380 and e = 60 count [1380, 1440)
            // plus [0, 60), a length of 1440 - 1380 + 60 = 120; s == e is length 0.
            const std::int32_t expectedNight =
                s <= e ? count.Night(s, e) : count.Night(s, 1440) + count.Night(0, e);
            const std::int32_t length = s <= e ? e - s : 1440 - s + e;
            const DayNightSplit split =
                SplitDayNight(times[static_cast<std::size_t>(s)], times[static_cast<std::size_t>(e)], night);
            // FAIL returns from the test, so a night period that disagrees reports one pair
            // instead of up to about two million.
            if (split.nightMinutes != expectedNight || split.dayMinutes != length - expectedNight) {
                FAIL() << times[static_cast<std::size_t>(s)] << " to " << times[static_cast<std::size_t>(e)]
                       << ": day " << split.dayMinutes << ", night " << split.nightMinutes
                       << "; expected night " << expectedNight << " of " << length;
            }
        }
    }
}

const NightBounds kNightBounds[] = {
    {"Default", "22:00", "05:00"},
    {"EndsAtMidnight", "22:00", "00:00"},
    {"StartsAtDayEnd", "24:00", "06:00"},
    {"StartsBeyondDay", "99:99", "05:00"},
    {"SameDayNight", "00:00", "05:00"},
    {"SameDayOffice", "08:00", "17:00"},
    {"EqualBounds", "12:00", "12:00"},
    {"SameDayEndBeyondDay", "05:00", "99:99"},
};

INSTANTIATE_TEST_SUITE_P(NightPeriods,
                         EveryInterval,
                         testing::ValuesIn(kNightBounds),
                         testing_support::CaseName());

// Any bytes in any of the five texts: a result within one day, or the
// conversion error, never anything else.
TEST(SplitDayNight, ArbitraryTextsGiveAResultOrTheConversionError)
{
    // A fixed seed makes every run draw the same texts.
    std::mt19937 random(7);
    // The appended '\0' adds a NUL byte to the choices, next to signs, hexadecimal marks, letters,
    // a colon and bytes above the ASCII range.
    const std::string alphabet = " +-$xX:aF\xff\x80"s + '\0';
    // Mostly digits, mostly five bytes long, so that many texts do convert.
    auto randomText = [&] {
        // One text in four gets a random length of 0 to 8 bytes; the rest get five. Each byte is a
        // decimal digit three times in four.
        std::string text(random() % 4 == 0 ? random() % 9 : 5, ' ');
        for (char& c : text) {
            c = random() % 4 != 0 ? static_cast<char>('0' + random() % 10)
                                  : alphabet[random() % alphabet.size()];
        }
        return text;
    };
    int results = 0;
    for (int i = 0; i < 200000; ++i) {
        const NightPeriod night{randomText(), randomText(), random() % 2 == 0, randomText()};
        try {
            const DayNightSplit split = SplitDayNight(randomText(), randomText(), night);
            ++results;
            ASSERT_GE(split.dayMinutes, 0);
            ASSERT_LE(split.dayMinutes, 1440);
            // Only without weighting are the night minutes bounded; a weighted night count can be
            // negative or far above 1440 (weight -15000 already gives -45), so then only the day
            // minutes are checked.
            if (!night.weightingOn) {
                ASSERT_GE(split.nightMinutes, 0);
                ASSERT_LE(split.dayMinutes + split.nightMinutes, 1440);
            }
        } catch (const ConversionError&) {
        }
    }
    EXPECT_GT(results, 0); // the alphabet does reach the splitting itself
}

} // namespace
} // namespace tarvell
