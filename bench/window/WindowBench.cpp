// The real window under the user's acts with a large table (rows:1000,
// rows:10000 and rows:100000 in the names): each act runs its handler, the
// recalculation of every row and the repaint of the table; a paste of many
// lines (lines:). Every case builds a window of its own, so no case depends on
// what the ones before it left. TableMemory gives the memory per row of a
// filled window. Then the hostile inputs of the window tests, timed: a
// megabyte weight text, and 20,000 intervals added one by one.
//
//   scripts/bench.sh   (runs this program too)
//   tarvell_window_bench --benchmark_filter=TableMemory   (alone, so that the
//                          process's peak is that of one filled window)

#include "tests/ui/window/WindowHarness.h"

#include "table/TableOperations.h"
#include "tests/ui/window/WindowTableAccess.h"
#include "ui/clockfield/ClockTimeField.h"
#include "ui/grid/StringGrid.h"
#include "ui/platform/MessageBox.h"
#include "ui/window/unTarvell.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarvell::ui::TfrmTarvell;

std::string RandomClockTime(std::mt19937& random)
{
    std::uniform_int_distribution<int> minute(0, 1439);
    const int m = minute(random);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    return text;
}

// Written straight into the rows in sorted order, as InsertInterval would
// leave them, with one change of the row count; the radio buttons' passes
// fill in the durations.
void FillTable(TfrmTarvell& w, int rows)
{
    std::mt19937 random(7);
    std::vector<std::pair<std::string, std::string>> intervals;
    intervals.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        std::string start = RandomClockTime(random);
        intervals.emplace_back(std::move(start), RandomClockTime(random));
    }
    std::sort(intervals.begin(), intervals.end());
    tarvell::IntervalTable& table = tarvell::ui::WindowTableAccess::Table(w);
    table.SetRowCount(rows + 2);
    {
        const tarvell::TableBatch batch(table);
        int row = 1;
        for (const auto& [start, end] : intervals) {
            table.SetCell(tarvell::Column::Start, row, start);
            table.SetCell(tarvell::Column::End, row, end);
            ++row;
        }
        table.SetCell(tarvell::Column::End, row, tarvell::kTotalsLabel);
    }
    QTest::mouseClick(w.rbCentesimal, Qt::LeftButton);
    QTest::mouseClick(w.rbMinutos, Qt::LeftButton);
}

// A window of its own for each case, filled with as many intervals as the
// case's first argument says.
std::unique_ptr<TfrmTarvell> FilledWindow(const benchmark::State& state)
{
    auto w = std::make_unique<TfrmTarvell>();
    w->show();
    QApplication::setActiveWindow(w.get());
    (void)QTest::qWaitForWindowActive(w.get());
    FillTable(*w, static_cast<int>(state.range(0)));
    return w;
}

void Settle(TfrmTarvell& w)
{
    QCoreApplication::processEvents();
    w.repaint();
}

// The acts, each with 1,000, 10,000 and 100,000 rows.
void ActSizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("rows")->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

void WeightKeystroke(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    w.editPeso->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.editPeso, Qt::Key_End);
    bool typed = false;
    for ([[maybe_unused]] auto _ : state) {
        QTest::keyClick(w.editPeso, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
        Settle(w);
    }
}
BENCHMARK(WeightKeystroke)->Apply(ActSizes);

void DisplayModeSwitch(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    bool centesimal = false;
    for ([[maybe_unused]] auto _ : state) {
        centesimal = !centesimal;
        QTest::mouseClick(centesimal ? w.rbCentesimal : w.rbMinutos, Qt::LeftButton);
        Settle(w);
    }
}
BENCHMARK(DisplayModeSwitch)->Apply(ActSizes);

