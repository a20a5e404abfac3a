#pragma once

#include <string_view>

#include "table/IntervalTable.h"

namespace tarvell {

// The row InsertInterval puts start..end in: below every interval whose pair
// is smaller or equal, so equal pairs keep their order of entry. For a table
// with at least its header and totals rows.
int InsertionRow(const IntervalTable& table, std::string_view start, std::string_view end);

// Inserts start..end in sorted position and appends a new totals row. The
// caller has checked both texts with IsValidClockTime.
void InsertInterval(IntervalTable& table, std::string_view start, std::string_view end);
// Removes interval row `row` (1 .. RowCount()-2).
void RemoveInterval(IntervalTable& table, int row);
// Back to the header row and one blank totals row.
void ClearTable(IntervalTable& table);

} // namespace tarvell
