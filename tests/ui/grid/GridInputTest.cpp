/*
 * Drives StringGrid inside GridTestWindow with synthetic mouse, key and wheel events and checks
 * where the current row lands, how far the view scrolls, who has the focus, and how many clicked
 * signals fire. The helpers assume the 18-pixel rows and an unscrolled grid, in which row r sits
 * at y 18r of the viewport and row 0 is the header. Data-driven slots feed one test body with many
 * cases, and other slots chain handlers onto clicked to check the order of events, tables that
 * shrink during a wheel turn, and errors thrown by handlers. The tests also cover clamping when
 * the table shrinks, scroll bar visibility, cell rectangles and the grid's fixed settings.
 */
#include "GridTestWindow.h"

#include "ui/platform/MessageBox.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>
#include <vector>

using tarvell::ui::StringGrid;
using tarvell::ui::testing::GridTestWindow;

namespace {

constexpr int kRow = 18;

// Viewport point in the middle of a row, for a grid not scrolled.
QPoint RowPoint(int row, int x = 25)
{
    // Row 3 gives y 63, the middle of the band 54-71; x 25 lies in column 0 unless another x is
    // given.
    return {x, kRow * row + kRow / 2};
}

int FullyShownRows(const StringGrid& grid)
{
    // Whole rows below the header, computed from the live viewport so that the case stays right
    // when a scroll bar takes height; 236 pixels give (236 - 18) / 18 = 12.
    return (grid.viewport()->height() - kRow) / kRow;
}

int LastFullyShownRow(const StringGrid& grid)
{
    // The last row that shows completely, but never past the table's last row.
    return std::min(grid.table().RowCount() - 1, grid.topRow() + FullyShownRows(grid) - 1);
}

void Wheel(StringGrid& grid, int delta)
{
    const QPointF at(25, 40);
    // The angle delta carries the notches (120 per notch, negative toward the user) and the pixel
    // delta stays empty; the point is in viewport coordinates, inside row 1.
    QWheelEvent event(at,
                      grid.viewport()->mapToGlobal(at),
                      QPoint(),
                      QPoint(0, delta),
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
    // sendEvent delivers at once, so the grid has handled the wheel when Wheel returns.
    QApplication::sendEvent(grid.viewport(), &event);
}

// Removes the current interval row the way picking a row does.
void RemoveCurrentRow(tarvell::IntervalTable& table, const StringGrid& grid)
{
    const int row = grid.currentRow();
    // The last table row, the totals row, is never removed; a click on it leaves the table as it
    // is.
    if (row >= table.RowCount() - 1) {
        return;
    }
    // Each later row moves up by one before the count drops, so the row under the current index is
    // the next interval.
    for (int r = row; r < table.RowCount() - 1; ++r) {
        table.CopyRow(r + 1, r);
    }
    table.SetRowCount(table.RowCount() - 1);
}

enum class Target { Same, Plus1, Minus1, RowOne, LastRow, PlusPage, MinusPage, TopRow, LastShownRow };

} // namespace

// QTest::addColumn needs Target known to the meta-type system.
Q_DECLARE_METATYPE(Target)

class GridInputTest : public QObject {
    Q_OBJECT

private slots:
    void pressAndRelease_data();
    void pressAndRelease();
    void releaseWithoutOwnPressIsNoClick();
    void currentRowFollowsThePointerWhileHeld();
    void holdingBelowTheRowsScrollsDown();
    void holdingAboveTheRowsScrollsUp();
    void doubleClickPicksOneRow();
    void keys_data();
    void keys();
    void tabEscapeAndEnterBelongToTheWindow();
    void wheel_data();
    void wheel();
    void clickComesAfterTheCurrentRowIsSet();
    void wheelStaysSafeWhenEachClickRemovesARow();
    void wheelStopsOnceAClickTakesTheFocusAway();
    void fewerRowsClampTheCurrentRowWithoutAClick();
    void setCurrentRowClampsScrollsAndGivesNoClick();
    void scrollBarsShowOnlyWhileNeeded();
    void cellRectPlacesHeaderAndScrolledRows();
    void gridSettings();
    void anErrorInAClickHandlerIsReportedAndTheGridGoesOn();
};

void GridInputTest::pressAndRelease_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("currentRow");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Five intervals give rows 1 to 5 and the totals row 6, each 18 pixels from y 18, across
    // columns that end at x 370. A header press, x 371, row 7 below the totals, or a right or
    // middle button gives no click and keeps row 1; Shift does not stop a click.
    QTest::newRow("interval row") << RowPoint(3) << Qt::LeftButton << none << 1 << 3;
    QTest::newRow("totals row") << RowPoint(6, 300) << Qt::LeftButton << none << 1 << 6;
    QTest::newRow("last column") << RowPoint(2, 365) << Qt::LeftButton << none << 1 << 2;
    QTest::newRow("header row") << RowPoint(0) << Qt::LeftButton << none << 0 << 1;
    QTest::newRow("beside the cells") << RowPoint(2, 371) << Qt::LeftButton << none << 0 << 1;
    QTest::newRow("below the rows") << RowPoint(7) << Qt::LeftButton << none << 0 << 1;
    QTest::newRow("right button") << RowPoint(3) << Qt::RightButton << none << 0 << 1;
    QTest::newRow("middle button") << RowPoint(3) << Qt::MiddleButton << none << 0 << 1;
    QTest::newRow("shift makes no difference")
        << RowPoint(3) << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << 3;
}

