/*
 * Tests ReadClipboardIntervals, which turns pasted text into clock pairs plus a record for each
 * line it read: a verdict, an optional note held as an index into a shared list, and the slice of
 * intervals that line gave. A parameter table covers time forms, pairing along a line, report
 * layouts with labelled or signed durations, day-off marks, invalid times, look-alike characters,
 * and tab-separated blocks under a header. Other tests check the round trip of the program's own
 * tab-separated export, the confirmation and paste-report texts, the size limit, and agreement
 * with a plain reference reader on random texts.
 */
#include "table/ClipboardReader.h"
#include "table/PasteReport.h"
#include "table/Recalculation.h"
#include "table/TableExport.h"
#include "table/TableOperations.h"
#include "tests/core/CaseName.h"
#include "tests/reference/ReferenceClipboard.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tarvell {
namespace {

using testing_support::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by the case type

using testing_support::CaseName;

// Turns the read pairs back into text so that expectations can be written as "HH:MM" strings
// instead of minute counts.
std::vector<Interval> Texts(const std::vector<ClockPair>& pairs)
{
    std::vector<Interval> texts;
    texts.reserve(pairs.size());
    for (const ClockPair pair : pairs) {
        texts.push_back(TextsOf(pair));
    }
    return texts;
}

// A line that is not plainly certain: its number, verdict and note.
struct Doubt {
    std::size_t number = 0;
    LineVerdict verdict = LineVerdict::Certain;
    std::string note;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of doubts field by field. The
    // stream operator below gives GoogleTest a readable failure message.
    friend bool operator==(const Doubt&, const Doubt&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Doubt& doubt)
    {
        // The verdict is printed as its underlying number because the enum has no printer of its
        // own here.
        return out << "line " << doubt.number << " verdict " << static_cast<int>(doubt.verdict) << " \""
                   << doubt.note << '"';
    }
};

std::vector<Doubt> DoubtsOf(const ClipboardReading& reading)
{
    std::vector<Doubt> doubts;
    for (const PastedLine& line : reading.lines) {
        // Certain lines are skipped, so a case lists only its lines in doubt, and an empty list
        // means every line was read as certain.
        if (line.verdict != LineVerdict::Certain) {
            doubts.push_back({line.number,
                              line.verdict,
                              line.note == PastedLine::kNoNote ? std::string() : reading.notes[line.note]});
        }
    }
    return doubts;
}

// One row of the parameter table: the pasted text, the intervals expected in text form, and the
// lines expected in doubt.
struct ReadCase {
    std::string name;
    std::string text;
    std::vector<Interval> intervals;
    std::vector<Doubt> doubts;
};

class ClipboardReaderCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ClipboardReaderCases, GivesTheIntervalsAndTheLinesInDoubt)
{
    const ReadCase& row = GetParam();
    const ClipboardReading reading = ReadClipboardIntervals(row.text);
    // Every case text is far below the size limit, so the reading must never be refused whole.
    EXPECT_FALSE(reading.tooLarge);
    EXPECT_EQ(Texts(reading.intervals), row.intervals);
    EXPECT_EQ(DoubtsOf(reading), row.doubts);
    // The totals the reading keeps must match counts taken again from its lines.
    std::size_t uncertain = 0;
    std::size_t leftOut = 0;
    std::size_t given = 0;
    for (const PastedLine& line : reading.lines) {
        uncertain += line.verdict == LineVerdict::Uncertain ? 1 : 0;
        leftOut += line.verdict == LineVerdict::LeftOut ? 1 : 0;
        // Each line's intervals start where the previous line's ended, so the lines cut
        // reading.intervals into consecutive slices in line order; for example, a line giving two
        // intervals followed by a line giving one have firstInterval 0 and then 2.
        EXPECT_EQ(line.firstInterval, given) << "line " << line.number;
        given += line.intervalCount;
        // Lines left out, or marked as having no punches, add no interval even when times appear
        // on them.
        if (line.verdict == LineVerdict::LeftOut || line.verdict == LineVerdict::NoPunches) {
            EXPECT_EQ(line.intervalCount, 0U) << "line " << line.number;
        }
    }
    // The slices together cover every interval, so none is given outside a line.
    EXPECT_EQ(given, reading.intervals.size());
    EXPECT_EQ(reading.uncertainCount, uncertain);
    EXPECT_EQ(reading.leftOutCount, leftOut);
}

