#include "table/Recalculation.h"

#include "core/ClockTime.h"
#include "core/NightRule.h"

#include <vector>

namespace tarvell {
namespace {

struct RowMinutes {
    std::int32_t start = 0;
    std::int32_t end = 0;
};

// Runs every conversion a pass depends on before any cell is written, in the
// order a row-by-row split would meet them: the first row's start and end, the
// night settings, then the start and end of every further row. So the error is
// the one that split would raise, and a pass that fails changes nothing. The
// rows' minutes are kept, so that the writing loop reads no text twice.
NightRule
ConvertForPass(const IntervalTable& table, const NightPeriod& night, std::vector<RowMinutes>& minutes)
{
    const int lastInterval = table.RowCount() - 2;
    minutes.resize(static_cast<std::size_t>(lastInterval));
    const auto convertRow = [&](int row) {
        RowMinutes& converted = minutes[static_cast<std::size_t>(row - 1)];
        converted.start = ClockTimeToMinutes(table.Cell(Column::Start, row));
        converted.end = ClockTimeToMinutes(table.Cell(Column::End, row));
    };
    convertRow(1);
    const NightRule rule = ConvertNightPeriod(night);
    for (int row = 2; row <= lastInterval; ++row) {
        convertRow(row);
    }
    return rule;
}

void WriteDurations(
    IntervalTable& table, int row, DisplayMode mode, const Durations& durations, DurationBuffer& buffer)
{
    table.SetCell(Column::Day, row, FormatDurationInto(durations.day, mode, buffer));
    table.SetCell(Column::Night, row, FormatDurationInto(durations.night, mode, buffer));
    table.SetCell(Column::Total, row, FormatDurationInto(durations.total, mode, buffer));
}

// Every row's texts written one by one: for a table whose interval rows are
// not all clock times, where a row's texts may fail to convert.
void WriteEveryRow(IntervalTable& table, DisplayMode mode, const NightPeriod& night)
{
    const int totalsRow = table.RowCount() - 1;
    // 64-bit sums: a 32-bit sum could wrap with large weights and many rows.
    Durations sums;
    DurationBuffer buffer;
    const TableBatch batch(table);
    if (totalsRow > 1) {
        std::vector<RowMinutes> minutes;
        const NightRule rule = ConvertForPass(table, night, minutes);
        for (int row = 1; row < totalsRow; ++row) {
            const RowMinutes& interval = minutes[static_cast<std::size_t>(row - 1)];
            const DayNightSplit split = SplitMinutes(interval.start, interval.end, rule);
            const Durations durations{
                split.dayMinutes, split.nightMinutes, std::int64_t{split.dayMinutes} + split.nightMinutes};
            sums.day += durations.day;
            sums.night += durations.night;
            sums.total += durations.total;
            WriteDurations(table, row, mode, durations, buffer);
        }
    }
    WriteDurations(table, totalsRow, mode, sums, buffer);
}

} // namespace

void RecalculateTable(IntervalTable& table, DisplayMode mode, const NightPeriod& night)
{
    const int totalsRow = table.RowCount() - 1;
    if (totalsRow < 1) {
        return; // no totals row below the header: nothing to write
    }
    if (totalsRow == 1 || !table.IntervalTimesAreClockTimes()) {
        WriteEveryRow(table, mode, night);
        return;
    }
    // Every interval row's times convert, so the night settings are the only
    // texts that can fail, and they are met right after the first row's times
    // either way. The rows' texts are then made as they are read.
    const NightRule rule = ConvertNightPeriod(night);
    table.ShowDurations(rule, mode);
}

} // namespace tarvell
