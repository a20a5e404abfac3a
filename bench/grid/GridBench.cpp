// What the grid costs with a large table: a repaint of the whole viewport,
// scrolling by a row, and the change notifications of cells out of view.
//
//   scripts/bench.sh   (runs this program too; QT_QPA_PLATFORM defaults to offscreen)

#include "tests/ui/grid/GridTestWindow.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using tarvell::ui::testing::GridTestWindow;

constexpr int kIntervals = 100'000;

// One shown window for all benchmarks; its grid holds kIntervals rows. main()
// destroys it while the QApplication still exists: widgets outliving it crash.
std::unique_ptr<GridTestWindow> shownWindow;

GridTestWindow& Window()
{
    if (!shownWindow) {
        shownWindow = std::make_unique<GridTestWindow>();
        shownWindow->fillIntervals(kIntervals);
        (void)shownWindow->showActive();
        QCoreApplication::processEvents();
    }
    return *shownWindow;
}

void FullViewportRepaint(benchmark::State& state)
{
    GridTestWindow& window = Window();
    window.grid->setTopRow(kIntervals / 2);
    window.grid->setCurrentRow(kIntervals / 2 + 3);
    for ([[maybe_unused]] auto _ : state) {
        window.grid->viewport()->repaint();
    }
}
BENCHMARK(FullViewportRepaint)->Unit(benchmark::kMicrosecond);

void ScrollOneRowAndRepaint(benchmark::State& state)
{
    GridTestWindow& window = Window();
    int top = kIntervals / 2;
    for ([[maybe_unused]] auto _ : state) {
        top = top == kIntervals / 2 ? top + 1 : kIntervals / 2;
        window.grid->setTopRow(top);
        window.grid->viewport()->repaint();
    }
}
BENCHMARK(ScrollOneRowAndRepaint)->Unit(benchmark::kMicrosecond);

// A recalculation rewrites three cells of every row; with the view at the top
// nearly all of them are out of view.
void RewriteThreeColumnsOfEveryRow(benchmark::State& state)
{
    GridTestWindow& window = Window();
    window.grid->setTopRow(1);
    tarvell::IntervalTable& table = window.table;
    for ([[maybe_unused]] auto _ : state) {
        for (int row = 1; row <= kIntervals; ++row) {
            table.SetCell(2, row, "01:00");
            table.SetCell(3, row, "00:30");
            table.SetCell(4, row, "01:30");
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kIntervals * 3);
}
BENCHMARK(RewriteThreeColumnsOfEveryRow)->Unit(benchmark::kMillisecond);

// The same writes into a table nobody watches: what the notifications add.
void RewriteThreeColumnsUnobserved(benchmark::State& state)
{
    tarvell::IntervalTable table;
    table.SetRowCount(kIntervals + 2);
    for ([[maybe_unused]] auto _ : state) {
        for (int row = 1; row <= kIntervals; ++row) {
            table.SetCell(2, row, "01:00");
            table.SetCell(3, row, "00:30");
            table.SetCell(4, row, "01:30");
        }
    }
    state.SetItemsProcessed(state.iterations() * kIntervals * 3);
}
BENCHMARK(RewriteThreeColumnsUnobserved)->Unit(benchmark::kMillisecond);

// An insertion at the top moves every row down by one, row copy by row copy.
void MoveEveryRowDown(benchmark::State& state)
{
    GridTestWindow& window = Window();
    tarvell::IntervalTable& table = window.table;
    for ([[maybe_unused]] auto _ : state) {
        for (int row = kIntervals; row > 1; --row) {
            table.CopyRow(row - 1, row);
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kIntervals);
}
BENCHMARK(MoveEveryRowDown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shownWindow.reset();
    return 0;
}