// Short names for the verdicts the cases expect; a Certain line never appears in a case's doubts.
constexpr LineVerdict kUncertain = LineVerdict::Uncertain;
constexpr LineVerdict kLeftOut = LineVerdict::LeftOut;
constexpr LineVerdict kNoPunches = LineVerdict::NoPunches;
// kTwoShifts is the pair of intervals from a four-punch report line, 07:58 to 12:01 and 13:02 to
// 17:05.
const std::vector<Interval> kMorning{{"08:00", "12:00"}};
const std::vector<Interval> kTwoShifts{{"07:58", "12:01"}, {"13:02", "17:05"}};
// The tail of the note for an odd count of times; cases put the count in front, as "3 " followed
// by this text.
const std::string kOdd = "marcações, número ímpar: falta ou sobra uma";

// Each case gives the text, the intervals expected and the doubts expected, with line numbers
// counted from 1 and blank lines counted too. Where a byte escape is followed by a character that
// is also a hex digit, the literal is split, because a hex escape would otherwise absorb that
// character. The case with an embedded NUL builds its string with an explicit length, because
// building it from the literal alone would stop at the NUL.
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
        ReadCase{"HourAndMinutesWithAnH", "02/12/2026 Ter 07h58 12:01 13:02 17h05", kTwoShifts, {}},
        ReadCase{"OneDigitHourWithAnH", "7h05 12H00", {{"07:05", "12:00"}}, {}},
        ReadCase{"AnHAfterOneNumberIsNoTime", "8h 08:00 12:00 (4 h) 8h30min", kMorning, {}},
        // Pairing, in order, across a line.
        ReadCase{"PunchCard", "08:00 12:00 13:00 17:00", {{"08:00", "12:00"}, {"13:00", "17:00"}}, {}},
        ReadCase{"EndBeforeStart", "22:00 06:00", {{"22:00", "06:00"}}, {}},
        ReadCase{"OtherTextPassedOver", "seg 01/12/2026 entrada 08:00 saída 12:00 (4 h)", kMorning, {}},
        ReadCase{"ColonsAroundATime", "Hora:08:00, fim: 12:00:", kMorning, {}},
        ReadCase{"AmAsPartOfAWord", "08:00 AMANHA 12:00", kMorning, {}},
        ReadCase{"Connectors",
                 "08:00 às 12:00 e 13:00 até 17:00; 18:00 a 19:00, 20:00-21:00, 22:00 \xE2\x80\x93 23:00, "
                 "8:00am to 9:00am",
                 {{"08:00", "12:00"},
                  {"13:00", "17:00"},
                  {"18:00", "19:00"},
                  {"20:00", "21:00"},
                  {"22:00", "23:00"},
                  {"08:00", "09:00"}},
                 {}},
        ReadCase{"DatesAndWeekdaysPassedOver",
                 "2026-12-01 Segunda-feira 08:00 12:00\n01/12 Ter. 08:00 12:00\n01-12-2026 Mon 08:00 "
                 "12:00\n01.12.2026 qua 08:00 12:00\nJoão 4711 08:00 12:00",
                 {{"08:00", "12:00"},
                  {"08:00", "12:00"},
                  {"08:00", "12:00"},
                  {"08:00", "12:00"},
                  {"08:00", "12:00"}},
                 {}},
        // Lines.
        ReadCase{"LineEnds",
                 "08:00 12:00\r\n13:00 17:00\r20:00 23:30\n",
                 {{"08:00", "12:00"}, {"13:00", "17:00"}, {"20:00", "23:30"}},
                 {}},
        ReadCase{"SkippedLines",
                 "Entrada\tSaída\n\nFolga\n08:00 12:00\n\n",
                 kMorning,
                 {{3, kNoPunches, "Folga, sem marcações"}}},
        ReadCase{"NoTimeAtAll", "01/12/2026 42\nNome: Maria", {}, {}},
        // The layouts of time-clock reports: labelled and signed durations.
        ReadCase{"LabelledDurationsAfterThePunches",
                 "01/12/2026 Seg 07:58 12:01 13:02 17:05 Normais 08:00 Extras 00:06",
                 kTwoShifts,
                 {{1, kUncertain, "não são marcações: Normais 08:00, Extras 00:06"}}},
        ReadCase{
            "SignedDurations",
            "01/12/2026 07:58 12:01 13:02 17:05 Intervalo 01:01 Trab 08:06 Saldo -00:14 Noturno 00:00",
            kTwoShifts,
            {{1, kUncertain, "não são marcações: Intervalo 01:01, Trab 08:06, Saldo -00:14, Noturno 00:00"}}},
        ReadCase{"SignsWithoutLabels",
                 "07:58 12:01 -00:14 +01:00 \xE2\x88\x92"
                 "00:30",
                 {{"07:58", "12:01"}},
                 {{1,
                   kUncertain,
                   "não são marcações: -00:14, +01:00, \xE2\x88\x92"
                   "00:30"}}},
        ReadCase{"ADashBetweenTimesIsNoSign", "07:58-12:01 13:02 -17:05", {}, {{1, kLeftOut, "3 " + kOdd}}},
        ReadCase{"AnEntryLabelEndsTheDurations",
                 "Total 08:00 Entrada 07:58 Saída 12:01 HE 50% 01:00 Ent. 13:02 Saí. 17:05",
                 kTwoShifts,
                 {{1, kUncertain, "não são marcações: Total 08:00, HE 01:00"}}},
        ReadCase{"LongDurationsAfterALabel",
                 "Total 176:00 Banco 25:42\n",
                 {},
                 {{1, kLeftOut, "só durações, nenhuma marcação: Total 176:00, Banco 25:42"}}},
        ReadCase{"DottedTimesAreAsked",
                 "02/12/2026 Ter 07.58 12:01 13:02 17.05",
                 kTwoShifts,
                 {{1, kUncertain, "07.58 lido como 07:58, 17.05 lido como 17:05"}}},
        ReadCase{"DottedDurationsAfterALabel",
                 "07:58 12:01 13:02 17:05 Normais 08.00",
                 kTwoShifts,
                 {{1, kUncertain, "não são marcações: Normais 08.00"}}},
        ReadCase{"NumbersThatAreNoDottedTime", "1.5 12.345 99.99 3.14.15 08:00 12:00", kMorning, {}},
        // Days off and missing punches.
        ReadCase{"DaysOff",
                 "01/12/2026 Seg FOLGA\n02/12 DSR --:-- --:--\n03/12 Feriado\n04/12 Falta\n05/12 Atestado "
                 "Normais 00:00",
                 {},
                 {{1, kNoPunches, "FOLGA, sem marcações"},
                  {2, kNoPunches, "DSR, sem marcações"},
                  {3, kNoPunches, "Feriado, sem marcações"},
                  {4, kNoPunches, "Falta, sem marcações"},
                  {5, kNoPunches, "Atestado, sem marcações"}}},
        ReadCase{"AWorkedHolidayGivesItsPunches", "25/12/2026 Feriado 08:00 12:00", kMorning, {}},
        ReadCase{
            "EmptyPunchColumns", "06/12 Dom --:-- --:-- --:-- --:--", {}, {{1, kNoPunches, "sem marcações"}}},
        ReadCase{"AHalfDay", "07:58 12:01 --:-- --:--", {{"07:58", "12:01"}}, {}},
        ReadCase{"AMissingPunchIsNotPairedAround",
                 "07:58 --:-- 13:02 17:05\n07:58 12:01 13:02\n08:00 12:00",
                 kMorning,
                 {{1, kLeftOut, "falta uma marcação"}, {2, kLeftOut, "3 " + kOdd}}},
        ReadCase{"AMiddleDayInTheHForm",
                 "01/12 07:58 12:01 13:02 17:05\n02/12 07h55 12h00 13h00 17h00\n03/12 08:00 12:00",
                 {{"07:58", "12:01"},
                  {"13:02", "17:05"},
                  {"07:55", "12:00"},
                  {"13:00", "17:00"},
                  {"08:00", "12:00"}},
                 {}},
        // Lines left out, the others still in.
        ReadCase{"OddCount", "08:00 12:00 13:00\n08:00 12:00", kMorning, {{1, kLeftOut, "3 " + kOdd}}},
        ReadCase{"OnePunch", "08:00", {}, {{1, kLeftOut, "1 marcação, número ímpar: falta ou sobra uma"}}},
        ReadCase{"HourPastTheDay",
                 "08:00 25:00\n08:00 12:00",
                 kMorning,
                 {{1, kLeftOut, "25:00 não é um horário válido"}}},
        ReadCase{"MinutesPastTheHour",
                 "08:60 12:00\n08:00 12:00",
                 kMorning,
                 {{1, kLeftOut, "08:60 não é um horário válido"}}},
        ReadCase{"HFormPastTheDay", "25h00 12:00", {}, {{1, kLeftOut, "25h00 não é um horário válido"}}},
        ReadCase{"SecondsNotZero",
                 "08:00:30 12:00\n08:00 12:00",
                 kMorning,
                 {{1, kLeftOut, "08:00:30 não é um horário válido"}}},
        ReadCase{"ThirteenPm",
                 "13:00 PM 14:00\n08:00 12:00",
                 kMorning,
                 {{1, kLeftOut, "13:00 PM não é um horário válido"}}},
        ReadCase{"ZeroAm", "0:30 AM 1:00 AM", {}, {{1, kLeftOut, "0:30 AM não é um horário válido"}}},
        ReadCase{"ThreeHourDigits", "008:00 12:00", {}, {{1, kLeftOut, "008:00 não é um horário válido"}}},
        ReadCase{"OneMinuteDigit", "8:0 12:00", {}, {{1, kLeftOut, "8:0 não é um horário válido"}}},
        ReadCase{
            "FourPieces", "08:00:00:00 12:00", {}, {{1, kLeftOut, "08:00:00:00 não é um horário válido"}}},
        ReadCase{"OneBadPairSpoilsTheLine",
                 "08:00 12:00 13:00 27:00\n",
                 {},
                 {{1, kLeftOut, "27:00 não é um horário válido"}}},
        // Look-alikes are not digits, so they never make a time.
        ReadCase{"FullWidthDigits",
                 "\xEF\xBC\x90\xEF\xBC\x98:\xEF\xBC\x90\xEF\xBC\x90 12:00",
                 {},
                 {{1, kLeftOut, "1 marcação, número ímpar: falta ou sobra uma"}}},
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
                 {}},
        // Tab-separated blocks under a header that names the punch columns.
        ReadCase{"HeaderDecidesTheColumns",
                 "Data\tDia\tEntrada\tSaída\tEntrada\tSaída\tNormais\tExtras\n"
                 "01/12/2026\tSeg\t07:58\t12:01\t13:02\t17:05\t08:00\t00:06\n",
                 kTwoShifts,
                 {}},
        ReadCase{"NumberedHeaders",
                 "Dia\tEnt. 1\tSaí. 1\tEnt. 2\tSaí. 2\tTotal\n01/12\t07:58\t12:01\t13:02\t17:05\t08:06\n"
                 "Dia\tE1\tS1\tE2\tS2\n02/12\t07:58\t12:01\t13:02\t17:05\n"
                 "Início\tFim\tHoras\n07:58\t12:01\t04:03\n"
                 "Date\tIn\tOut\n12/01/2026\t1:02 PM\t5:05 PM\n",
                 {{"07:58", "12:01"},
                  {"13:02", "17:05"},
                  {"07:58", "12:01"},
                  {"13:02", "17:05"},
                  {"07:58", "12:01"},
                  {"13:02", "17:05"}},
                 {}},
        ReadCase{"UnderAHeaderOnlyPunchColumnsCount",
                 "Entrada\tSaída\tObs\n08:00\t12:00\tsaiu 11:00 voltou 11:30\n"
                 "--:--\t--:--\t08:00\nFOLGA\t\t\n13:00\t\t04:00\n\t17:00\n08:00\t25:00\n08:00 09:00\t12:00\n"
                 "07.58\t12:01\n",
                 {{"08:00", "12:00"}, {"07:58", "12:01"}},
                 {{3, kNoPunches, "sem marcações"},
                  {4, kNoPunches, "FOLGA, sem marcações"},
                  {5, kLeftOut, "falta a marcação de Saída"},
                  {6, kLeftOut, "falta a marcação de Entrada"},
                  {7, kLeftOut, "25:00 em Saída não é um horário válido"},
                  {8, kLeftOut, "mais de um horário em Entrada"},
                  {9, kUncertain, "horários com ponto lidos como horas e minutos em Entrada"}}},
        ReadCase{"ALineWithoutTabsEndsTheBlock",
                 "Entrada\tSaída\tTotal\n08:00\t12:00\t04:00\n08:00 12:00 04:00\n",
                 kMorning,
                 {{3, kLeftOut, "3 " + kOdd}}},
        ReadCase{
            "ADayMarkOverMergedCells",
            "Data\tDia\tEntrada\tSaída\tEntrada\tSaída\tNormais\tExtras\n"
            "03/12/2026\tQua\tFOLGA\t00:00\t00:00\n"
            "25/12/2026\tSex\tFeriado\t08:00\t12:00\n",
            {},
            {{2, kNoPunches, "FOLGA, sem marcações"}, {3, kLeftOut, "as colunas não batem com o cabeçalho"}}},
        ReadCase{"AHeaderOutOfOrderIsNone", "Saída\tEntrada\n08:00\t12:00", kMorning, {}}),
    CaseName());

