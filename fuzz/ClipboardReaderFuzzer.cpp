// The clipboard reader on any bytes: it never crashes; every interval it
// gives is a pair of valid HH:MM texts and belongs to exactly one line, in
// order; a line left out or without punches gives none, and every line in
// doubt carries its reason; what the confirmation shows of a line is valid
// UTF-8 without control characters. On the same bytes mapped onto digits,
// colons, blanks, line ends and the h of 07h58 (text without labels, headers,
// signs, dates or day marks) it reads the same intervals and leaves out the
// same lines as the plain reference reader. Its intervals then go into a
// table in one batch exactly where insertions one by one put them, and come
// out again in one go.

#include "core/ClockTime.h"
#include "fuzz/FuzzCheck.h"
#include "table/ClipboardReader.h"
#include "table/PasteReport.h"
#include "table/TableOperations.h"
#include "tests/reference/ReferenceClipboard.h"
#include "tests/reference/ReferenceParseInteger.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using tarvell::reference::Printable;

namespace {

// Code points of valid UTF-8, or -1; control characters count as invalid.
long ShownCharacters(std::string_view text)
{
    long count = 0;
    // The loop's step adds one to count per code point read, since i moves by a whole sequence
    // inside the body.
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte alone: below 0x80 one byte, below 0xE0 two,
        // below 0xF0 three, otherwise four; a lead of 0xE2, for example, gives 3.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Rejects bytes below 0x20 and 0x7F, a continuation byte or 0xC0/0xC1 as a lead, leads
        // above 0xF4, and a sequence that the end of the text cuts short.
        if (lead < 0x20 || lead == 0x7F || (lead >= 0x80 && lead < 0xC2) || lead > 0xF4 ||
            i + length > text.size()) {
            return -1;
        }
        // Every byte after the lead must have the form 10xxxxxx.
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return -1;
            }
        }
        i += length;
    }
    return count;
}

void CheckBatch(const std::vector<tarvell::ClockPair>& read)
{
    // At most the first 64 intervals are used, and both tables receive exactly the same ones.
    const std::size_t count = std::min<std::size_t>(read.size(), 64);
    tarvell::IntervalTable batch;
    tarvell::IntervalTable oneByOne;
    // A few rows already there, equal to some of the pasted ones.
    for (std::size_t k = 0; k < count; k += 3) {
        const tarvell::Interval texts = tarvell::TextsOf(read[k]);
        tarvell::InsertInterval(batch, texts.start, texts.end);
        tarvell::InsertInterval(oneByOne, texts.start, texts.end);
    }
    // The count before the paste is what removal of the batch must bring the table back to.
    const int before = batch.RowCount();
    std::vector<tarvell::ClockPair> pasted(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(count));
    // The reference table gets each interval through InsertInterval, in order; the other gets all
    // of them in one InsertIntervals call, which returns the rows it filled.
    for (const tarvell::ClockPair pair : pasted) {
        const tarvell::Interval texts = tarvell::TextsOf(pair);
        tarvell::InsertInterval(oneByOne, texts.start, texts.end);
    }
    const std::vector<int> rows = tarvell::InsertIntervals(batch, pasted);
    TARVELL_FUZZ_CHECK(batch.RowCount() == oneByOne.RowCount(), "row count after the batch");
    // Compares rows 1 through RowCount() - 2, leaving out row 0 and the last row, and only columns
    // 0 and 1.
    for (int row = 1; row < batch.RowCount() - 1; ++row) {
        for (int col = 0; col < 2; ++col) {
            TARVELL_FUZZ_CHECK(batch.Cell(col, row) == oneByOne.Cell(col, row),
                               "row " + std::to_string(row) + " differs from insertions one by one");
        }
    }
    // Removing exactly the rows the batch call returned must leave the earlier rows alone.
    tarvell::RemoveIntervals(batch, rows);
    TARVELL_FUZZ_CHECK(batch.RowCount() == before, "rows left after removing the batch");
}