void ClickFirstRow(TfrmTarvell& w)
{
    const QRect cell = w.GridHoras->cellRect(0, 1);
    w.GridHoras->setTopRow(1);
    QTest::mouseClick(w.GridHoras->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void AddInterval(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        ClickFirstRow(w); // takes a row out, so the Add puts it back
        Settle(w);
        state.ResumeTiming();
        QTest::mouseClick(w.btnAdicionar, Qt::LeftButton);
        Settle(w);
    }
}
BENCHMARK(AddInterval)->Apply(ActSizes);

void PickRow(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    for ([[maybe_unused]] auto _ : state) {
        ClickFirstRow(w);
        Settle(w);
        state.PauseTiming();
        QTest::mouseClick(w.btnAdicionar, Qt::LeftButton);
        Settle(w);
        state.ResumeTiming();
    }
}
BENCHMARK(PickRow)->Apply(ActSizes);

void PressShortcut(TfrmTarvell& w, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(w.focusWidget() != nullptr ? w.focusWidget() : &w, key, modifiers);
}

// Undo and redo of a pick, one after the other: each puts a row back or takes
// it out and runs a pass.
void UndoRedo(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    ClickFirstRow(w);
    Settle(w);
    bool undone = false;
    for ([[maybe_unused]] auto _ : state) {
        PressShortcut(w, Qt::Key_Z, undone ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        undone = !undone;
        Settle(w);
    }
}
BENCHMARK(UndoRedo)->Apply(ActSizes);

// Clear with the start field at 00:00, which empties the table (and records
// the intervals for undo); the table is filled again untimed. A fixed number
// of Clears, since each keeps its intervals in the history.
void ClearTable(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    for ([[maybe_unused]] auto _ : state) {
        QTest::mouseClick(w.btnLimpar, Qt::LeftButton);
        Settle(w);
        state.PauseTiming();
        if (w.Table().RowCount() != 2) {
            state.SkipWithError("the Clear did not empty the table");
            break;
        }
        FillTable(w, static_cast<int>(state.range(0)));
        Settle(w);
        state.ResumeTiming();
    }
}
BENCHMARK(ClearTable)->Apply(ActSizes)->Iterations(30);

long ProcessKilobytes(const char* field);

long ResidentKilobytes()
{
    return ProcessKilobytes("VmRSS:");
}

// A paste of as many lines as "lines:" says, each a punch-card pair with a
// date and a weekday around it, into the table of "rows:" rows: reading the
// clipboard, one batch into the table, one pass and the repaint, with Ctrl+V
// on the table. Each paste is undone (untimed) before the next; what the
// process grew by over all of it is the counter growth_MB.
void PasteLines(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    const auto lines = static_cast<int>(state.range(1));
    std::mt19937 random(19);
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 32);
    for (int line = 0; line < lines; ++line) {
        text.append("seg 01/12/2026\t").append(RandomClockTime(random)).append(1, '\t');
        text.append(RandomClockTime(random)).append(1, '\n');
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    w.GridHoras->setFocus(Qt::TabFocusReason);
    Settle(w);
    const long before = ResidentKilobytes();
    double undoMs = 0;
    for ([[maybe_unused]] auto _ : state) {
        QTest::keyClick(w.GridHoras, Qt::Key_V, Qt::ControlModifier);
        Settle(w);
        state.PauseTiming();
        if (w.Table().RowCount() != state.range(0) + lines + 2) {
            state.SkipWithError("the paste did not add every line");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(w.GridHoras, Qt::Key_Z, Qt::ControlModifier);
        Settle(w);
        undoMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["undo_ms"] = undoMs;
    state.counters["growth_MB"] = static_cast<double>(ResidentKilobytes() - before) / 1024.0;
}
BENCHMARK(PasteLines)
    ->ArgNames({"rows", "lines"})
    ->Args({1'000, 1'000})
    ->Args({10'000, 1'000})
    ->Args({100'000, 1'000})
    ->Args({100'000, 100'000})
    ->Args({10'000, 100'000})
    ->Unit(benchmark::kMillisecond);

long ProcessKilobytes(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return 0;
    }
    char line[256];
    long kilobytes = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, length) == 0 &&
            std::sscanf(line + length, " %ld kB", &kilobytes) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

// What a filled window costs per row, beyond an empty window: resident now
// (rss_B_per_row) and at the process's peak (peak_B_per_row), after the fill,
// its passes and a paint. Run it alone for the
// peak (see the top of this file).
void TableMemory(benchmark::State& state)
{
    const auto rows = static_cast<double>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        auto w = std::make_unique<TfrmTarvell>();
        w->show();
        QApplication::setActiveWindow(w.get());
        (void)QTest::qWaitForWindowActive(w.get());
        Settle(*w);
        const long empty = ResidentKilobytes();
        FillTable(*w, static_cast<int>(state.range(0)));
        Settle(*w);
        const long filled = ResidentKilobytes();
        state.counters["rss_B_per_row"] = static_cast<double>(filled - empty) * 1024.0 / rows;
        state.counters["peak_B_per_row"] =
            static_cast<double>(ProcessKilobytes("VmHWM:") - empty) * 1024.0 / rows;
    }
}
BENCHMARK(TableMemory)->ArgName("rows")->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The history at its fullest: 1,000 steps (picks and Adds in turn) over the
// table, and what the process grew by, in the counter history_growth_MB.
void HistoryOfAThousandSteps(benchmark::State& state)
{
    const auto window = FilledWindow(state);
    TfrmTarvell& w = *window;
    const long before = ResidentKilobytes();
    for ([[maybe_unused]] auto _ : state) {
        for (int step = 0; step < 500; ++step) {
            ClickFirstRow(w);
            QTest::mouseClick(w.btnAdicionar, Qt::LeftButton);
        }
        Settle(w);
    }
    state.counters["history_growth_MB"] = static_cast<double>(ResidentKilobytes() - before) / 1024.0;
}
BENCHMARK(HistoryOfAThousandSteps)
    ->ArgName("rows")
    ->Arg(10'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The hostile inputs drive a window of their own, as the tests do, through
// the keyboard and the mouse.
using tarvell::ui::testing::WindowHarness;

std::unique_ptr<WindowHarness> FreshHarness()
{
    return std::make_unique<WindowHarness>();
}

void IgnoreBoxes()
{
    tarvell::ui::SetMessageBoxHook([](const tarvell::ui::MessageBoxRequest&) {});
}

QString DigitsOf(const std::string& clock)
{
    return QString::fromStdString(clock.substr(0, 2) + clock.substr(3, 2));
}

void AddTyped(WindowHarness& h, const std::string& start, const std::string& end)
{
    h.AddInterval(DigitsOf(start), DigitsOf(end));
}

// Replaces the weight text as a user's paste does: one change of the text.
void PasteWeight(tarvell::ui::TfrmTarvell& w, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    w.editPeso->setFocus(Qt::TabFocusReason);
    w.editPeso->selectAll();
    QTest::keyClick(w.editPeso, Qt::Key_V, Qt::ControlModifier);
}

// A megabyte of digits pasted as the weight, up to its refusal.
void MegabyteWeightRefused(benchmark::State& state)
{
    auto h = FreshHarness();
    AddTyped(*h, "20:00", "23:30");
    AddTyped(*h, "08:00", "12:00");
    AddTyped(*h, "22:00", "05:00");
    const QString megabyte(1 << 20, QLatin1Char('9'));
    for ([[maybe_unused]] auto _ : state) {
        PasteWeight(h->Window(), megabyte);
        state.PauseTiming();
        PasteWeight(h->Window(), QStringLiteral("1428"));
        state.ResumeTiming();
    }
    h.reset();
    IgnoreBoxes();
}
BENCHMARK(MegabyteWeightRefused)->Unit(benchmark::kMillisecond);

// The same refusal shown in the real message box: the time from the key that
// changes the megabyte text to the box on the screen.
void MegabyteWeightRealBox(benchmark::State& state)
{
    auto h = FreshHarness();
    AddTyped(*h, "20:00", "23:30");
    tarvell::ui::TfrmTarvell& w = h->Window();
    const QString megabyte(1 << 20, QLatin1Char('9'));
    for ([[maybe_unused]] auto _ : state) {
        PasteWeight(w, megabyte);
        tarvell::ui::SetMessageBoxHook({});
        QElapsedTimer clock;
        qint64 shownNs = -1;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible()) {
                shownNs = clock.nsecsElapsed();
                poll.stop();
                box->accept();
            }
        });
        poll.start();
        clock.start();
        QTest::keyClick(w.editPeso, Qt::Key_Backspace);
        poll.stop();
        IgnoreBoxes();
        if (shownNs < 0) {
            state.SkipWithError("no message box was shown");
            break;
        }
        state.SetIterationTime(static_cast<double>(shownNs) / 1e9);
        PasteWeight(w, QStringLiteral("1428"));
        QApplication::setActiveWindow(&w);
        w.activateWindow();
    }
    h.reset();
    IgnoreBoxes();
}
BENCHMARK(MegabyteWeightRealBox)->UseManualTime()->Unit(benchmark::kMillisecond);