// Intervals go in as 20:00, 08:00 and 22:00 but read back as 08:00, 20:00, 22:00, the order the
// export lists them in. The 22:00 to 02:00 pair crosses midnight. Both display modes must give the
// same pairs with nothing left out, so the way durations are formatted does not change what is
// read.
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
    // With the header line, only the first two columns count as punches, giving the one morning
    // pair and no doubt.
    const ClipboardReading own = ReadClipboardIntervals("Inicio\tFim\tDiurno\tNoturno\tTotal\n" + rows);
    EXPECT_EQ(Texts(own.intervals), kMorning);
    EXPECT_TRUE(own.Certain());
    // Without the header, the first line holds five times and the second three; both counts are
    // odd, so both lines are left out.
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
    // This form puts both pairs on one line; pairing runs along the line and gives the same two
    // intervals.
    EXPECT_EQ(Texts(ReadClipboardIntervals("08:00\t12:00\t13:00\t17:30\n").intervals), both);
}

TEST(ClipboardReader, EveryLineLeftOutIsListedWithItsReason)
{
    std::string text;
    for (int line = 1; line <= 12; ++line) {
        // Odd-numbered lines hold an invalid 99:00, a tab and a control byte; even-numbered lines
        // hold a valid pair, so each kind has six lines.
        text += line % 2 == 0 ? "08:00 12:00\n"
                              : "08:00 99:00\t\x01"
                                "x\n";
    }
    const ClipboardReading reading = ReadClipboardIntervals(text);
    EXPECT_EQ(reading.intervals.size(), 6U);
    EXPECT_EQ(reading.leftOutCount, 6U);
    ASSERT_EQ(reading.lines.size(), 12U);
    EXPECT_EQ(ConfirmationLine(reading, reading.lines[10], text),
              "linha 11: fica de fora (99:00 não é um horário válido) \xE2\x80\x94 08:00 99:00  x");
    EXPECT_EQ(ConfirmationLine(reading, reading.lines[11], text),
              "linha 12: 08:00 a 12:00 \xE2\x80\x94 08:00 12:00");
    EXPECT_EQ(ConfirmationHeadline(reading),
              "6 intervalos de 6 linhas serão colados. 6 linhas ficam de fora.");
}

