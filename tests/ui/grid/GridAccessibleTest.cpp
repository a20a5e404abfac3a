/*
 * Qt Test suite for the grid's accessibility interface: table shape, headers, cell text and state,
 * row selection through the interface, on-screen rectangles, and the events it sends. The grid's
 * header row is not an accessible row, so accessible row r is grid row r + 1. Child indexes are (r
 * + 1) * 5 + column, with the five header cells first. EventLog records events through
 * SetAccessibleEventHook only while it lives. Tests create it after showing the window and
 * draining the event queue, so startup events are not counted.
 */
#include "GridTestWindow.h"

#include "ui/accessibility/AccessibleEvents.h"
#include "ui/grid/GridAccessible.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using tarvell::ui::StringGrid;
using tarvell::ui::testing::GridTestWindow;

namespace {

// firstRow, lastRow and modelChange stay -1 unless the event is a table model change.
struct SeenEvent {
    QAccessible::Event type;
    int child;
    int modelChange; // QAccessibleTableModelChangeEvent::ModelChangeType, or -1
    int firstRow;
    int lastRow;
};

SeenEvent Describe(QAccessibleEvent& event)
{
    SeenEvent seen{event.type(), event.child(), -1, -1, -1};
    if (event.type() == QAccessible::TableModelChanged) {
        // The cast relies on the type check just above.
        auto& change = static_cast<QAccessibleTableModelChangeEvent&>(event);
        seen.modelChange = change.modelChangeType();
        seen.firstRow = change.firstRow();
        seen.lastRow = change.lastRow();
    }
    return seen;
}

// Collects the grid's notifications while it lives.
class EventLog {
public:
    // Copies are deleted because the hook captures this address, and a copy's destructor would
    // also clear the hook.
    EventLog()
    {
        tarvell::ui::SetAccessibleEventHook(
            [this](QAccessibleEvent& event) { events.push_back(Describe(event)); });
    }
    ~EventLog() { tarvell::ui::SetAccessibleEventHook({}); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Keeps only events of the given type, in the order they arrived.
    std::vector<SeenEvent> of(QAccessible::Event type) const
    {
        std::vector<SeenEvent> out;
        for (const SeenEvent& event : events) {
            if (event.type == type) {
                out.push_back(event);
            }
        }
        return out;
    }
    std::vector<SeenEvent> events;
};

// Null when the grid has no accessible interface or it is not a table.
QAccessibleTableInterface* TableOf(StringGrid& grid)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&grid);
    return accessible != nullptr ? accessible->tableInterface() : nullptr;
}

} // namespace

// QTEST_MAIN runs the private slots in the order declared.
class GridAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsATableWithHeadersCellsAndTheCurrentRow();
    void staysCurrentAfterChanges();
    void selectingARowMovesTheCurrentRowWithoutAClick();
    void cellsKnowTheirPlaceOnScreen();
    void tellsOfCurrentRowRowCountAndTextChanges();
    void leftAndRightStepTheFocusedCellThroughTheRow();
    void tellsTheFocusedCellAfterTheGridsOwnFocus();
    void aPickedRowIsNotToldButAStayingOneIs();
};

// Five columns, the spare sixth left out; the totals row's empty start cell
// names the row.
void GridAccessibleTest::readsAsATableWithHeadersCellsAndTheCurrentRow()
{
    GridTestWindow window;
    window.fillIntervals(3);
    window.grid->setAccessibleName(QStringLiteral("Horas"));
    window.grid->setTotalsRowName(QStringLiteral("Linha de totais"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.grid);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Horas"));
    QAccessibleTableInterface* table = accessible->tableInterface();
    QVERIFY(table != nullptr);
    // Four rows: the three intervals and the totals row. The header row becomes column
    // descriptions.
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 5);
    // The five header cells plus four rows of five cells, 25 in all.
    QCOMPARE(accessible->childCount(), 5 * 5);
    const QStringList headers{"Inicio", "Fim", "Diurno", "Noturno", "Total"};
    for (int col = 0; col < 5; ++col) {
        QCOMPARE(table->columnDescription(col), headers[col]);
        QAccessibleInterface* cell = table->cellAt(0, col);
        QVERIFY(cell != nullptr);
        const QList<QAccessibleInterface*> header = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(header.size(), 1);
        QCOMPARE(header.front()->role(), QAccessible::ColumnHeader);
        QCOMPARE(header.front()->text(QAccessible::Name), headers[col]);
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            QAccessibleInterface* cell = table->cellAt(row, col);
            QCOMPARE(cell->role(), QAccessible::Cell);
            // Model rows run one ahead of accessible rows because of the header.
            const std::string& text = window.table.Cell(col, row + 1);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromStdString(text));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), col);
            QCOMPARE(accessible->indexOfChild(cell), (row + 1) * 5 + col);
            QCOMPARE(accessible->child((row + 1) * 5 + col), cell);
        }
    }
    // The totals row's start cell is empty in the model; its accessible name comes from
    // setTotalsRowName.
    QCOMPARE(table->cellAt(3, 0)->text(QAccessible::Name), QStringLiteral("Linha de totais"));
    QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("Total"));
    QCOMPARE(table->cellAt(3, 0)->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
             QStringLiteral("Inicio"));
    // After filling, the current row is grid row 1, which is accessible row 0 with all five of its
    // cells selected.
    QCOMPARE(table->selectedRows(), QList<int>{0});
    QVERIFY(table->isRowSelected(0));
    QVERIFY(!table->isRowSelected(1));
    QVERIFY(table->cellAt(0, 3)->state().selected);
    QVERIFY(!table->cellAt(1, 3)->state().selected);
    QCOMPARE(table->selectedCells().size(), 5);
    // Indexes past the last row or the fifth column give null.
    QVERIFY(table->cellAt(4, 0) == nullptr);
    QVERIFY(table->cellAt(0, 5) == nullptr);

    // An empty table's one blank row is no totals row.
    window.table.SetRowCount(2);
    window.table.SetCell(0, 1, "");
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString());
}