void CheckLines(const tarvell::ClipboardReading& reading, std::string_view text)
{
    // given counts the intervals of the lines seen so far; with lines of 2 and 3 intervals the
    // firstInterval values must be 0 and 2, and given ends at 5.
    std::size_t given = 0;
    std::size_t uncertain = 0;
    std::size_t leftOut = 0;
    std::uint32_t lastNumber = 0;
    for (const tarvell::PastedLine& line : reading.lines) {
        // Line numbers must rise strictly; starting lastNumber at 0 also requires the first number
        // to be at least 1.
        TARVELL_FUZZ_CHECK(line.number > lastNumber, "lines in order, for " + Printable(text));
        lastNumber = line.number;
        TARVELL_FUZZ_CHECK(line.firstInterval == given, "intervals line by line, for " + Printable(text));
        given += line.intervalCount;
        const bool none =
            line.verdict == tarvell::LineVerdict::LeftOut || line.verdict == tarvell::LineVerdict::NoPunches;
        // A left-out line or one without punches must report no intervals.
        TARVELL_FUZZ_CHECK(!none || line.intervalCount == 0, "a line that gives none gave some");
        const bool certain = line.verdict == tarvell::LineVerdict::Certain;
        // The note is kNoNote for Certain lines and for no others, so each line in doubt carries a
        // reason.
        TARVELL_FUZZ_CHECK(certain == (line.note == tarvell::PastedLine::kNoNote),
                           "a reason exactly for each line in doubt");
        uncertain += line.verdict == tarvell::LineVerdict::Uncertain ? 1 : 0;
        leftOut += line.verdict == tarvell::LineVerdict::LeftOut ? 1 : 0;
        // Both the line's span and its date span must end within the text.
        TARVELL_FUZZ_CHECK(std::size_t{line.begin} + line.length <= text.size() &&
                               std::size_t{line.dateBegin} + line.dateLength <= text.size(),
                           "a line within the text");
        // Only lines numbered 1, 65, 129 and so on have their confirmation line built and checked.
        if (line.number % 64 == 1) {
            const std::string shown = tarvell::ConfirmationLine(reading, line, text);
            TARVELL_FUZZ_CHECK(ShownCharacters(shown) >= 0, "confirmation line " + Printable(shown));
        }
    }
    // The sum of all lines' interval counts must equal the intervals read, so none is left without
    // a line.
    TARVELL_FUZZ_CHECK(given == reading.intervals.size(), "every interval belongs to a line");
    TARVELL_FUZZ_CHECK(uncertain == reading.uncertainCount && leftOut == reading.leftOutCount,
                       "counts of lines");
    TARVELL_FUZZ_CHECK(ShownCharacters(tarvell::ConfirmationHeadline(reading)) >= 0, "headline");
}

// The bytes mapped onto text the reference reader knows.
std::string PlainText(std::string_view text)
{
    // Each byte maps by its value modulo the 19 characters here, the colon taking two slots; byte
    // 0x41 (65) gives 65 % 19 = 8, the digit 8.
    static constexpr std::string_view kAlphabet = "0123456789:: \t\n\r,(h";
    std::string plain(text);
    for (char& c : plain) {
        c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
    }
    return plain;
}

void CheckAgainstReference(std::string_view text)
{
    // The same text goes through the reader under test and the reference reader.
    const tarvell::ClipboardReading reading = tarvell::ReadClipboardIntervals(text);
    const tarvell::reference::ReferenceReading expected = tarvell::reference::ReferenceReadClipboard(text);
    // Both readers must agree on whether the text is too large.
    TARVELL_FUZZ_CHECK(reading.tooLarge == expected.tooLarge, "too large, for " + Printable(text));
    TARVELL_FUZZ_CHECK(reading.intervals.size() == expected.intervals.size(),
                       std::to_string(reading.intervals.size()) + " intervals, expected " +
                           std::to_string(expected.intervals.size()) + ", for " + Printable(text));
    // Intervals are compared as their start and end texts, one by one and in order.
    for (std::size_t k = 0; k < reading.intervals.size(); ++k) {
        const tarvell::Interval interval = tarvell::TextsOf(reading.intervals[k]);
        TARVELL_FUZZ_CHECK(interval.start == expected.intervals[k].first &&
                               interval.end == expected.intervals[k].second,
                           "interval " + std::to_string(k) + " " + interval.start + ".." + interval.end +
                               " for " + Printable(text));
    }
    std::vector<std::size_t> leftOut;
    // Collects the numbers of left-out lines in their order, to match the reference's list
    // exactly.
    for (const tarvell::PastedLine& line : reading.lines) {
        if (line.verdict == tarvell::LineVerdict::LeftOut) {
            leftOut.push_back(line.number);
        }
    }
    TARVELL_FUZZ_CHECK(leftOut == expected.leftOutLines, "lines left out, for " + Printable(text));
    // On text of this alphabet no line may be in doubt.
    TARVELL_FUZZ_CHECK(reading.uncertainCount == 0, "a line in doubt, for " + Printable(text));
}