// Five intervals: rows 1..5 and the totals row 6, all in view.
void GridInputTest::pressAndRelease()
{
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    QFETCH(int, currentRow);
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    // The focus goes elsewhere first, so the checks below show that even a press that picks
    // nothing takes the focus.
    window.other->setFocus();
    QSignalSpy spy(window.grid, &StringGrid::clicked);

    // The press alone must make the grid the active control, before any release.
    QTest::mousePress(window.windowHandle(), button, modifiers, window.inWindow(at));
    QVERIFY(window.grid->isActiveControl());
    QTest::mouseRelease(window.windowHandle(), button, modifiers, window.inWindow(at));

    QCOMPARE(spy.count(), clicks);
    QCOMPARE(window.grid->currentRow(), currentRow);
    QVERIFY(window.grid->isActiveControl());
}

void GridInputTest::releaseWithoutOwnPressIsNoClick()
{
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, window.inWindow(RowPoint(3)));
    QCOMPARE(spy.count(), 0);
    // A press on the header selects nothing, wherever the button comes up.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, window.inWindow(RowPoint(0)));
    // Moving onto a row while held does not pick it when the press began on the header, and
    // neither does the release.
    QTest::mouseMove(window.windowHandle(), window.inWindow(RowPoint(3)));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, window.inWindow(RowPoint(3)));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(window.grid->currentRow(), 1);
}

void GridInputTest::currentRowFollowsThePointerWhileHeld()
{
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    QWindow* handle = window.windowHandle();

    QTest::mousePress(handle, Qt::LeftButton, {}, window.inWindow(RowPoint(1)));
    QTest::mouseMove(handle, window.inWindow(RowPoint(5)));
    QCOMPARE(window.grid->currentRow(), 5);
    // Above the rows the current row is the top row, and beside the columns at x 371 the row is
    // still taken from y alone.
    QTest::mouseMove(handle, window.inWindow(RowPoint(0)));
    QCOMPARE(window.grid->currentRow(), 1);
    QTest::mouseMove(handle, window.inWindow(RowPoint(3, 371)));
    QCOMPARE(window.grid->currentRow(), 3);
    // Y 189 is below the totals row, so the current row stops at the last row, 6.
    QTest::mouseMove(handle, window.inWindow(RowPoint(10)));
    QCOMPARE(window.grid->currentRow(), 6);
    QCOMPARE(spy.count(), 0);
    // The click comes only on release and picks the row under the release point, not the row where
    // the press began.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, window.inWindow(RowPoint(2)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(window.grid->currentRow(), 2);
}

