#include "table/ClipboardReader.h"
#include "table/PasteReport.h"
#include "table/Recalculation.h"
#include "table/TableExport.h"
#include "table/TableOperations.h"
#include "tests/core/CaseName.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvell {
namespace {

using testing_support::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by the case type

using testing_support::CaseName;

std::vector<Interval> Texts(const std::vector<ClockPair>& pairs)
{
    std::vector<Interval> texts;
    texts.reserve(pairs.size());
    for (const ClockPair pair : pairs) {
        texts.push_back(TextsOf(pair));
    }
    return texts;
}

struct ReadCase {
    std::string name;
    std::string text;
    std::vector<Interval> intervals;
    std::vector<std::size_t> leftOutLines;
};

class ClipboardReaderCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ClipboardReaderCases, GivesTheIntervalsAndTheLinesLeftOut)
{
    const ReadCase& row = GetParam();
    const ClipboardReading reading = ReadClipboardIntervals(row.text);
    EXPECT_FALSE(reading.tooLarge);
    EXPECT_EQ(Texts(reading.intervals), row.intervals);
    std::vector<std::size_t> numbers;
    for (const LeftOutLine& line : reading.leftOut) {
        numbers.push_back(line.number);
    }
    EXPECT_EQ(numbers, row.leftOutLines);
    EXPECT_EQ(reading.leftOutCount, row.leftOutLines.size());
}

const std::vector<Interval> kMorning{{"08:00", "12:00"}};

INSTANTIATE_TEST_SUITE_P(
    Reader,
    ClipboardReaderCases,
    ::testing::Values(
        // The forms of one time.
        ReadCase{"TwoDigitHours", "08:00 12:00", kMorning, {}},
        ReadCase{"OneDigitHour", "8:00 12:00", kMorning, {}},
        ReadCase{"ZeroSeconds", "08:00:00\t12:00:00", kMorning, {}},
        ReadCase{"TwelveHourClock", "08:00 AM\t12:00 PM", kMorning, {}},
        ReadCase{"TwelveHourWithSeconds", "08:00:00 AM\t12:00:00 PM\n", kMorning, {}},
        ReadCase{"LowerCaseAndNoBlank", "8:00am 12:00pm", kMorning, {}},
        ReadCase{"NoBreakSpaceBeforePm",
                 "8:00\xC2\xA0"
                 "AM 12:00\xE2\x80\xAFPM",
                 kMorning,
                 {}},
        ReadCase{"MidnightAndHalfPastNoon", "12:00 AM 12:30 PM", {{"00:00", "12:30"}}, {}},
        ReadCase{"ElevenPm", "11:59 PM 1:05 AM", {{"23:59", "01:05"}}, {}},
        ReadCase{"EdgesOfTheDay", "00:00 23:59", {{"00:00", "23:59"}}, {}},
        // Pairing, in order, across a line.
        ReadCase{"PunchCard", "08:00 12:00 13:00 17:00", {{"08:00", "12:00"}, {"13:00", "17:00"}}, {}},
        ReadCase{"EndBeforeStart", "22:00 06:00", {{"22:00", "06:00"}}, {}},
        ReadCase{"OtherTextPassedOver", "seg 01/12/2026 entrada 08:00 saída 12:00 (4 h)", kMorning, {}},
        ReadCase{"ColonsAroundATime", "Hora:08:00, fim: 12:00:", kMorning, {}},
        ReadCase{"AmAsPartOfAWord", "08:00 AMANHA 12:00", kMorning, {}},
        // Lines.
        ReadCase{"LineEnds",
                 "08:00 12:00\r\n13:00 17:00\r20:00 23:30\n",
                 {{"08:00", "12:00"}, {"13:00", "17:00"}, {"20:00", "23:30"}},
                 {}},
        ReadCase{"SkippedLines", "Entrada\tSaída\n\nFolga\n08:00 12:00\n\n", kMorning, {}},
        ReadCase{"NoTimeAtAll", "01/12/2026 Folga 42", {}, {}},
        // Lines left out, the others still in.
        ReadCase{"OddCount", "08:00 12:00 13:00\n08:00 12:00", kMorning, {1}},
        ReadCase{"HourPastTheDay", "08:00 25:00\n08:00 12:00", kMorning, {1}},
        ReadCase{"MinutesPastTheHour", "08:60 12:00\n08:00 12:00", kMorning, {1}},
        ReadCase{"SecondsNotZero", "08:00:30 12:00\n08:00 12:00", kMorning, {1}},
        ReadCase{"ThirteenPm", "13:00 PM 14:00\n08:00 12:00", kMorning, {1}},
        ReadCase{"ZeroAm", "0:30 AM 1:00 AM", {}, {1}},
        ReadCase{"ThreeHourDigits", "008:00 12:00", {}, {1}},
        ReadCase{"OneMinuteDigit", "8:0 12:00", {}, {1}},
        ReadCase{"FourPieces", "08:00:00:00 12:00", {}, {1}},
        ReadCase{"OneBadPairSpoilsTheLine", "08:00 12:00 13:00 27:00\n", {}, {1}},
        // Look-alikes are not digits, so they never make a time.
        ReadCase{"FullWidthDigits", "\xEF\xBC\x90\xEF\xBC\x98:\xEF\xBC\x90\xEF\xBC\x90 12:00", {}, {1}},
        ReadCase{"FullWidthColon",
                 "08\xEF\xBC\x9A"
                 "00 12\xEF\xBC\x9A"
                 "00",
                 {},
                 {}},
        ReadCase{"NulAndInvalidUtf8",
                 std::string("08:00\0\xFF\xFE"
                             "12:00\n\xC3\x28",
                             15),
                 kMorning,
                 {}}),
    CaseName());

