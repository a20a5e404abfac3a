#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DayNightSplit.h"
#include "table/IntervalTable.h"

namespace tarvell {

enum class DisplayMode { Minutes, Centesimal };

// "%.2d:%.2d" hours and minutes, or "%.2d.%.2d" hours and hundredths.
std::string FormatDuration(std::int64_t minutes, DisplayMode mode);

// The same text written into `buffer` (two signed 64-bit numbers and a
// separator fit), for a pass that writes it straight into a cell.
using DurationBuffer = std::array<char, 48>;
std::string_view FormatDurationInto(std::int64_t minutes, DisplayMode mode, DurationBuffer& buffer);

// Rewrites columns 2-4 of every interval row and of the totals row. Throws
// ConversionError before writing anything when a setting does not convert.
void RecalculateTable(IntervalTable& table, DisplayMode mode, const NightPeriod& night);

} // namespace tarvell