void GridInputTest::holdingBelowTheRowsScrollsDown()
{
    GridTestWindow window;
    window.fillIntervals(40);
    QVERIFY(window.showActive());
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    QWindow* handle = window.windowHandle();
    // Thirty pixels below the viewport, where holding the button makes the grid scroll down row by
    // row.
    const QPoint below = window.inWindow(QPoint(25, window.grid->viewport()->height() + 30));

    QTest::mousePress(handle, Qt::LeftButton, {}, window.inWindow(RowPoint(2)));
    QTest::mouseMove(handle, below);
    // The scrolling is timed, so the check polls until the top row has moved by at least three.
    QTRY_VERIFY(window.grid->topRow() >= 4);
    // While scrolling, the current row follows the bottom edge as the last fully shown row.
    QCOMPARE(window.grid->currentRow(), LastFullyShownRow(*window.grid));
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, below);
    QCOMPARE(spy.count(), 1);
    const int top = window.grid->topRow();
    QCOMPARE(window.grid->currentRow(), LastFullyShownRow(*window.grid));
    // Four timer periods after the release the top row has not moved, so the release stops the
    // scrolling.
    QTest::qWait(4 * StringGrid::kAutoScrollMs);
    QCOMPARE(window.grid->topRow(), top);
}

void GridInputTest::holdingAboveTheRowsScrollsUp()
{
    GridTestWindow window;
    window.fillIntervals(40);
    QVERIFY(window.showActive());
    // With the top at 20, RowPoint(3) hits the third screen row, row 22.
    window.grid->setTopRow(20);
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    QWindow* handle = window.windowHandle();

    QTest::mousePress(handle, Qt::LeftButton, {}, window.inWindow(RowPoint(3)));
    QCOMPARE(window.grid->currentRow(), 22);
    // Twenty pixels above the viewport the grid scrolls up, and the current row keeps to the top
    // row.
    QTest::mouseMove(handle, window.inWindow(QPoint(25, -20)));
    QTRY_VERIFY(window.grid->topRow() <= 17);
    QCOMPARE(window.grid->currentRow(), window.grid->topRow());
    QTest::mouseRelease(handle, Qt::LeftButton, {}, window.inWindow(QPoint(25, -20)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(window.grid->currentRow(), window.grid->topRow());
}

void GridInputTest::doubleClickPicksOneRow()
{
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    window.other->setFocus();
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    // The double click yields one clicked signal in all, not one for each press.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, window.inWindow(RowPoint(3)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(window.grid->currentRow(), 3);
    QVERIFY(window.grid->isActiveControl());
}

void GridInputTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startTop");
    QTest::addColumn<Target>("target");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The top row clamps to its largest value, so the totals row 41 is in view.
    const int end = 1000; // scrolled as far as it goes
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 3 << 1 << Target::Plus1;
    // At the ends, Down on the totals row, Up, Home and PgUp on row 1, and End and PgDn on the
    // last row, move nothing and give no click.
    QTest::newRow("Down on the totals row") << int(Qt::Key_Down) << none << 41 << end << Target::Same;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 3 << 1 << Target::Minus1;
    QTest::newRow("Up on row 1") << int(Qt::Key_Up) << none << 1 << 1 << Target::Same;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3 << 1
                                << Target::Plus1;
    QTest::newRow("keypad Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 3 << 1
                                 << Target::Plus1;
    // Ctrl and Alt with an arrow are not moves, while Shift and the keypad flag leave the arrow as
    // it is.
    QTest::newRow("Ctrl+Down is not a move") << int(Qt::Key_Down) << ctrl << 3 << 1 << Target::Same;
    QTest::newRow("Alt+Down is not a move")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier) << 3 << 1 << Target::Same;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 20 << 15 << Target::RowOne;
    QTest::newRow("Home on row 1") << int(Qt::Key_Home) << none << 1 << 1 << Target::Same;
    QTest::newRow("End") << int(Qt::Key_End) << none << 3 << 1 << Target::LastRow;
    QTest::newRow("End on the last row") << int(Qt::Key_End) << none << 41 << end << Target::Same;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << 20 << 15 << Target::RowOne;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << 3 << 1 << Target::LastRow;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << none << 2 << 1 << Target::PlusPage;
    QTest::newRow("PgDn on the last row") << int(Qt::Key_PageDown) << none << 41 << end << Target::Same;
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << none << 30 << 25 << Target::MinusPage;
    QTest::newRow("PgUp on row 1") << int(Qt::Key_PageUp) << none << 1 << 1 << Target::Same;
    // With the top at 25, Ctrl+PgUp goes to the top row and Ctrl+PgDn to the last whole row in
    // view, top + page - 1.
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << 30 << 25 << Target::TopRow;
    QTest::newRow("Ctrl+PgUp on the top row") << int(Qt::Key_PageUp) << ctrl << 25 << 25 << Target::Same;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << 26 << 25 << Target::LastShownRow;
}

// Forty intervals: rows 1..40 and the totals row 41, more than the view shows.
void GridInputTest::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, startRow);
    QFETCH(int, startTop);
    QFETCH(Target, target);
    GridTestWindow window;
    window.fillIntervals(40);
    QVERIFY(window.showActive());
    StringGrid& grid = *window.grid;
    grid.setCurrentRow(startRow);
    grid.setTopRow(startTop);
    QCOMPARE(grid.currentRow(), startRow);
    QVERIFY(grid.currentRow() >= grid.topRow() && grid.currentRow() <= LastFullyShownRow(grid));
    // The page is read from the viewport after showing, because with 42 rows both scroll bars take
    // space from the view.
    const int page = FullyShownRows(grid);
    const int top = grid.topRow();
    QSignalSpy spy(&grid, &StringGrid::clicked);

    // The key goes straight to the grid, which has the focus after showActive.
    QTest::keyClick(&grid, Qt::Key(key), modifiers);

    const int expected = [&] {
        switch (target) {
        case Target::Same:
            return startRow;
        case Target::Plus1:
            return startRow + 1;
        case Target::Minus1:
            return startRow - 1;
        case Target::RowOne:
            return 1;
        case Target::LastRow:
            return 41;
        case Target::PlusPage:
            return startRow + page;
        case Target::MinusPage:
            return startRow - page;
        case Target::TopRow:
            return top;
        case Target::LastShownRow:
            return top + page - 1;
        }
        // Every Target value returns above; -1 only keeps the lambda's return defined.
        return -1;
    }();
    QCOMPARE(grid.currentRow(), expected);
    // Each key that moves the row gives exactly one click, and a key that does not move it gives
    // none.
    QCOMPARE(spy.count(), target == Target::Same ? 0 : 1);
    QVERIFY(grid.currentRow() >= grid.topRow() && grid.currentRow() <= LastFullyShownRow(grid));
    if (target == Target::PlusPage || target == Target::MinusPage) {
        // The row keeps its place on screen.
        QCOMPARE(grid.currentRow() - grid.topRow(), startRow - top);
    }
}

