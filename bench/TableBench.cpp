// The cost of a whole recalculation pass (run on every keystroke in the weight
// field) and of one insertion, reported per row of the table; reading a
// pasted text, and a batch of pasted intervals into a long table.

#include "core/DayNightSplit.h"
#include "table/ClipboardReader.h"
#include "table/IntervalTable.h"
#include "table/Recalculation.h"
#include "table/TableOperations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarvell::IntervalTable;

std::string ClockText(int minutes)
{
    const int h = minutes / 60;
    const int m = minutes % 60;
    return {static_cast<char>('0' + h / 10),
            static_cast<char>('0' + h % 10),
            ':',
            static_cast<char>('0' + m / 10),
            static_cast<char>('0' + m % 10)};
}

// A spread of intervals over the whole day, many of them past midnight.
std::vector<std::pair<std::string, std::string>> RandomIntervals(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::pair<std::string, std::string>> intervals;
    intervals.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        intervals.emplace_back(ClockText(static_cast<int>(random() % 1440)),
                               ClockText(static_cast<int>(random() % 1440)));
    }
    return intervals;
}

// Filled in sorted order, so each insertion lands at the bottom and building
// the table stays cheap.
IntervalTable TableOf(std::size_t rows)
{
    auto intervals = RandomIntervals(rows, 42);
    std::sort(intervals.begin(), intervals.end());
    IntervalTable table;
    for (const auto& [start, end] : intervals) {
        tarvell::InsertInterval(table, start, end);
    }
    return table;
}

void ReportPerRow(benchmark::State& state, std::int64_t rows)
{
    state.SetItemsProcessed(state.iterations() * rows);
    // CPU seconds per row, shown with an SI prefix ("66n" is 66 ns).
    state.counters["time_per_row"] =
        benchmark::Counter(static_cast<double>(rows),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RecalculateTable(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    IntervalTable table = TableOf(rows);
    const tarvell::NightPeriod night{"22:00", "05:00", true, "1428"};
    const auto mode = state.range(1) == 0 ? tarvell::DisplayMode::Minutes : tarvell::DisplayMode::Centesimal;
    tarvell::RecalculateTable(table, mode, night); // the cells hold results, as they do after the first pass
    for ([[maybe_unused]] auto _ : state) {
        tarvell::RecalculateTable(table, mode, night);
        benchmark::ClobberMemory();
    }
    ReportPerRow(state, static_cast<std::int64_t>(rows));
}
BENCHMARK(RecalculateTable)
    ->ArgNames({"rows", "centesimal"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// One insertion at a random place in a table of 10,000 intervals; the removal
// that puts the table back is not timed.
void InsertInterval(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    IntervalTable table = TableOf(rows);
    tarvell::RecalculateTable(table, tarvell::DisplayMode::Minutes, {"22:00", "05:00", true, "1428"});
    const auto pairs = RandomIntervals(1024, 7);
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto& [start, end] = pairs[next++ % pairs.size()];
        tarvell::InsertInterval(table, start, end);
        state.PauseTiming();
        // The new row is the last one with its pair: find it from the bottom up.
        int row = table.RowCount() - 2;
        while (table.Cell(0, row) != start || table.Cell(1, row) != end) {
            --row;
        }
        tarvell::RemoveInterval(table, row);
        state.ResumeTiming();
    }
    ReportPerRow(state, static_cast<std::int64_t>(rows));
}
BENCHMARK(InsertInterval)->ArgName("rows")->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Lines of a timesheet as a spreadsheet copies them: a date, then a pair.
std::string ClipboardLines(std::size_t lines)
{
    std::string text;
    for (const auto& [start, end] : RandomIntervals(lines, 19)) {
        text.append("seg 01/12/2026\t").append(start).append(1, '\t').append(end).append(1, '\n');
    }
    return text;
}

void ReadClipboard(benchmark::State& state)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string text = ClipboardLines(lines);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(tarvell::ReadClipboardIntervals(text));
    }
    ReportPerRow(state, static_cast<std::int64_t>(lines));
}
BENCHMARK(ReadClipboard)->ArgName("lines")->Arg(100'000)->Unit(benchmark::kMillisecond);

// Lines of a time-clock report: a date, a weekday, four punches, labelled and
// signed durations; every line uncertain, so every one is kept with its note.
void ReadReport(benchmark::State& state)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    std::string text;
    for (const auto& [start, end] : RandomIntervals(lines, 23)) {
        text.append("01/12/2026 Seg ").append(start).append(" 12:01 13:02 ").append(end);
        text.append(" Normais 08:00 Extras 00:06 Saldo -00:14\n");
    }
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(tarvell::ReadClipboardIntervals(text));
    }
    ReportPerRow(state, static_cast<std::int64_t>(lines));
}
BENCHMARK(ReadReport)->ArgName("lines")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A batch of pasted intervals into the table and out again (the removal, an
// undo, timed apart in the second benchmark).
void InsertBatch(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    IntervalTable table = TableOf(rows);
    std::mt19937 random(23);
    std::vector<tarvell::ClockPair> pasted(static_cast<std::size_t>(state.range(1)));
    for (tarvell::ClockPair& pair : pasted) {
        pair = {static_cast<std::uint16_t>(random() % 1440), static_cast<std::uint16_t>(random() % 1440)};
    }
    for ([[maybe_unused]] auto _ : state) {
        std::vector<tarvell::ClockPair> batch = pasted;
        const std::vector<int> inserted = tarvell::InsertIntervals(table, batch);
        state.PauseTiming();
        tarvell::RemoveIntervals(table, inserted);
        state.ResumeTiming();
    }
}
BENCHMARK(InsertBatch)
    ->ArgNames({"rows", "lines"})
    ->Args({10'000, 1'000})
    ->Args({100'000, 1'000})
    ->Args({100'000, 100'000})
    ->Unit(benchmark::kMillisecond);

} // namespace