TEST(ClipboardReader, TheConfirmationSaysEachLinesDateIntervalsAndNote)
{
    const std::string text = "01/12/2026 Seg 07:58 12:01 13:02 17:05 Normais 08:00 Extras 00:06\n"
                             "02/12/2026 Ter FOLGA\n";
    const ClipboardReading reading = ReadClipboardIntervals(text);
    ASSERT_EQ(reading.lines.size(), 2U);
    EXPECT_FALSE(reading.Certain());
    // Both intervals come from the first line and the FOLGA line gives none, so the headline
    // counts two intervals from one line and then names the line whose times are uncertain.
    EXPECT_EQ(
        ConfirmationHeadline(reading),
        "2 intervalos de 1 linha serão colados. 1 linha tem horários que podem não ser marcações: confira.");
    // A confirmation line gives the line number, the date found on it, the intervals or "nenhum
    // intervalo", any note in brackets, then the listed text of the line after a separator.
    EXPECT_EQ(ConfirmationLine(reading, reading.lines[0], text),
              "linha 1, 01/12/2026: 07:58 a 12:01, 13:02 a 17:05 (não são marcações: Normais 08:00, Extras "
              "00:06) \xE2\x80\x94 01/12/2026 Seg 07:58 12:01 13:02 17:05 Normais 08:00 Extras 00:06");
    EXPECT_EQ(
        ConfirmationLine(reading, reading.lines[1], text),
        "linha 2, 02/12/2026: nenhum intervalo (FOLGA, sem marcações) \xE2\x80\x94 02/12/2026 Ter FOLGA");
    // A single time gives no interval and one line left out, which changes the wording of the
    // headline.
    const ClipboardReading none = ReadClipboardIntervals("08:00\n");
    EXPECT_EQ(ConfirmationHeadline(none), "Nenhum intervalo será colado. 1 linha fica de fora.");
}