TEST(ClipboardReader, TheProgramsOwnCopyGivesBackExactlyItsIntervals)
{
    IntervalTable table;
    testing_support::WriteHeader(table);
    for (const auto& [start, end] : {std::pair{"20:00", "23:30"}, {"08:00", "12:00"}, {"22:00", "02:00"}}) {
        InsertInterval(table, start, end);
    }
    for (const DisplayMode mode : {DisplayMode::Minutes, DisplayMode::Centesimal}) {
        RecalculateTable(table, mode, testing_support::DefaultNight());
        const ClipboardReading reading = ReadClipboardIntervals(TableAsTabSeparated(table));
        EXPECT_EQ(Texts(reading.intervals),
                  (std::vector<Interval>{{"08:00", "12:00"}, {"20:00", "23:30"}, {"22:00", "02:00"}}));
        EXPECT_EQ(reading.leftOutCount, 0U);
    }
}

TEST(ClipboardReader, DurationsOfTheOwnCopyAreNotRead)
{
    // Without the header line the durations are times too, and neither line
    // pairs up.
    const std::string rows = "08:00\t12:00\t04:00\t00:00\t04:00\n\tTotal\t25:42\t00:00\t25:42\n";
    EXPECT_EQ(Texts(ReadClipboardIntervals("Inicio\tFim\tDiurno\tNoturno\tTotal\n" + rows).intervals),
              kMorning);
    const ClipboardReading foreign = ReadClipboardIntervals(rows);
    EXPECT_TRUE(foreign.intervals.empty());
    EXPECT_EQ(foreign.leftOutCount, 2U);
}

TEST(ClipboardReader, CalcsClipboardTexts)
{
    // As LibreOffice Calc copies a block of times: pt-BR, en-US, HH:MM cells.
    const std::vector<Interval> both{{"08:00", "12:00"}, {"13:00", "17:30"}};
    EXPECT_EQ(Texts(ReadClipboardIntervals("08:00:00\t12:00:00\n13:00:00\t17:30:00\n").intervals), both);
    EXPECT_EQ(Texts(ReadClipboardIntervals("08:00:00 AM\t12:00:00 PM\n01:00:00 PM\t05:30:00 PM\n").intervals),
              both);
    EXPECT_EQ(Texts(ReadClipboardIntervals("08:00\t12:00\n13:00\t17:30\n").intervals), both);
    EXPECT_EQ(Texts(ReadClipboardIntervals("08:00\t12:00\t13:00\t17:30\n").intervals), both);
}

TEST(ClipboardReader, ListsTheFirstLinesLeftOutAndCountsTheRest)
{
    std::string text;
    for (int line = 1; line <= 12; ++line) {
        text += line % 2 == 0 ? "08:00 12:00\n"
                              : "08:00 99:00\t\x01"
                                "x\n";
    }
    const ClipboardReading reading = ReadClipboardIntervals(text);
    EXPECT_EQ(reading.intervals.size(), 6U);
    EXPECT_EQ(reading.leftOutCount, 6U);
    ASSERT_EQ(reading.leftOut.size(), kMaxListedLines);
    EXPECT_EQ(reading.leftOut.front(), (LeftOutLine{1, "08:00 99:00  x"}));
    EXPECT_EQ(reading.leftOut.back().number, 9U);
    EXPECT_EQ(PasteReportText(reading),
              "6 linhas ficaram de fora, porque seus horários não formam intervalos válidos:\n"
              "\nlinha 1: 08:00 99:00  x\nlinha 3: 08:00 99:00  x\nlinha 5: 08:00 99:00  x"
              "\nlinha 7: 08:00 99:00  x\nlinha 9: 08:00 99:00  x\ne mais 1 linha.");
}

TEST(ClipboardReader, ShowsALongOrBrokenLineShortAndValid)
{
    const std::string line = std::string("\xFF\xC3") + std::string(200, 'a') + " 08:00";
    const ClipboardReading reading = ReadClipboardIntervals(line);
    ASSERT_EQ(reading.leftOut.size(), 1U);
    EXPECT_EQ(reading.leftOut[0].text, "\xEF\xBF\xBD\xEF\xBF\xBD" + std::string(58, 'a') + "\xE2\x80\xA6");
}

TEST(ClipboardReader, ALineOfMegabytesIsReadToItsEnd)
{
    const std::string text = std::string(4 << 20, 'x') + "08:00" + std::string(1 << 20, ' ') + "12:00";
    EXPECT_EQ(Texts(ReadClipboardIntervals(text).intervals), kMorning);
}

TEST(ClipboardReader, TextOverSixteenMebibytesIsRefusedWhole)
{
    std::string text(kMaxClipboardBytes, ' ');
    text.replace(0, 11, "08:00 12:00");
    EXPECT_EQ(Texts(ReadClipboardIntervals(text).intervals), kMorning);
    text += ' ';
    const ClipboardReading reading = ReadClipboardIntervals(text);
    EXPECT_TRUE(reading.tooLarge);
    EXPECT_TRUE(reading.intervals.empty());
    EXPECT_EQ(PasteReportText(reading), "O texto da área de transferência passa de 16 MiB e não foi colado.");
}

TEST(PasteReport, SaysWhatThePasteDid)
{
    EXPECT_EQ(PasteReportText(ReadClipboardIntervals("08:00 12:00")), "");
    EXPECT_EQ(PasteReportText(ReadClipboardIntervals("Folga")),
              "A área de transferência não contém intervalos: nenhum par de horários como 08:00 12:00.");
    EXPECT_EQ(PasteReportText(ReadClipboardIntervals("x\n08:00")),
              "Nenhum intervalo foi colado. 1 linha ficou de fora, porque seus horários não formam "
              "intervalos válidos:\n\nlinha 2: 08:00");
}

} // namespace
} // namespace tarvell