void GridInputTest::tabEscapeAndEnterBelongToTheWindow()
{
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    QSignalSpy spy(window.grid, &StringGrid::clicked);

    // Escape goes to the window, which counts it, and Return leaves the grid active and gives no
    // click.
    QTest::keyClick(window.grid, Qt::Key_Escape);
    QCOMPARE(window.escapes, 1);
    QTest::keyClick(window.grid, Qt::Key_Return);
    QVERIFY(window.grid->isActiveControl());

    // Tab and Shift+Tab both take the focus from the grid to the other control.
    QTest::keyClick(window.grid, Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), window.other);
    window.grid->setFocus();
    QTest::keyClick(window.grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(window.focusWidget(), window.other);
    QCOMPARE(spy.count(), 0);
}

void GridInputTest::wheel_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("clicks");
    // Each full notch of 120 moves the row by one and gives one click, away from the user moving
    // up. Halves add up across events, a lone half moves nothing, and a turn of three notches from
    // row 40 stops at the totals row 41 after one move.
    QTest::newRow("a notch toward the user moves down") << true << QList<int>{-120} << 3 << 4 << 1;
    QTest::newRow("a notch away moves up") << true << QList<int>{120} << 3 << 2 << 1;
    QTest::newRow("away on row 1 does nothing") << true << QList<int>{120} << 1 << 1 << 0;
    QTest::newRow("toward on the totals row does nothing") << true << QList<int>{-120} << 41 << 41 << 0;
    QTest::newRow("two notches in one turn") << true << QList<int>{-240} << 3 << 5 << 2;
    QTest::newRow("half notches add up") << true << QList<int>{-60, -60} << 3 << 4 << 1;
    QTest::newRow("a half notch is no move") << true << QList<int>{-60} << 3 << 3 << 0;
    QTest::newRow("three notches stop at the last row") << true << QList<int>{-360} << 40 << 41 << 1;
    // Without the focus the row stays and the grid does not take the focus; the view scrolls
    // instead.
    QTest::newRow("without the focus the row stays") << false << QList<int>{-120} << 3 << 3 << 0;
}