TEST(ClipboardReader, ShowsALongOrBrokenLineShortAndValid)
{
    // Two broken bytes, 200 letters and then a time, all on one line.
    const std::string line = std::string("\xFF\xC3") + std::string(200, 'a') + " 08:00";
    // Each broken byte becomes the same three-byte sequence, and the text is cut after 120
    // characters (two replacements and 118 letters), then closed with a mark, so the time at the
    // end is not shown.
    EXPECT_EQ(ListedText(line), "\xEF\xBF\xBD\xEF\xBF\xBD" + std::string(118, 'a') + "\xE2\x80\xA6");
    // The tab and the delete byte each become a space.
    EXPECT_EQ(ListedText("a\tb\x7F"), "a b ");
}

TEST(ClipboardReader, ALineOfMegabytesIsReadToItsEnd)
{
    // 4 << 20 is 4 MiB of letters and 1 << 20 is 1 MiB of blanks, all on one line with no newline;
    // the pair placed past those five MiB must still come out.
    const std::string text = std::string(4 << 20, 'x') + "08:00" + std::string(1 << 20, ' ') + "12:00";
    EXPECT_EQ(Texts(ReadClipboardIntervals(text).intervals), kMorning);
}

TEST(ClipboardReader, TextOverSixteenMebibytesIsRefusedWhole)
{
    // A text of exactly kMaxClipboardBytes bytes is still read. One byte more makes the whole text
    // refused, with no interval taken even though the pair sits at its very start.
    std::string text(kMaxClipboardBytes, ' ');
    text.replace(0, 11, "08:00 12:00");
    EXPECT_EQ(Texts(ReadClipboardIntervals(text).intervals), kMorning);
    text += ' ';
    const ClipboardReading reading = ReadClipboardIntervals(text);
    EXPECT_TRUE(reading.tooLarge);
    EXPECT_TRUE(reading.intervals.empty());
    EXPECT_EQ(PasteReportText(reading), "O texto da área de transferência passa de 16 MiB e não foi colado.");
}

