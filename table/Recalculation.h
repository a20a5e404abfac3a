#pragma once

#include <cstdint>
#include <string>

#include "core/DayNightSplit.h"
#include "table/IntervalTable.h"

namespace tarvell {

enum class DisplayMode { Minutes, Centesimal };

// "%.2d:%.2d" hours and minutes, or "%.2d.%.2d" hours and hundredths.
std::string FormatDuration(std::int64_t minutes, DisplayMode mode);

// Rewrites columns 2-4 of every interval row and of the totals row. Throws
// ConversionError before writing anything when a setting does not convert.
void RecalculateTable(IntervalTable& table, DisplayMode mode, const NightPeriod& night);

} // namespace tarvell
