#include "table/Recalculation.h"

#include "core/ClockTime.h"
#include "core/NightRule.h"

namespace tarvell {
namespace {

struct Sums {
    std::int64_t day = 0;
    std::int64_t night = 0;
    std::int64_t total = 0;
};

// Runs every conversion a pass depends on before any cell is written, in the
// order a row-by-row split would meet them: the first row's start and end, the
// night settings, then the start and end of every further row. So the error is
// the one that split would raise, and a pass that fails changes nothing.
NightRule ConvertForPass(const IntervalTable& table, const NightPeriod& night)
{
    const int lastInterval = table.RowCount() - 2;
    ClockTimeToMinutes(table.Cell(Column::Start, 1));
    ClockTimeToMinutes(table.Cell(Column::End, 1));
    const NightRule rule = ConvertNightPeriod(night);
    for (int row = 2; row <= lastInterval; ++row) {
        ClockTimeToMinutes(table.Cell(Column::Start, row));
        ClockTimeToMinutes(table.Cell(Column::End, row));
    }
    return rule;
}

void WriteDurations(IntervalTable& table, int row, DisplayMode mode, std::int64_t day, std::int64_t night)
{
    DurationBuffer buffer;
    table.SetCell(Column::Day, row, FormatDurationInto(day, mode, buffer));
    table.SetCell(Column::Night, row, FormatDurationInto(night, mode, buffer));
    table.SetCell(Column::Total, row, FormatDurationInto(day + night, mode, buffer));
}

} // namespace

void RecalculateTable(IntervalTable& table, DisplayMode mode, const NightPeriod& night)
{
    const int totalsRow = table.RowCount() - 1;
    if (totalsRow < 1) {
        return; // no totals row below the header: nothing to write
    }
    // 64-bit sums: a 32-bit sum could wrap with large weights and many rows.
    Sums sums;
    const TableBatch batch(table);
    if (totalsRow > 1) {
        const NightRule rule = ConvertForPass(table, night);
        for (int row = 1; row < totalsRow; ++row) {
            // Converted once already, so these cannot fail now.
            const std::int32_t start = ClockTimeToMinutes(table.Cell(Column::Start, row));
            const std::int32_t end = ClockTimeToMinutes(table.Cell(Column::End, row));
            const DayNightSplit split = SplitMinutes(start, end, rule);
            sums.day += split.dayMinutes;
            sums.night += split.nightMinutes;
            sums.total += std::int64_t{split.dayMinutes} + split.nightMinutes;
            WriteDurations(table, row, mode, split.dayMinutes, split.nightMinutes);
        }
    }
    DurationBuffer buffer;
    table.SetCell(Column::Day, totalsRow, FormatDurationInto(sums.day, mode, buffer));
    table.SetCell(Column::Night, totalsRow, FormatDurationInto(sums.night, mode, buffer));
    table.SetCell(Column::Total, totalsRow, FormatDurationInto(sums.total, mode, buffer));
}

} // namespace tarvell