// 20,000 random intervals typed and added one by one, each Add recomputing
// the whole table; then, at that size, one more Add, a pick of a row and a
// change of the display mode (in milliseconds, as counters).
void TwentyThousandIntervalsOneByOne(benchmark::State& state)
{
    constexpr int kIntervals = 20'000;
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        auto h = FreshHarness();
        std::mt19937 random(20'000);
        std::vector<std::pair<std::string, std::string>> intervals;
        intervals.reserve(kIntervals);
        for (int i = 0; i < kIntervals; ++i) {
            std::string start = RandomClockTime(random);
            intervals.emplace_back(std::move(start), RandomClockTime(random));
        }
        state.ResumeTiming();
        for (const auto& [start, end] : intervals) {
            AddTyped(*h, start, end);
        }
        state.PauseTiming();
        auto started = Clock::now();
        AddTyped(*h, "00:00", "00:01");
        state.counters["one_add_ms"] = msSince(started);
        started = Clock::now();
        h->ClickRow(1);
        state.counters["pick_ms"] = msSince(started);
        started = Clock::now();
        QTest::mouseClick(h->Window().rbCentesimal, Qt::LeftButton);
        state.counters["mode_change_ms"] = msSince(started);
        h.reset();
        IgnoreBoxes();
        state.ResumeTiming();
    }
}
BENCHMARK(TwentyThousandIntervalsOneByOne)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tarvell::ui::SetMessageBoxHook([](const tarvell::ui::MessageBoxRequest&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
