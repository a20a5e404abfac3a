#pragma once

#include <string_view>

#include "table/Interval.h"
#include "table/IntervalTable.h"

#include <vector>

namespace tarvell {

// The row InsertInterval puts start..end in: below every interval whose pair
// is smaller or equal, so equal pairs keep their order of entry. For a table
// with at least its header and totals rows.
int InsertionRow(const IntervalTable& table, std::string_view start, std::string_view end);

// Inserts start..end in sorted position and appends a new totals row. The
// caller has checked both texts with IsValidClockTime.
void InsertInterval(IntervalTable& table, std::string_view start, std::string_view end);
// Inserts every interval of `intervals` as InsertInterval would one after the
// other, in the order given (so each lands after the rows with an equal pair,
// those inserted earlier included), in one pass over the table, and leaves one
// fresh totals row. The new rows' durations are empty. Returns the new rows'
// numbers, ascending, and puts the intervals into the order of those rows.
std::vector<int> InsertIntervals(IntervalTable& table, std::vector<ClockPair>& intervals);
// Removes interval rows `rows` (ascending, each 1 .. RowCount()-2) in one pass.
void RemoveIntervals(IntervalTable& table, const std::vector<int>& rows);
// Removes interval row `row` (1 .. RowCount()-2).
void RemoveInterval(IntervalTable& table, int row);
// Back to the header row and one blank totals row.
void ClearTable(IntervalTable& table);

} // namespace tarvell