void GridInputTest::wheel()
{
    QFETCH(bool, focused);
    QFETCH(QList<int>, deltas);
    QFETCH(int, startRow);
    QFETCH(int, endRow);
    QFETCH(int, clicks);
    GridTestWindow window;
    window.fillIntervals(40);
    QVERIFY(window.showActive());
    window.grid->setCurrentRow(startRow);
    if (!focused) {
        window.other->setFocus();
    }
    const int top = window.grid->topRow();
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    for (const int delta : deltas) {
        Wheel(*window.grid, delta);
    }
    QCOMPARE(window.grid->currentRow(), endRow);
    QCOMPARE(spy.count(), clicks);
    if (!focused) {
        // An unfocused grid scrolls by the application's lines per notch, here for one notch.
        QCOMPARE(window.grid->topRow(), top + QApplication::wheelScrollLines());
        QVERIFY(!window.grid->isActiveControl());
    }
}

void GridInputTest::clickComesAfterTheCurrentRowIsSet()
{
    GridTestWindow window;
    window.fillIntervals(8);
    QVERIFY(window.showActive());
    std::vector<int> rowsAtClick;
    QObject::connect(
        window.grid, &StringGrid::clicked, [&] { rowsAtClick.push_back(window.grid->currentRow()); });
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, window.inWindow(RowPoint(4)));
    QTest::keyClick(window.grid, Qt::Key_Down);
    Wheel(*window.grid, -120);
    QTest::keyClick(window.grid, Qt::Key_End);
    // Each handler sees the new current row: a click on row 4, Down to 5, the wheel to 6, and End
    // to the totals row 9 of eight intervals.
    QCOMPARE(rowsAtClick, (std::vector<int>{4, 5, 6, 9}));
}

void GridInputTest::wheelStaysSafeWhenEachClickRemovesARow()
{
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    window.grid->setCurrentRow(3);
    QObject::connect(
        window.grid, &StringGrid::clicked, [&] { RemoveCurrentRow(window.table, *window.grid); });
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    Wheel(*window.grid, -3 * 120);
    // Each move lands on a row, which goes; the next move starts from what is left.
    QCOMPARE(spy.count(), 2);
    // Starting at row 3 of seven rows: the first notch reaches row 4, which is removed, leaving
    // six rows with the totals row now at 5. The second notch reaches row 5, which as the totals
    // row stays, and the third notch has no row left to move to. That gives two clicks, six rows
    // and row 5.
    QCOMPARE(window.table.RowCount(), 6);
    QCOMPARE(window.grid->currentRow(), 5);
}

void GridInputTest::wheelStopsOnceAClickTakesTheFocusAway()
{
    GridTestWindow window;
    window.fillIntervals(8);
    QVERIFY(window.showActive());
    window.grid->setCurrentRow(2);
    QObject::connect(
        window.grid, &StringGrid::clicked, [&] { window.other->setFocus(Qt::OtherFocusReason); });
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    // Three notches and a third of one in a single event.
    Wheel(*window.grid, -3 * 120 - 40);
    // Only the first notch moves to row 3; its click takes the focus away, so the other notches
    // and the 40 left over are dropped.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(window.grid->currentRow(), 3);

    // The focus back on the grid: nothing of that turn is left over.
    window.grid->setFocus(Qt::OtherFocusReason);
    // If anything had been kept, -100 would complete a notch; it does not, but it is kept, so the
    // next -20 completes one and moves to row 4.
    Wheel(*window.grid, -100);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(window.grid->currentRow(), 3);
    Wheel(*window.grid, -20);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(window.grid->currentRow(), 4);
}

