// The clipboard reader on any bytes: it never crashes, it reads the same
// intervals and leaves out the same lines as the plain reference reader, every
// interval it gives is a pair of valid HH:MM texts, and what it lists of a
// line is short, valid UTF-8 without control characters. Its intervals then
// go into a table in one batch exactly where insertions one by one put them,
// and come out again in one go.

#include "core/ClockTime.h"
#include "fuzz/FuzzCheck.h"
#include "table/ClipboardReader.h"
#include "table/TableOperations.h"
#include "tests/reference/ReferenceClipboard.h"
#include "tests/reference/ReferenceParseInteger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using tarvell::reference::Printable;

namespace {

// Code points of valid UTF-8, or -1; control characters count as invalid.
long ShownCharacters(std::string_view text)
{
    long count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead < 0x20 || lead == 0x7F || (lead >= 0x80 && lead < 0xC2) || lead > 0xF4 ||
            i + length > text.size()) {
            return -1;
        }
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
    const std::size_t count = std::min<std::size_t>(read.size(), 64);
    tarvell::IntervalTable batch;
    tarvell::IntervalTable oneByOne;
    // A few rows already there, equal to some of the pasted ones.
    for (std::size_t k = 0; k < count; k += 3) {
        const tarvell::Interval texts = tarvell::TextsOf(read[k]);
        tarvell::InsertInterval(batch, texts.start, texts.end);
        tarvell::InsertInterval(oneByOne, texts.start, texts.end);
    }
    const int before = batch.RowCount();
    std::vector<tarvell::ClockPair> pasted(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(count));
    for (const tarvell::ClockPair pair : pasted) {
        const tarvell::Interval texts = tarvell::TextsOf(pair);
        tarvell::InsertInterval(oneByOne, texts.start, texts.end);
    }
    const std::vector<int> rows = tarvell::InsertIntervals(batch, pasted);
    TARVELL_FUZZ_CHECK(batch.RowCount() == oneByOne.RowCount(), "row count after the batch");
    for (int row = 1; row < batch.RowCount() - 1; ++row) {
        for (int col = 0; col < 2; ++col) {
            TARVELL_FUZZ_CHECK(batch.Cell(col, row) == oneByOne.Cell(col, row),
                               "row " + std::to_string(row) + " differs from insertions one by one");
        }
    }
    tarvell::RemoveIntervals(batch, rows);
    TARVELL_FUZZ_CHECK(batch.RowCount() == before, "rows left after removing the batch");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarvell::ClipboardReading reading = tarvell::ReadClipboardIntervals(text);
    const tarvell::reference::ReferenceReading expected = tarvell::reference::ReferenceReadClipboard(text);

    TARVELL_FUZZ_CHECK(reading.tooLarge == expected.tooLarge, "too large, for " + Printable(text));
    TARVELL_FUZZ_CHECK(reading.intervals.size() == expected.intervals.size(),
                       std::to_string(reading.intervals.size()) + " intervals, expected " +
                           std::to_string(expected.intervals.size()) + ", for " + Printable(text));
    for (std::size_t k = 0; k < reading.intervals.size(); ++k) {
        const tarvell::Interval interval = tarvell::TextsOf(reading.intervals[k]);
        TARVELL_FUZZ_CHECK(interval.start == expected.intervals[k].first &&
                               interval.end == expected.intervals[k].second,
                           "interval " + std::to_string(k) + " " + interval.start + ".." + interval.end +
                               " for " + Printable(text));
        for (const std::string& time : {interval.start, interval.end}) {
            TARVELL_FUZZ_CHECK(time.size() == 5 && tarvell::IsValidClockTime(time),
                               "invalid time " + Printable(time));
        }
    }
    TARVELL_FUZZ_CHECK(reading.leftOutCount == expected.leftOutLines.size(),
                       "lines left out, for " + Printable(text));
    TARVELL_FUZZ_CHECK(reading.leftOut.size() == std::min(reading.leftOutCount, tarvell::kMaxListedLines),
                       "lines listed");
    for (std::size_t k = 0; k < reading.leftOut.size(); ++k) {
        TARVELL_FUZZ_CHECK(reading.leftOut[k].number == expected.leftOutLines[k],
                           "number of a line left out");
        const long shown = ShownCharacters(reading.leftOut[k].text);
        TARVELL_FUZZ_CHECK(shown >= 0 && shown <= static_cast<long>(tarvell::kMaxListedCharacters) + 1,
                           "listed text " + Printable(reading.leftOut[k].text));
    }
    CheckBatch(reading.intervals);
    return 0;
}
