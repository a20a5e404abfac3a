#include "GridTestWindow.h"

#include "ui/grid/GridAccessible.h"
#include "ui/platform/AccessibleEvents.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using tarvell::ui::StringGrid;
using tarvell::ui::testing::GridTestWindow;

namespace {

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
    EventLog()
    {
        tarvell::ui::SetAccessibleEventHook(
            [this](QAccessibleEvent& event) { events.push_back(Describe(event)); });
    }
    ~EventLog() { tarvell::ui::SetAccessibleEventHook({}); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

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

QAccessibleTableInterface* TableOf(StringGrid& grid)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&grid);
    return accessible != nullptr ? accessible->tableInterface() : nullptr;
}

} // namespace

class GridAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsATableWithHeadersCellsAndTheCurrentRow();
    void staysCurrentAfterChanges();
    void selectingARowMovesTheCurrentRowWithoutAClick();
    void cellsKnowTheirPlaceOnScreen();
    void tellsOfCurrentRowRowCountAndTextChanges();
};

void GridAccessibleTest::readsAsATableWithHeadersCellsAndTheCurrentRow()
{
    GridTestWindow window;
    window.fillIntervals(3);
    window.grid->setAccessibleName(QStringLiteral("Horas"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.grid);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Horas"));
    QAccessibleTableInterface* table = accessible->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 6);
    const QStringList headers{"Inicio", "Fim", "Diurno", "Noturno", "Total", ""};
    for (int col = 0; col < 6; ++col) {
        QCOMPARE(table->columnDescription(col), headers[col]);
        QAccessibleInterface* cell = table->cellAt(0, col);
        QVERIFY(cell != nullptr);
        const QList<QAccessibleInterface*> header = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(header.size(), 1);
        QCOMPARE(header.front()->role(), QAccessible::ColumnHeader);
        QCOMPARE(header.front()->text(QAccessible::Name), headers[col]);
    }
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            QAccessibleInterface* cell = table->cellAt(row, col);
            QCOMPARE(cell->role(), QAccessible::Cell);
            const std::string& text = window.table.Cell(col, row + 1);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromStdString(text));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), col);
            QCOMPARE(accessible->indexOfChild(cell), (row + 1) * 6 + col);
        }
    }
    QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("Total"));
    QCOMPARE(table->selectedRows(), QList<int>{0});
    QVERIFY(table->isRowSelected(0));
    QVERIFY(!table->isRowSelected(1));
    QVERIFY(table->cellAt(0, 3)->state().selected);
    QVERIFY(!table->cellAt(1, 3)->state().selected);
    QCOMPARE(table->selectedCells().size(), 6);
    QVERIFY(table->cellAt(4, 0) == nullptr);
    QVERIFY(table->cellAt(0, 6) == nullptr);
}

void GridAccessibleTest::staysCurrentAfterChanges()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QAccessibleTableInterface* table = TableOf(*window.grid);
    QAccessibleInterface* cell = table->cellAt(1, 2);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("00:30"));
    window.table.SetCell(2, 2, "07:45");
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("07:45"));

    window.table.SetRowCount(8);
    QCOMPARE(table->rowCount(), 7);
    window.grid->setCurrentRow(5);
    QCOMPARE(table->selectedRows(), QList<int>{4});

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
    const QRect local = window.grid->cellRect(1, 3);
    QCOMPARE(cell->rect(), QRect(window.grid->viewport()->mapToGlobal(local.topLeft()), local.size()));
    QCOMPARE(accessible->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QVERIFY(!cell->state().invisible);
    QVERIFY(accessible->tableInterface()->cellAt(0, 0)->state().focused);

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
    QCoreApplication::processEvents();
    EventLog log;

    window.grid->setCurrentRow(3);
    const std::vector<SeenEvent> selections = log.of(QAccessible::Selection);
    QCOMPARE(selections.size(), 1U);
    QCOMPARE(selections.front().child, 3 * 6);
    const std::vector<SeenEvent> focus = log.of(QAccessible::Focus);
    QCOMPARE(focus.size(), 1U);
    QCOMPARE(focus.front().child, 3 * 6);

    log.events.clear();
    window.table.SetRowCount(7);
    window.table.SetRowCount(6);
    std::vector<SeenEvent> changes = log.of(QAccessible::TableModelChanged);
    QCOMPARE(changes.size(), 2U);
    QCOMPARE(changes[0].modelChange, int(QAccessibleTableModelChangeEvent::RowsInserted));
    QCOMPARE(changes[0].firstRow, 4);
    QCOMPARE(changes[0].lastRow, 5);
    QCOMPARE(changes[1].modelChange, int(QAccessibleTableModelChangeEvent::RowsRemoved));
    QCOMPARE(changes[1].firstRow, 5);
    QCOMPARE(changes[1].lastRow, 5);

    // A burst of writes is told once, when it is over.
    log.events.clear();
    for (int row = 2; row <= 4; ++row) {
        window.table.SetCell(3, row, "01:00");
    }
    QVERIFY(log.of(QAccessible::TableModelChanged).empty());
    QCoreApplication::processEvents();
    changes = log.of(QAccessible::TableModelChanged);
    QCOMPARE(changes.size(), 1U);
    QCOMPARE(changes[0].modelChange, int(QAccessibleTableModelChangeEvent::DataChanged));
    QCOMPARE(changes[0].firstRow, 1);
    QCOMPARE(changes[0].lastRow, 3);
}

QTEST_MAIN(GridAccessibleTest)
#include "GridAccessibleTest.moc"