void GridAccessibleTest::staysCurrentAfterChanges()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QAccessibleTableInterface* table = TableOf(*window.grid);
    // A cell interface kept across changes reads the model's current text: SetCell(2, 2) writes
    // model row 2, accessible row 1.
    QAccessibleInterface* cell = table->cellAt(1, 2);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("00:30"));
    window.table.SetCell(2, 2, "07:45");
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("07:45"));

    window.table.SetRowCount(8);
    QCOMPARE(table->rowCount(), 7);
    // Grid row 5 is accessible row 4.
    window.grid->setCurrentRow(5);
    QCOMPARE(table->selectedRows(), QList<int>{4});

    // Shrinking to one row invalidates the cell kept earlier, and the selection falls back to row
    // 0.
    window.table.SetRowCount(2);
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(!cell->isValid());
    QCOMPARE(table->selectedRows(), QList<int>{0});
    QVERIFY(table->cellAt(1, 2) == nullptr);
}

void GridAccessibleTest::selectingARowMovesTheCurrentRowWithoutAClick()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QSignalSpy clicks(window.grid, &StringGrid::clicked);
    QAccessibleTableInterface* table = TableOf(*window.grid);
    // Accessible row 2 becomes grid row 3. Rows out of range are refused and leave the current
    // row, and no clicked signal is sent.
    QVERIFY(table->selectRow(2));
    QCOMPARE(window.grid->currentRow(), 3);
    QVERIFY(!table->selectRow(4));
    QVERIFY(!table->selectRow(-1));
    QCOMPARE(window.grid->currentRow(), 3);
    QCOMPARE(clicks.count(), 0);
}

void GridAccessibleTest::cellsKnowTheirPlaceOnScreen()
{
    GridTestWindow window;
    window.fillIntervals(40);
    QVERIFY(window.showActive());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.grid);
    QAccessibleInterface* cell = accessible->tableInterface()->cellAt(2, 1);
    // cellRect takes column then row and answers in viewport coordinates; the accessible rect is
    // the same rect in global coordinates.
    const QRect local = window.grid->cellRect(1, 3);
    QCOMPARE(cell->rect(), QRect(window.grid->viewport()->mapToGlobal(local.topLeft()), local.size()));
    QCOMPARE(accessible->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QVERIFY(!cell->state().invisible);
    // While the grid has the focus, the first cell of the current row is the focused one.
    QVERIFY(accessible->tableInterface()->cellAt(0, 0)->state().focused);

    // Scrolling row 3 out of view leaves its cell invisible with an empty rect.
    window.grid->setTopRow(20);
    QVERIFY(cell->state().invisible);
    QVERIFY(cell->rect().isEmpty());
    window.other->setFocus();
    QVERIFY(!accessible->tableInterface()->cellAt(0, 0)->state().focused);
}

void GridAccessibleTest::tellsOfCurrentRowRowCountAndTextChanges()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QVERIFY(window.showActive());
    // Drains events from showing before the log starts.
    QCoreApplication::processEvents();
    EventLog log;

    window.grid->setCurrentRow(3);
    const std::vector<SeenEvent> selections = log.of(QAccessible::Selection);
    QCOMPARE(selections.size(), 1U);
    // 15 is the first cell of grid row 3.
    QCOMPARE(selections.front().child, 3 * 5);
    const std::vector<SeenEvent> focus = log.of(QAccessible::Focus);
    QCOMPARE(focus.size(), 1U);
    QCOMPARE(focus.front().child, 3 * 5);

    log.events.clear();
    window.table.SetRowCount(7);
    window.table.SetRowCount(6);
    std::vector<SeenEvent> changes = log.of(QAccessible::TableModelChanged);
    QCOMPARE(changes.size(), 2U);
    // Going from five grid rows to seven inserts accessible rows 4 and 5; going back to six
    // removes 5.
    QCOMPARE(changes[0].modelChange, int(QAccessibleTableModelChangeEvent::RowsInserted));
    QCOMPARE(changes[0].firstRow, 4);
    QCOMPARE(changes[0].lastRow, 5);
    QCOMPARE(changes[1].modelChange, int(QAccessibleTableModelChangeEvent::RowsRemoved));
    QCOMPARE(changes[1].firstRow, 5);
    QCOMPARE(changes[1].lastRow, 5);

    // A burst of writes is told once, when it is over.
    log.events.clear();
    // Writes column 3 of model rows 2 to 4, which are accessible rows 1 to 3.
    for (int row = 2; row <= 4; ++row) {
        window.table.SetCell(3, row, "01:00");
    }
    // Nothing is sent while the writes happen; one DataChanged covering all three rows follows
    // once events are processed.
    QVERIFY(log.of(QAccessible::TableModelChanged).empty());
    QCoreApplication::processEvents();
    changes = log.of(QAccessible::TableModelChanged);
    QCOMPARE(changes.size(), 1U);
    QCOMPARE(changes[0].modelChange, int(QAccessibleTableModelChangeEvent::DataChanged));
    QCOMPARE(changes[0].firstRow, 1);
    QCOMPARE(changes[0].lastRow, 3);
}

