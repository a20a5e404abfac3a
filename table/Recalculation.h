#pragma once

#include "core/DayNightSplit.h"
#include "table/DurationText.h"
#include "table/IntervalTable.h"

namespace tarvell {

// Rewrites columns 2-4 of every interval row and of the totals row. Throws
// ConversionError before writing anything when a setting does not convert.
void RecalculateTable(IntervalTable& table, DisplayMode mode, const NightPeriod& night);

} // namespace tarvell