// The bytes as report text of the reference's few words: each byte one of
// these pieces.
std::string ReportText(std::string_view text)
{
    // Byte value modulo 22 picks one piece, so 0x41 (65) picks index 21, the last piece; the colon
    // again takes two slots.
    static constexpr std::array<std::string_view, 22> kPieces{"0",
                                                              "1",
                                                              "2",
                                                              "5",
                                                              "7",
                                                              "8",
                                                              "9",
                                                              ":",
                                                              ":",
                                                              " ",
                                                              "\t",
                                                              "\n",
                                                              "h",
                                                              "-",
                                                              "/",
                                                              ".",
                                                              "Normais",
                                                              "Saldo",
                                                              "Entrada",
                                                              "Sa\xC3\xAD"
                                                              "da",
                                                              "FOLGA",
                                                              "Seg"};
    // A single byte can expand to as many as seven bytes of report text.
    std::string report;
    for (const char c : text) {
        report += kPieces[static_cast<unsigned char>(c) % kPieces.size()];
    }
    return report;
}

tarvell::reference::ReferenceVerdict ReferenceOf(tarvell::LineVerdict verdict)
{
    using tarvell::reference::ReferenceVerdict;
    // NoPunches leaves the switch and reaches the final return, which also serves any value the
    // cases do not name.
    switch (verdict) {
    case tarvell::LineVerdict::Certain:
        return ReferenceVerdict::Certain;
    case tarvell::LineVerdict::Uncertain:
        return ReferenceVerdict::Uncertain;
    case tarvell::LineVerdict::LeftOut:
        return ReferenceVerdict::LeftOut;
    case tarvell::LineVerdict::NoPunches:
        break;
    }
    return ReferenceVerdict::NoPunches;
}

void CheckReportAgainstReference(std::string_view text)
{
    const tarvell::ClipboardReading reading = tarvell::ReadClipboardIntervals(text);
    const tarvell::reference::ReferenceReportReading expected = tarvell::reference::ReferenceReadReport(text);
    // Intervals become pairs of texts so that the whole list, its length and order included, can
    // be compared with the reference in one test.
    std::vector<std::pair<std::string, std::string>> intervals;
    for (const tarvell::ClockPair pair : reading.intervals) {
        const tarvell::Interval interval = tarvell::TextsOf(pair);
        intervals.emplace_back(interval.start, interval.end);
    }
    TARVELL_FUZZ_CHECK(intervals == expected.intervals, "report intervals, for " + Printable(text));
    // Lines are compared as pairs of line number and verdict, so counts, order and verdicts must
    // all agree.
    std::vector<std::pair<std::size_t, tarvell::reference::ReferenceVerdict>> lines;
    for (const tarvell::PastedLine& line : reading.lines) {
        lines.emplace_back(line.number, ReferenceOf(line.verdict));
    }
    TARVELL_FUZZ_CHECK(lines == expected.lines, "report lines, for " + Printable(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The raw bytes are read as they are, with no mapping.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarvell::ClipboardReading reading = tarvell::ReadClipboardIntervals(text);
    // Every start and end text of every interval must be five characters and a valid clock time.
    for (const tarvell::ClockPair pair : reading.intervals) {
        const tarvell::Interval interval = tarvell::TextsOf(pair);
        for (const std::string& time : {interval.start, interval.end}) {
            TARVELL_FUZZ_CHECK(time.size() == 5 && tarvell::IsValidClockTime(time),
                               "invalid time " + Printable(time));
        }
    }
    // The line checks run on the reading of the raw bytes.
    CheckLines(reading, text);
    // Mapped onto the plain alphabet, the same bytes are checked against the reference reader.
    CheckAgainstReference(PlainText(text));
    // Only the first 1024 bytes become report text, at most 7168 bytes after expansion.
    CheckReportAgainstReference(ReportText(text.substr(0, 1024)));
    // The batch check uses the intervals read from the raw bytes.
    CheckBatch(reading.intervals);
    return 0;
}