// Left and Right move the cell that assistive technology is told has the
// focus through the current row, and nothing else: no click, no repaint of
// another row, the current row stays. A move of the row starts again at its
// first cell.
void GridAccessibleTest::leftAndRightStepTheFocusedCellThroughTheRow()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QVERIFY(window.showActive());
    QCoreApplication::processEvents();
    QSignalSpy clicks(window.grid, &StringGrid::clicked);
    QAccessibleTableInterface* table = TableOf(*window.grid);
    EventLog log;

    const struct {
        Qt::Key key;
        int column;
    } steps[] = {{Qt::Key_Right, 1},
                 {Qt::Key_Right, 2},
                 {Qt::Key_Left, 1},
                 {Qt::Key_Right, 2},
                 {Qt::Key_Right, 3},
                 {Qt::Key_Right, 4},
                 {Qt::Key_Right, 4},
                 {Qt::Key_Left, 3}};
    std::vector<int> told;
    for (const auto& step : steps) {
        QTest::keyClick(window.grid, step.key);
        QCOMPARE(window.grid->readingColumn(), step.column);
        for (int col = 0; col < 5; ++col) {
            QCOMPARE(table->cellAt(0, col)->state().focused, col == step.column);
        }
    }
    for (const SeenEvent& event : log.of(QAccessible::Focus)) {
        told.push_back(event.child);
    }
    // The step that stays at the last cell tells nothing.
    QCOMPARE(told, (std::vector<int>{6, 7, 6, 7, 8, 9, 8}));
    QCOMPARE(window.grid->currentRow(), 1);
    QCOMPARE(clicks.count(), 0);

    // Moving the current row puts the reading column back at 0.
    window.grid->setCurrentRow(2);
    QCOMPARE(window.grid->readingColumn(), 0);
    QVERIFY(table->cellAt(1, 0)->state().focused);
}

// Qt tells of the grid's own focus after the grid's focus-in: the cell is
// told later, so that a screen reader ends on the cell.
void GridAccessibleTest::tellsTheFocusedCellAfterTheGridsOwnFocus()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QVERIFY(window.showActive());
    window.other->setFocus();
    QCoreApplication::processEvents();
    EventLog log;
    window.grid->setFocus(Qt::TabFocusReason);
    // The cell's Focus event is not sent inside setFocus. It comes once events are processed, for
    // child 5, the first cell of grid row 1.
    QVERIFY(log.of(QAccessible::Focus).empty());
    QCoreApplication::processEvents();
    const std::vector<SeenEvent> focus = log.of(QAccessible::Focus);
    QCOMPARE(focus.size(), 1U);
    QCOMPARE(focus.front().child, 1 * 5);
}

// A keyboard move that picks a row sends the focus elsewhere: the row it
// reached is not told. One that leaves the focus on the grid is.
void GridAccessibleTest::aPickedRowIsNotToldButAStayingOneIs()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QVERIFY(window.showActive());
    QCoreApplication::processEvents();
    // Emulates a handler that sends the focus away for every row but the last, which is RowCount()
    // - 1, grid row 4 after filling three intervals.
    const QMetaObject::Connection pick = connect(window.grid, &StringGrid::clicked, &window, [&window] {
        if (window.grid->currentRow() < window.table.RowCount() - 1) {
            window.other->setFocus();
        }
    });
    EventLog log;
    // Down picks grid row 2, the handler moves the focus to other, and no Focus event is told.
    QTest::keyClick(window.grid, Qt::Key_Down);
    QVERIFY(window.other->hasFocus());
    QVERIFY(log.of(QAccessible::Focus).empty());

    window.grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    log.events.clear();
    QTest::keyClick(window.grid, Qt::Key_End);
    QVERIFY(window.grid->hasFocus());
    const std::vector<SeenEvent> focus = log.of(QAccessible::Focus);
    QCOMPARE(focus.size(), 1U);
    // End reaches grid row 4, the last, so the focus stays and its first cell, child 20, is told.
    QCOMPARE(focus.front().child, 4 * 5);
    disconnect(pick);
}

// The moc include below is needed because GridAccessibleTest declares Q_OBJECT in this source
// file.
QTEST_MAIN(GridAccessibleTest)
#include "GridAccessibleTest.moc"
