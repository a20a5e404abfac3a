#include "table/TableOperations.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvell {

namespace {

bool RowGreater(const IntervalTable& table, int row, std::string_view start, std::string_view end)
{
    return table.PairGreater(row, start, end);
}

// The first row in [low, high) whose pair is greater than start..end, for
// sorted rows; high when there is none.
int FirstGreaterRow(
    const IntervalTable& table, int low, int high, std::string_view start, std::string_view end)
{
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (RowGreater(table, middle, start, end)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void WriteFreshTotalsRow(IntervalTable& table)
{
    const int totals = table.RowCount() - 1;
    for (int col = 0; col < IntervalTable::ColCount; ++col) {
        const std::string_view text = col == ColumnIndex(Column::End) ? kTotalsLabel : std::string_view();
        if (table.Cell(col, totals) != text) {
            table.SetCell(col, totals, text);
        }
    }
}

} // namespace

// Below every row whose pair is not greater than start..end. The interval rows
// are always sorted (only InsertInterval and InsertIntervals add rows, both in
// sorted place, and nothing reorders them), so halving the range finds the
// row that a scan from the last interval row upward stops below, in a few
// dozen comparisons however long the table is.
int InsertionRow(const IntervalTable& table, std::string_view start, std::string_view end)
{
    return FirstGreaterRow(table, 1, table.RowCount() - 1, start, end);
}

void InsertInterval(IntervalTable& table, std::string_view start, std::string_view end)
{
    if (table.RowCount() < 2) {
        throw std::out_of_range("IntervalTable: no totals row");
    }
    const int row = InsertionRow(table, start, end);
    table.InsertRow(row);
    // The new row keeps what stood in its place before the rows moved down: the
    // total (and the spare column) of the row now below it, until the next
    // recalculation rewrites them. Its day and night cells start empty.
    const int below = row + 1;
    table.SetCell(Column::Start, row, std::string(start));
    table.SetCell(Column::End, row, std::string(end));
    table.SetCell(Column::Total, row, table.Cell(Column::Total, below));
    if (!table.Cell(Column::Spare, below).empty()) {
        table.SetCell(Column::Spare, row, table.Cell(Column::Spare, below));
    }
    // The old totals row, now the last one, becomes a fresh totals row.
    WriteFreshTotalsRow(table);
    table.ReportStepDone();
}

namespace {

using ClockText = std::array<char, 5>;

ClockText TextOf(std::uint16_t minutes)
{
    const std::string text = ClockTimeText(minutes);
    ClockText out{};
    std::copy(text.begin(), text.end(), out.begin());
    return out;
}

std::string_view ViewOf(const ClockText& text)
{
    return {text.data(), text.size()};
}

struct PairTexts {
    ClockText start;
    ClockText end;
};

// InsertionRow for each of the sorted intervals in one walk down the table:
// each search starts where the one before ended and gallops from there, so a
// batch costs about as many comparisons as it has intervals, whatever the
// table's length, and never more than one walk over the table.
std::vector<int> InsertionRows(const IntervalTable& table, const std::vector<PairTexts>& sorted)
{
    std::vector<int> rows;
    rows.reserve(sorted.size());
    const int end = table.RowCount() - 1; // one past the last interval row
    int low = 1;
    for (const PairTexts& pair : sorted) {
        // The first row greater than the pair lies in [low, high).
        const std::string_view start = ViewOf(pair.start);
        const std::string_view finish = ViewOf(pair.end);
        int step = 1;
        int high = low;
        while (high < end && !RowGreater(table, high, start, finish)) {
            low = high + 1;
            high = std::min(end, low + step);
            step *= 2;
        }
        low = FirstGreaterRow(table, low, high, start, finish);
        rows.push_back(low);
    }
    return rows;
}

} // namespace

std::vector<int> InsertIntervals(IntervalTable& table, std::vector<ClockPair>& intervals)
{
    if (table.RowCount() < 2) {
        throw std::out_of_range("IntervalTable: no totals row");
    }
    if (intervals.empty()) {
        return {};
    }
    // Clock texts order as their minutes do, and equal pairs are alike, so
    // sorting the minutes puts each interval below the rows of the table with
    // its pair and after the pasted ones before it, as one InsertInterval
    // after another would.
    std::sort(intervals.begin(), intervals.end(), [](ClockPair left, ClockPair right) {
        return left.start < right.start || (left.start == right.start && left.end < right.end);
    });
    std::vector<PairTexts> texts;
    texts.reserve(intervals.size());
    for (const ClockPair pair : intervals) {
        texts.push_back({TextOf(pair.start), TextOf(pair.end)});
    }
    std::vector<int> rows = InsertionRows(table, texts);
    table.InsertRows(rows);
    {
        const TableBatch batch(table);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            rows[k] += static_cast<int>(k);
            table.SetCell(Column::Start, rows[k], ViewOf(texts[k].start));
            table.SetCell(Column::End, rows[k], ViewOf(texts[k].end));
        }
        WriteFreshTotalsRow(table);
    }
    table.ReportStepDone();
    return rows;
}

void RemoveIntervals(IntervalTable& table, const std::vector<int>& rows)
{
    if (!rows.empty() && (rows.front() < 1 || rows.back() > table.RowCount() - 2)) {
        throw std::out_of_range("IntervalTable: not an interval row");
    }
    table.RemoveRows(rows);
}

void RemoveInterval(IntervalTable& table, int row)
{
    if (row < 1 || row > table.RowCount() - 2) {
        throw std::out_of_range("IntervalTable: not an interval row");
    }
    table.RemoveRow(row);
}

void ClearTable(IntervalTable& table)
{
    // Blank first and show it, then drop the rows; column 5 is never written.
    table.BlankRows(1, table.RowCount() - 1);
    table.ReportStepDone();
    table.SetRowCount(2);
}

} // namespace tarvell