// Random report texts of a few labels, day marks, punches, dates, signs,
// placeholders and dotted times, read by the reader and by the plain
// reference: the same intervals, and the same verdict for every line.
TEST(ClipboardReader, AgreesWithThePlainReaderOnRandomReports)
{
    // The blank and the tab are listed twice so they are drawn more often. The lone "-", "8", ":"
    // and "." glue onto neighbouring pieces: "-" before "07:58" makes the signed -07:58, and "8"
    // before "12:01" makes 812:01. One word is split into two literals so that its hex escape does
    // not swallow the letters after it.
    static constexpr std::array<std::string_view, 24> kPieces{"07:58",
                                                              "12:01",
                                                              "25:00",
                                                              "7h05",
                                                              "17.05",
                                                              "-00:14",
                                                              "--:--",
                                                              "01/12/2026",
                                                              "2026-12-01",
                                                              "Normais",
                                                              "Saldo",
                                                              "Entrada",
                                                              "Sa\xC3\xAD"
                                                              "da",
                                                              "FOLGA",
                                                              "Seg",
                                                              " ",
                                                              " ",
                                                              "\t",
                                                              "\t",
                                                              "\n",
                                                              "-",
                                                              "8",
                                                              ":",
                                                              "."};
    // A fixed seed makes the 20,000 texts the same on every run, so a failing text printed with
    // the assertion can be replayed.
    std::mt19937 random(24);
    for (int round = 0; round < 20'000; ++round) {
        std::string text;
        // Zero to 39 pieces, so the empty text is among the inputs.
        const int pieces = static_cast<int>(random() % 40);
        for (int k = 0; k < pieces; ++k) {
            text += kPieces[random() % kPieces.size()];
        }
        const ClipboardReading reading = ReadClipboardIntervals(text);
        const reference::ReferenceReportReading expected = reference::ReferenceReadReport(text);
        std::vector<std::pair<std::string, std::string>> intervals;
        for (const ClockPair pair : reading.intervals) {
            const Interval interval = TextsOf(pair);
            intervals.emplace_back(interval.start, interval.end);
        }
        // Intervals are compared as text pairs, and lines by number and verdict only; notes are
        // not compared with the reference.
        ASSERT_EQ(intervals, expected.intervals) << text;
        std::vector<std::pair<std::size_t, int>> lines;
        std::vector<std::pair<std::size_t, int>> expectedLines;
        for (const PastedLine& line : reading.lines) {
            lines.emplace_back(line.number, static_cast<int>(line.verdict));
        }
        for (const auto& [number, verdict] : expected.lines) {
            expectedLines.emplace_back(number, static_cast<int>(verdict));
        }
        ASSERT_EQ(lines, expectedLines) << text;
    }
}

TEST(PasteReport, SaysAtOnceOnlyWhatCannotBeShownLineByLine)
{
    // A plain pair gives no report at all.
    EXPECT_EQ(PasteReportText(ReadClipboardIntervals("08:00 12:00")), "");
    // Neither "x" nor a lone 08:00 gives an interval, yet this text gets no report, while the next
    // one, a day-off word and a bare date, does. So the message depends on more than the count of
    // intervals.
    EXPECT_EQ(PasteReportText(ReadClipboardIntervals("x\n08:00")), "");
    EXPECT_EQ(PasteReportText(ReadClipboardIntervals("Folga\n01/12/2026")),
              "A área de transferência não contém intervalos: nenhum par de horários como 08:00 12:00.");
}

} // namespace
} // namespace tarvell