void GridInputTest::fewerRowsClampTheCurrentRowWithoutAClick()
{
    GridTestWindow window;
    window.fillIntervals(5);
    // Row 6 is the totals row of five intervals; the window is never shown here.
    window.grid->setCurrentRow(6);
    QSignalSpy clicks(window.grid, &StringGrid::clicked);
    QSignalSpy moves(window.grid, &StringGrid::currentRowChanged);
    // When the table shrinks, the current row drops to the new last row: with 3 rows that is 2,
    // and with 2 rows it is 1.
    window.table.SetRowCount(3);
    QCOMPARE(window.grid->currentRow(), 2);
    window.table.SetRowCount(2);
    QCOMPARE(window.grid->currentRow(), 1);
    // Growing the table leaves the current row in place.
    window.table.SetRowCount(9);
    QCOMPARE(window.grid->currentRow(), 1);
    QCOMPARE(clicks.count(), 0);
    // Only the two clamps change the row, each with one currentRowChanged and no click.
    QCOMPARE(moves.count(), 2);
}

void GridInputTest::setCurrentRowClampsScrollsAndGivesNoClick()
{
    GridTestWindow window;
    window.fillIntervals(40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(window.grid, &StringGrid::clicked);
    // Row 0 is the header and cannot be current, so the row clamps to 1; 500 clamps to the totals
    // row 41.
    window.grid->setCurrentRow(0);
    QCOMPARE(window.grid->currentRow(), 1);
    window.grid->setCurrentRow(500);
    QCOMPARE(window.grid->currentRow(), 41);
    // Setting the row scrolls it fully into view.
    QCOMPARE(LastFullyShownRow(*window.grid), 41);
    window.grid->setCurrentRow(7);
    // Row 7 lies above the scrolled top, so it becomes the top row.
    QCOMPARE(window.grid->topRow(), 7);
    QCOMPARE(spy.count(), 0);
}

void GridInputTest::scrollBarsShowOnlyWhileNeeded()
{
    GridTestWindow window;
    window.fillIntervals(5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StringGrid& grid = *window.grid;
    QVERIFY(!grid.verticalScrollBar()->isVisible());
    QVERIFY(!grid.horizontalScrollBar()->isVisible());

    window.fillIntervals(40);
    QCoreApplication::processEvents();
    QVERIFY(grid.verticalScrollBar()->isVisible());
    // The vertical bar takes width from 373 px, so the 370 px of columns no longer fit.
    QVERIFY(grid.horizontalScrollBar()->isVisible());
    // The bar's maximum is one below the largest top row, 42 - FullyShownRows, so bar values count
    // from top row 1.
    QCOMPARE(grid.verticalScrollBar()->maximum(), 41 - FullyShownRows(grid));
    grid.setTopRow(1000);
    // A top past the end clamps to the largest top, where the totals row 41 ends inside the
    // viewport.
    QCOMPARE(grid.topRow(), 42 - FullyShownRows(grid));
    QVERIFY(grid.cellRect(0, 41).bottom() < grid.viewport()->height());

    // At 420 pixels wide the 370 pixels of columns fit even beside the vertical bar.
    grid.resize(420, 240);
    QCoreApplication::processEvents();
    QVERIFY(!grid.horizontalScrollBar()->isVisible());

    // Shrinking to three rows removes the vertical bar and brings the top back to 1.
    window.table.SetRowCount(3);
    QCoreApplication::processEvents();
    QVERIFY(!grid.verticalScrollBar()->isVisible());
    QCOMPARE(grid.topRow(), 1);
}

void GridInputTest::cellRectPlacesHeaderAndScrolledRows()
{
    GridTestWindow window;
    window.fillIntervals(40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StringGrid& grid = *window.grid;
    // Header cells sit at y 0 with x from the column widths, and row r at y 18r while unscrolled,
    // so row 3 starts at 54.
    QCOMPARE(grid.cellRect(0, 0), QRect(0, 0, 50, 18));
    QCOMPARE(grid.cellRect(2, 0), QRect(100, 0, 80, 18));
    QCOMPARE(grid.cellRect(5, 1), QRect(350, 18, 20, 18));
    QCOMPARE(grid.cellRect(1, 3), QRect(50, 54, 50, 18));
    // Scrolled to row 10, the header stays at y 0 and row 10 takes y 18.
    grid.setTopRow(10);
    QCOMPARE(grid.cellRect(0, 0), QRect(0, 0, 50, 18));
    QCOMPARE(grid.cellRect(0, 10), QRect(0, 18, 50, 18));
    // Rows above the top, rows below the view, and columns or rows out of range, including row 42
    // past RowCount, give an empty rectangle.
    QVERIFY(grid.cellRect(0, 9).isEmpty());
    QVERIFY(grid.cellRect(0, 1).isEmpty());
    QVERIFY(grid.cellRect(0, 40).isEmpty());
    QVERIFY(grid.cellRect(6, 10).isEmpty());
    QVERIFY(grid.cellRect(-1, 10).isEmpty());
    QVERIFY(grid.cellRect(0, -1).isEmpty());
    QVERIFY(grid.cellRect(0, 42).isEmpty());
}

void GridInputTest::gridSettings()
{
    QWidget parent;
    // The parent's right-to-left direction must not reach the grid, which stays left-to-right.
    parent.setLayoutDirection(Qt::RightToLeft);
    tarvell::IntervalTable table;
    StringGrid grid(table, &parent);
    // Before setColWidth a column has the default width.
    QCOMPARE(grid.colWidth(0), StringGrid::kDefaultColWidth);
    for (int col = 0; col < 6; ++col) {
        grid.setColWidth(col, tarvell::ui::testing::kColumnWidths[static_cast<std::size_t>(col)]);
    }
    grid.resize(377, 240);
    QCOMPARE(grid.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(grid.frameWidth(), 2);
    QCOMPARE(grid.frameShadow(), QFrame::Sunken);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The 2-pixel sunken frame leaves a 373 x 236 viewport inside the 377 x 240 grid.
    QCOMPARE(grid.viewport()->geometry(), QRect(2, 2, 373, 236));
    // The pointer's shape comes just after the first paint.
    QTRY_COMPARE(grid.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(grid.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(grid.rowHeight(), 18);
    QCOMPARE(grid.currentRow(), 1);
    QCOMPARE(grid.topRow(), 1);
    // A new table starts with two rows, and both the current row and the top row are 1.
    QCOMPARE(grid.table().RowCount(), 2);
    QCOMPARE(grid.colWidth(3), 90);
    // Column 6 does not exist, and neither a negative column nor a negative width is taken; each
    // throws out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.colWidth(6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setColWidth(-1, 10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setColWidth(0, -1));
}

void GridInputTest::anErrorInAClickHandlerIsReportedAndTheGridGoesOn()
{
    std::vector<QString> boxes;
    // The hook gathers the text of each box instead of showing it; it captures boxes by reference,
    // so it is cleared before the test ends.
    tarvell::ui::SetMessageBoxHook(
        [&boxes](const tarvell::ui::MessageBoxRequest& box) { boxes.push_back(box.text); });
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    // Every clicked handler throws, for keys, mouse clicks and the wheel alike.
    QObject::connect(window.grid, &StringGrid::clicked, [] { throw std::runtime_error("pick failed"); });
    QTest::keyClick(window.grid, Qt::Key_Down);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, window.inWindow(RowPoint(4)));
    Wheel(*window.grid, -120);
    tarvell::ui::SetMessageBoxHook({});
    // The three moves each report the error once, with a full stop added to the text.
    QCOMPARE(boxes, (std::vector<QString>(3, QStringLiteral("pick failed."))));
    // The moves stand despite the errors: Down to 2, the click to 4, and the wheel to 5.
    QCOMPARE(window.grid->currentRow(), 5);
}

// QTEST_MAIN provides main with a QApplication, and the moc include builds the slots declared in
// this file.
QTEST_MAIN(GridInputTest)
#include "GridInputTest.moc"
