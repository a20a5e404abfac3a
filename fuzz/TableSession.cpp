/*
 * Drives one IntervalTable beside a sorted vector of (start, end) pairs and checks after every
 * operation that the table still agrees with it. Each operation first snapshots all rows, applies
 * the table function, then calls CheckShape, which compares the header with kHeader, every
 * interval row with model_, the totals row's first two cells with an empty start and totalsLabel_,
 * and column 5 with empty text. Insert and remove also check that untouched rows only moved.
 * Recalculate predicts the refusal from the reference converters before the pass, and on success
 * rebuilds each row's texts from SplitDayNight and ReferenceDuration. Any mismatch aborts through
 * TARVELL_FUZZ_CHECK.
 */
#include "fuzz/TableSession.h"

#include "core/ClockTime.h"
#include "core/ConversionError.h"
#include "fuzz/FuzzCheck.h"
#include "table/TableLayout.h"
#include "table/TableOperations.h"
#include "tests/reference/ReferenceClockTime.h"
#include "tests/reference/ReferenceDuration.h"
#include "tests/reference/ReferenceParseInteger.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tarvell::fuzz {

using namespace reference;
namespace {

// The header row the window writes: the header texts, the spare column empty.
std::array<std::string, IntervalTable::ColCount> HeaderRow()
{
    // Default-constructed strings leave every column past kHeaderTexts empty.
    std::array<std::string, IntervalTable::ColCount> row;
    for (std::size_t col = 0; col < kHeaderTexts.size(); ++col) {
        row[col] = std::string(kHeaderTexts[col]);
    }
    return row;
}

// Built once at static initialisation; the constructor writes it into row 0 and CheckShape
// compares row 0 with it after every step.
const std::array<std::string, IntervalTable::ColCount> kHeader = HeaderRow();

// Index 2, the separator, is skipped, so "12:30" passes while "1a:30" fails at index 1.
bool PiecesAreDigits(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 2 && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    return true;
}

// The text the pass must fail with, if any: the night start, the night end,
// then the weight while the weighting is on.
std::optional<std::string> ExpectedRefusal(const NightPeriod& night)
{
    // The night start is tried before the night end, and the first refused piece becomes the
    // expected message, so the order here fixes which refusal the pass must report.
    for (const std::string* text : {&night.nightStart, &night.nightEnd}) {
        const ReferenceClockMinutes converted = ReferenceClockTimeToMinutes(*text);
        if (!converted.minutes) {
            return std::string(converted.refusedPiece);
        }
    }
    // The weight is only judged while weighting is on; an unreadable weight with weighting off
    // expects no failure.
    if (night.weightingOn && !ReferenceParseInteger(night.weight)) {
        return night.weight;
    }
    return std::nullopt;
}

std::string Pair(const std::string& start, const std::string& end)
{
    std::string text = start;
    text += '-';
    text += end;
    return text;
}

std::string Where(const char* after, int row)
{
    return std::string("after ") + after + ", row " + std::to_string(row);
}

} // namespace

// With no intervals yet, CheckShape expects exactly two rows, the header and a totals row with an
// empty label.
TableSession::TableSession()
{
    for (int col = 0; col < IntervalTable::ColCount; ++col) {
        table_.SetCell(col, 0, kHeader[static_cast<std::size_t>(col)]);
    }
    CheckShape("start");
}

bool TableSession::Insert(const std::string& start, const std::string& end)
{
    if (!IsValidClockTime(start) || !IsValidClockTime(end) || !PiecesAreDigits(start) ||
        !PiecesAreDigits(end)) {
        return false;
    }
    const Rows before = Snapshot();
    const auto pair = std::make_pair(start, end);
    // upper_bound places a new pair after any equal pairs, which keeps duplicates in entry order;
    // pairs compare lexicographically, start first. With ("08:00","12:00") and ("13:00","17:00")
    // in the model, ("12:30","13:00") lands at index 1.
    const auto place = std::upper_bound(model_.begin(), model_.end(), pair);
    // The +1 skips the header row, so index 1 in the example becomes table row 2.
    const int row = static_cast<int>(place - model_.begin()) + 1;
    model_.insert(place, pair);
    // Every successful insert sets the totals label; only Clear empties it again.
    totalsLabel_ = std::string(kTotalsLabel);

    InsertInterval(table_, start, end);
    CheckShape("insert");
    CheckRowsKept(before, 1, row - 1, 0, "insert");
    // Rows after the new one are compared with the snapshot one row earlier; the range stops at
    // the last interval row, and the totals row is left to CheckShape.
    CheckRowsKept(before, row + 1, table_.RowCount() - 2, -1, "insert");
    return true;
}

void TableSession::Remove(unsigned choice)
{
    if (model_.empty()) {
        return;
    }
    // With 3 intervals, choice 7 gives 7 % 3 = 1, so row 2 is removed.
    const int row = 1 + static_cast<int>(choice % model_.size());
    const Rows before = Snapshot();
    // The model index is row - 1 because table row 0 is the header.
    model_.erase(model_.begin() + (row - 1));

    RemoveInterval(table_, row);
    CheckShape("remove");
    CheckRowsKept(before, 1, row - 1, 0, "remove");
    CheckRowsKept(before, row, table_.RowCount() - 1, 1, "remove"); // the totals row moves up too
}

void TableSession::Clear()
{
    model_.clear();
    totalsLabel_.clear();
    ClearTable(table_);
    CheckShape("clear");
    // With no intervals the table has two rows, so row 1 is the totals row and every one of its
    // cells, sums included, must be empty.
    TARVELL_FUZZ_CHECK(RowOf(1) == Row{}, "clear left texts in row 1");
}

void TableSession::Recalculate(DisplayMode mode, const NightPeriod& night)
{
    const Rows before = Snapshot();
    // An empty table expects no refusal at all, whatever the night fields hold.
    const std::optional<std::string> refusal = model_.empty() ? std::nullopt : ExpectedRefusal(night);
    try {
        RecalculateTable(table_, mode, night);
    } catch (const ConversionError& error) {
        TARVELL_FUZZ_CHECK(refusal.has_value(), "pass failed: " + Printable(error.Message()));
        TARVELL_FUZZ_CHECK(error.Message() == ReferenceConversionMessage(*refusal),
                           "pass failed with " + Printable(error.Message()));
        // A refused pass must leave every cell exactly as the snapshot taken before it.
        TARVELL_FUZZ_CHECK(Snapshot() == before, "a failed pass changed the table");
        return;
    }
    // The detail text is evaluated only when the condition is false, so *refusal is read only when
    // a refusal was expected.
    TARVELL_FUZZ_CHECK(!refusal.has_value(), "pass did not fail on " + Printable(*refusal));
    CheckShape("pass");
    CheckPassResults(before, mode, night);
}

TableSession::Rows TableSession::Snapshot() const
{
    Rows rows;
    for (int row = 0; row < table_.RowCount(); ++row) {
        rows.push_back(RowOf(row));
    }
    return rows;
}

TableSession::Row TableSession::RowOf(int row) const
{
    Row cells;
    for (int col = 0; col < IntervalTable::ColCount; ++col) {
        cells[static_cast<std::size_t>(col)] = table_.Cell(col, row);
    }
    return cells;
}

void TableSession::CheckShape(const char* after) const
{
    const int rowCount = table_.RowCount();
    // Two rows is the floor: the header and the totals row stay even with no intervals.
    TARVELL_FUZZ_CHECK(rowCount >= 2, Where(after, rowCount));
    TARVELL_FUZZ_CHECK(rowCount == Intervals() + 2,
                       Where(after, rowCount) + ": expected " + std::to_string(Intervals()) + " intervals");
    TARVELL_FUZZ_CHECK(RowOf(0) == kHeader, Where(after, 0) + ": header changed");
    for (int row = 1; row < rowCount - 1; ++row) {
        // Interval row r holds model_[r - 1]; checking every one also proves that no interval was
        // lost or duplicated.
        const auto& [start, end] = model_[static_cast<std::size_t>(row - 1)];
        TARVELL_FUZZ_CHECK(table_.Cell(0, row) == start && table_.Cell(1, row) == end,
                           Where(after, row) + " holds " + Pair(table_.Cell(0, row), table_.Cell(1, row)) +
                               ", not " + Pair(start, end));
    }
    // The model is sorted by (start, end) in byte order, so the rows are too;
    // the check above also says that no interval was lost or altered.
    const int totals = rowCount - 1;
    TARVELL_FUZZ_CHECK(table_.Cell(0, totals).empty(), Where(after, totals) + ": totals row has a start");
    TARVELL_FUZZ_CHECK(table_.Cell(1, totals) == totalsLabel_, Where(after, totals) + ": totals label");
    for (int row = 0; row < rowCount; ++row) {
        TARVELL_FUZZ_CHECK(table_.Cell(5, row).empty(), Where(after, row) + ": column 5 written");
    }
}

// shift maps a current row to its snapshot index: 0 for rows that stayed, -1 after an insert above
// them, 1 after a removal above them.
void TableSession::CheckRowsKept(const Rows& before, int first, int last, int shift, const char* after) const
{
    for (int row = first; row <= last; ++row) {
        TARVELL_FUZZ_CHECK(RowOf(row) == before[static_cast<std::size_t>(row + shift)],
                           Where(after, row) + ": texts of a row that should only move");
    }
}

void TableSession::CheckPassResults(const Rows& before, DisplayMode mode, const NightPeriod& night) const
{
    const bool centesimal = mode == DisplayMode::Centesimal;
    std::int64_t daySum = 0;
    std::int64_t nightSum = 0;
    const int totals = table_.RowCount() - 1;
    for (int row = 1; row < totals; ++row) {
        // The split itself is checked by its own target; here it is the source
        // of each row's minutes.
        const DayNightSplit split = SplitDayNight(table_.Cell(0, row), table_.Cell(1, row), night);
        // Widened to 64 bits before adding, so day plus night cannot overflow even if both are
        // large.
        const std::int64_t total = std::int64_t{split.dayMinutes} + split.nightMinutes;
        daySum += split.dayMinutes;
        nightSum += split.nightMinutes;
        const Row expected = {table_.Cell(0, row),
                              table_.Cell(1, row),
                              ReferenceDuration(split.dayMinutes, centesimal),
                              ReferenceDuration(split.nightMinutes, centesimal),
                              ReferenceDuration(total, centesimal),
                              ""};
        TARVELL_FUZZ_CHECK(RowOf(row) == expected, Where("pass", row) + ": computed texts");
    }
    // Columns 0 and 1 of the totals row are taken from before the pass; the pass must only rewrite
    // the three duration cells.
    const Row& formerTotals = before[static_cast<std::size_t>(totals)];
    const Row expectedTotals = {formerTotals[0],
                                formerTotals[1],
                                ReferenceDuration(daySum, centesimal),
                                ReferenceDuration(nightSum, centesimal),
                                ReferenceDuration(daySum + nightSum, centesimal),
                                ""};
    TARVELL_FUZZ_CHECK(RowOf(totals) == expectedTotals,
                       Where("pass", totals) + ": sums " + table_.Cell(2, totals) + " " +
                           table_.Cell(3, totals) + " " + table_.Cell(4, totals) + ", expected " +
                           expectedTotals[2] + " " + expectedTotals[3] + " " + expectedTotals[4]);
}

} // namespace tarvell::fuzz
