/*
 * Checks how StringGrid paints its viewport in two ways. Screenshots are compared pixel by pixel
 * with cells drawn independently by ExpectedCell, and PaintRecorder records which cells the grid
 * asks its draw-cell handler to paint, in what order and with what state. Each test builds a
 * GridTestWindow, fills its IntervalTable, shows it and waits for exposure before grabbing or
 * recording. Settle drains deferred resizes and repaints, so recordings start from a quiet grid.
 * The expected layout has a sky-blue header in row 0, rows 18 px high, data from row 1, and a bold
 * totals row last.
 */
#include "GridTestWindow.h"

#include "ui/platform/MessageBox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <stdexcept>
#include <tuple>
#include <vector>

using tarvell::ui::GridDrawState;
using tarvell::ui::StringGrid;
using tarvell::ui::testing::GridTestWindow;

namespace {

// Screenshots must match these colours exactly: header fill, cell fill, and text or line colour.
const QColor kSkyBlue(166, 202, 240);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// Distinct from every cell colour, so the uncovered area cannot pass by chance.
const QColor kBase(20, 130, 70);

// Grabs only the viewport, where cells are drawn, and converts it to RGB32 so it compares pixel
// for pixel with images ExpectedCell builds in the same format.
QImage Shot(StringGrid& grid)
{
    return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Uses the grid's own font with a regular or bold weight, so the reference text gets the same
// metrics the grid uses.
QFont CellFont(const StringGrid& grid, bool bold)
{
    QFont font = grid.font();
    font.setBold(bold);
    return font;
}

// The cell as it should look, drawn here on its own: its colour, then the text
// with its advance ending 2 px before the right edge and its top 2 px down.
QImage ExpectedCell(QSize size, const QColor& background, const QFont& font, const QString& text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(kBlack);
    const QFontMetrics metrics(font);
    // drawText positions by baseline, so adding the ascent puts the top of the text 2 px down.
    // With text wider than the cell, x goes negative and the image clips the left part.
    painter.drawText(size.width() - 2 - metrics.horizontalAdvance(text), 2 + metrics.ascent(), text);
    return image;
}

// Crops the shot to the grid's cell rectangle; both use viewport coordinates.
QImage CellImage(const QImage& shot, const StringGrid& grid, int col, int row)
{
    return shot.copy(grid.cellRect(col, row));
}

// Counts pixels that differ from the background. A count of 0 means a blank cell, and with the
// same text a larger count shows a heavier face.
int InkPixels(const QImage& image, const QColor& background)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += image.pixelColor(x, y) != background ? 1 : 0;
        }
    }
    return ink;
}

// True when every pixel in column x has the colour; used to check the right-hand gap and the
// left-hand cut.
bool ColumnIsPlain(const QImage& image, int x, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) != colour) {
            return false;
        }
    }
    return true;
}

// Lets queued work run out: showing or hiding a scroll bar resizes the view
// one turn of the event loop later, and that repaints another turn later.
void Settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
    }
}

// One draw request as the grid made it: the cell, its rectangle in the viewport and the state
// flags passed with it.
struct PaintedCell {
    int col;
    int row;
    QRect rect;
    GridDrawState state;
};

// Records what the grid asks to paint instead of painting it.
class PaintRecorder {
public:
    // Replaces the grid's drawing with a handler that only appends requests, so nothing is drawn
    // while the recorder is installed. The handler captures this, so the recorder must stay in
    // place while the grid can paint.
    explicit PaintRecorder(StringGrid& grid)
    {
        grid.setDrawCellHandler(
            [this](StringGrid&, int col, int row, const QRect& rect, GridDrawState state, QPainter&) {
                cells.push_back({col, row, rect, state});
            });
        // Setting the handler repaints everything; start from a quiet grid.
        Settle();
        cells.clear();
    }
    // Gives the (col, row) pairs in paint order, for comparing whole against an expected list.
    std::vector<std::tuple<int, int>> order() const
    {
        std::vector<std::tuple<int, int>> out;
        for (const PaintedCell& cell : cells) {
            out.emplace_back(cell.col, cell.row);
        }
        return out;
    }
    bool painted(int col, int row) const
    {
        for (const PaintedCell& cell : cells) {
            if (cell.col == col && cell.row == row) {
                return true;
            }
        }
        return false;
    }
    std::vector<PaintedCell> cells;
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data adds rows that the same-named
// test reads with QFETCH, and that test runs once per row.
class GridPaintTest : public QObject {
    Q_OBJECT

private slots:
    void headerIsSkyBlueWithRegularRightAlignedTexts();
    void blackLinesFrameTheIntervalRows_data();
    void blackLinesFrameTheIntervalRows();
    void textsEndTwoPixelsLeftOfTheRightEdge_data();
    void textsEndTwoPixelsLeftOfTheRightEdge();
    void onlyTheTotalsRowIsBold();
    void wideTextIsCutOnTheLeft();
    void areaNoCellCoversShowsTheWindowColour_data();
    void areaNoCellCoversShowsTheWindowColour();
    void withoutAHandlerNothingIsDrawnInTheCells();
    void focusMarkInvertsDotsOnTheCurrentCellOnly_data();
    void focusMarkInvertsDotsOnTheCurrentCellOnly();
    void atDoubleDensityLinesAndDotsScaleWithTheScreen();
    void paintsHeaderThenRowsTopDownLeftToRight();
    void paintsOnlyTheCellsThatMeetTheDamage();
    void repaintsTheCurrentRowWhenFocusOrCurrentRowChange();
    void cellChangesOutOfViewPaintNothing();
    void rowChangesRepaintOnlyWhatTheViewShows();
    void repaintNowPaintsAtOnce();
    void aFailingCellPaintIsReportedOnceAfterThePaint();
};

void GridPaintTest::headerIsSkyBlueWithRegularRightAlignedTexts()
{
    GridTestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = Shot(*window.grid);
    const QFont regular = CellFont(*window.grid, false);
    // Header texts in column order; each is expected right-aligned in the regular face, not bold.
    const std::array<const char*, 5> headers{"Inicio", "Fim", "Diurno", "Noturno", "Total"};
    for (int col = 0; col < 5; ++col) {
        const QRect rect = window.grid->cellRect(col, 0);
        QCOMPARE(
            CellImage(shot, *window.grid, col, 0),
            ExpectedCell(
                rect.size(), kSkyBlue, regular, QString::fromLatin1(headers[static_cast<std::size_t>(col)])));
    }
    // Column 5 has no header text, so its header cell must be plain sky blue.
    QCOMPARE(InkPixels(CellImage(shot, *window.grid, 5, 0), kSkyBlue), 0);
}

void GridPaintTest::blackLinesFrameTheIntervalRows_data()
{
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("line");
    // Lines sit on the top pixel row of the first interval row and of the totals row; rows between
    // them have none. With 40 intervals the totals row is 41, and a top row of 1000 must still
    // leave row 41 in view.
    QTest::newRow("at start the blank row 1 has the line") << 0 << 1 << 1 << true;
    QTest::newRow("first interval row has the line") << 3 << 1 << 1 << true;
    QTest::newRow("second interval row has none") << 3 << 1 << 2 << false;
    QTest::newRow("last interval row has none") << 3 << 1 << 3 << false;
    QTest::newRow("totals row has the line") << 3 << 1 << 4 << true;
    QTest::newRow("scrolled: no line under the header") << 40 << 6 << 6 << false;
    QTest::newRow("scrolled to the end: totals line shows") << 40 << 1000 << 41 << true;
}

void GridPaintTest::blackLinesFrameTheIntervalRows()
{
    QFETCH(int, intervals);
    QFETCH(int, topRow);
    QFETCH(int, row);
    QFETCH(bool, line);
    GridTestWindow window;
    window.fillIntervals(intervals);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grid->setTopRow(topRow);
    const QImage shot = Shot(*window.grid);
    const QRect first = window.grid->cellRect(0, row);
    QVERIFY(!first.isEmpty());
    // Only the cell area is checked, and the shot may be narrower than the cells.
    const int cellsRight = std::min(370, shot.width());
    for (int x = 0; x < cellsRight; ++x) {
        QCOMPARE(shot.pixelColor(x, first.top()), line ? kBlack : kWhite);
        // A line is one logical pixel thick, so the pixel row below it is cell fill.
        QCOMPARE(shot.pixelColor(x, first.top() + 1), kWhite);
    }
    // The header's bottom pixel row is never a line.
    for (int x = 0; x < cellsRight; ++x) {
        QCOMPARE(shot.pixelColor(x, 17), kSkyBlue);
    }
}

void GridPaintTest::textsEndTwoPixelsLeftOfTheRightEdge_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    // Covers every column, a longer total and a centesimal value in column 4, plus the narrow
    // column 5.
    QTest::newRow("start column") << 0 << QStringLiteral("07:15");
    QTest::newRow("end column") << 1 << QStringLiteral("23:30");
    QTest::newRow("day column") << 2 << QStringLiteral("02:00");
    QTest::newRow("night column") << 3 << QStringLiteral("01:43");
    QTest::newRow("total column") << 4 << QStringLiteral("103:43");
    QTest::newRow("centesimal text") << 4 << QStringLiteral("3.72");
    QTest::newRow("narrow last column") << 5 << QStringLiteral("10");
}

void GridPaintTest::textsEndTwoPixelsLeftOfTheRightEdge()
{
    QFETCH(int, col);
    QFETCH(QString, text);
    GridTestWindow window;
    window.fillIntervals(3);
    // With 3 intervals row 2 is a plain interval row: no line and no bold face.
    window.table.SetCell(col, 2, text.toStdString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage cell = CellImage(Shot(*window.grid), *window.grid, col, 2);
    // The whole cell must equal the reference. The checks below then pin down the 2 px gap and
    // prove the match is not between two blank images.
    QCOMPARE(cell, ExpectedCell(cell.size(), kWhite, CellFont(*window.grid, false), text));
    QVERIFY(ColumnIsPlain(cell, cell.width() - 1, kWhite));
    QVERIFY(ColumnIsPlain(cell, cell.width() - 2, kWhite));
    // Digits carry ink close to their advance: the text does reach the gap.
    bool inkNearTheGap = false;
    for (int x = cell.width() - 5; x <= cell.width() - 3; ++x) {
        inkNearTheGap = inkNearTheGap || !ColumnIsPlain(cell, x, kWhite);
    }
    QVERIFY(inkNearTheGap);
    // The left column stays blank, so these short texts are not cut.
    QVERIFY(ColumnIsPlain(cell, 0, kWhite));
}

void GridPaintTest::onlyTheTotalsRowIsBold()
{
    GridTestWindow window;
    window.fillIntervals(2);
    window.table.SetCell(2, 1, "12:34");
    window.table.SetCell(2, 3, "12:34");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = Shot(*window.grid);
    // Row 1 (first interval) and row 3 (totals with 2 intervals) both carry a line on their top
    // pixel row. The comparison therefore starts at y 1 and covers the 17 rows below, 80 px wide.
    const QImage interval = CellImage(shot, *window.grid, 2, 1).copy(0, 1, 80, 17);
    const QImage totals = CellImage(shot, *window.grid, 2, 3).copy(0, 1, 80, 17);
    const QSize size(80, 18);
    QCOMPARE(interval, ExpectedCell(size, kWhite, CellFont(*window.grid, false), "12:34").copy(0, 1, 80, 17));
    QCOMPARE(totals, ExpectedCell(size, kWhite, CellFont(*window.grid, true), "12:34").copy(0, 1, 80, 17));
    // The text is the same, so extra ink in the totals cell can only come from the bold face.
    QVERIFY(InkPixels(totals, kWhite) > InkPixels(interval, kWhite));
}

void GridPaintTest::wideTextIsCutOnTheLeft()
{
    GridTestWindow window;
    window.fillIntervals(3);
    // Column 0 of row 2 is emptied, so any overflow from column 1 would show up there.
    window.table.SetCell(0, 2, "");
    const QString wide = QStringLiteral("0123456789012345");
    window.table.SetCell(1, 2, wide.toStdString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Guards the premise: the text must be too wide for the cell, or there would be no cut to
    // check.
    QVERIFY(QFontMetrics(CellFont(*window.grid, false)).horizontalAdvance(wide) > 48);
    const QImage shot = Shot(*window.grid);
    const QImage cell = CellImage(shot, *window.grid, 1, 2);
    QCOMPARE(cell, ExpectedCell(cell.size(), kWhite, CellFont(*window.grid, false), wide));
    QVERIFY(ColumnIsPlain(cell, cell.width() - 1, kWhite));
    QVERIFY(ColumnIsPlain(cell, cell.width() - 2, kWhite));
    bool inkAtTheLeftEdge = false;
    for (int x = 0; x < 3; ++x) {
        inkAtTheLeftEdge = inkAtTheLeftEdge || !ColumnIsPlain(cell, x, kWhite);
    }
    QVERIFY(inkAtTheLeftEdge);
    // Nothing spills into the empty neighbour on the left.
    QCOMPARE(InkPixels(CellImage(shot, *window.grid, 0, 2), kWhite), 0);
}

void GridPaintTest::areaNoCellCoversShowsTheWindowColour_data()
{
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("lastColWidth");
    QTest::newRow("at start") << 0 << 20;
    QTest::newRow("a few intervals") << 5 << 20;
    QTest::newRow("narrower columns") << 5 << 5;
}

void GridPaintTest::areaNoCellCoversShowsTheWindowColour()
{
    QFETCH(int, intervals);
    QFETCH(int, lastColWidth);
    GridTestWindow window;
    window.fillIntervals(intervals);
    // Column 5's width moves the right edge of the cells, which the covered test below depends on.
    window.grid->setColWidth(5, lastColWidth);
    QPalette palette = window.grid->palette();
    palette.setColor(QPalette::Base, kBase);
    // A Base colour unlike any cell colour makes every uncovered pixel fail unless the grid fills
    // it with Base.
    window.grid->setPalette(palette);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = Shot(*window.grid);
    // Columns 0 to 4 are expected to span 350 px together and each row 18 px, so this rectangle is
    // exactly the cell area.
    const int cellsRight = 350 + lastColWidth;
    const int cellsBottom = 18 * window.table.RowCount();
    // Both an uncovered strip on the right and one below must exist, or nothing outside the cells
    // would be checked.
    QVERIFY(cellsRight < shot.width() && cellsBottom < shot.height());
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const bool covered = x < cellsRight && y < cellsBottom;
            if (!covered) {
                QCOMPARE(shot.pixelColor(x, y), kBase);
            } else {
                // Inside the cell area every pixel must be painted over, so no Base shows through
                // gaps.
                QVERIFY(shot.pixelColor(x, y) != kBase);
            }
        }
    }
}

void GridPaintTest::withoutAHandlerNothingIsDrawnInTheCells()
{
    // A bare grid with no draw-cell handler: even with a header text in its table, the viewport
    // must show only its Base colour.
    tarvell::IntervalTable table;
    StringGrid grid(table);
    grid.resize(377, 240);
    table.SetCell(0, 0, "Inicio");
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QImage shot = Shot(grid);
    const QColor base = grid.viewport()->palette().color(QPalette::Base);
    QCOMPARE(InkPixels(shot, base), 0);
}

void GridPaintTest::focusMarkInvertsDotsOnTheCurrentCellOnly_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("marked");
    // The mark follows keyboard focus inside the window, not window activation. It disappears when
    // another control has focus but stays when another window is in front.
    QTest::newRow("grid is the active control") << "grid" << 1 << true;
    QTest::newRow("on the current row 3") << "grid" << 3 << true;
    QTest::newRow("on the totals row") << "grid" << 4 << true;
    QTest::newRow("another control has the focus") << "other" << 2 << false;
    QTest::newRow("another window is in front") << "inactive" << 2 << true;
}

void GridPaintTest::focusMarkInvertsDotsOnTheCurrentCellOnly()
{
    QFETCH(QString, situation);
    QFETCH(int, currentRow);
    QFETCH(bool, marked);
    GridTestWindow window;
    window.fillIntervals(3);
    QVERIFY(window.showActive());
    window.grid->setCurrentRow(currentRow);

    // The reference shot is taken with focus elsewhere, so the expected image is this one with the
    // mark's dots inverted.
    window.other->setFocus();
    QVERIFY(!window.grid->isActiveControl());
    const QImage plain = Shot(*window.grid);

    // Declared outside the branch so it stays shown until the final shot is taken.
    QWidget front;
    if (situation != "other") {
        window.grid->setFocus();
    }
    if (situation == "inactive") {
        front.resize(50, 50);
        front.show();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        QVERIFY(!window.isActiveWindow());
    }
    const QImage shot = Shot(*window.grid);
    // The mark is expected on column 0 of the current row.
    const QRect mark = window.grid->cellRect(0, currentRow);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const bool onEdge =
                x == mark.left() || x == mark.right() || y == mark.top() || y == mark.bottom();
            const bool dot =
                marked && mark.contains(x, y) && onEdge && (x - mark.left() + y - mark.top()) % 2 == 0;
            // XOR with 0x00FFFFFF inverts red, green and blue and leaves alpha alone.
            const QRgb expected = dot ? (plain.pixel(x, y) ^ 0x00FFFFFFU) : plain.pixel(x, y);
            QCOMPARE(QColor(shot.pixel(x, y)), QColor(expected));
        }
    }
}

void GridPaintTest::atDoubleDensityLinesAndDotsScaleWithTheScreen()
{
    GridTestWindow window;
    window.fillIntervals(3);
    QVERIFY(window.showActive());
    QWidget* viewport = window.grid->viewport();
    // An image twice the viewport size with device pixel ratio 2 makes render draw as on a
    // double-density screen, where one logical pixel is a 2 x 2 block.
    QImage image(viewport->size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    viewport->render(&image);
    // The line over row 1 is two device pixels thick across the columns right of the mark.
    for (int x = 100; x < 740; ++x) {
        QCOMPARE(image.pixelColor(x, 36), kBlack);
        QCOMPARE(image.pixelColor(x, 37), kBlack);
        QCOMPARE(image.pixelColor(x, 38), kWhite);
    }
    // Each dot of the mark covers a whole logical pixel: 2 x 2 device pixels.
    const auto block = [&image](int x, int y) {
        const QColor colour = image.pixelColor(2 * x, 2 * y);
        for (const QPoint& d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            if (image.pixelColor(2 * x + d.x(), 2 * y + d.y()) != colour) {
                return QColor();
            }
        }
        return colour;
    };
    // The mark is on cell (0, 1), with corners at (0, 18) and (49, 35). At (0, 18) a dot inverts
    // the black line to white. (1, 18) has odd offset sum 1 and stays black, and (0, 19) is odd
    // and stays white. (0, 20) is a dot on white, so it is black. (49, 35) has offset sum 49 + 17
    // = 66 and is a dot, while (48, 35) has 65 and is not.
    QCOMPARE(block(0, 18), kWhite);
    QCOMPARE(block(1, 18), kBlack);
    QCOMPARE(block(0, 19), kWhite);
    QCOMPARE(block(0, 20), kBlack);
    QCOMPARE(block(49, 35), kBlack);
    QCOMPARE(block(48, 35), kWhite);
}

void GridPaintTest::paintsHeaderThenRowsTopDownLeftToRight()
{
    GridTestWindow window;
    window.fillIntervals(40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grid->setTopRow(10);
    window.grid->setCurrentRow(12);
    Settle();
    // Recording starts after the scroll and the row change have settled, so only the synchronous
    // repaint below is recorded.
    PaintRecorder recorder(*window.grid);
    window.grid->viewport()->repaint();

    std::vector<int> shownRows{0};
    // cellRect is empty for rows outside the view, which ends the list of rows shown from row 10.
    for (int row = 10; !window.grid->cellRect(0, row).isEmpty(); ++row) {
        shownRows.push_back(row);
    }
    QVERIFY(shownRows.size() > 10);
    std::vector<std::tuple<int, int>> expected;
    for (const int row : shownRows) {
        for (int col = 0; col < 6; ++col) {
            expected.emplace_back(col, row);
        }
    }
    QCOMPARE(recorder.order(), expected);
    for (const PaintedCell& cell : recorder.cells) {
        QCOMPARE(cell.rect, window.grid->cellRect(cell.col, cell.row));
        // Only the header is fixed, only current row 12 is selected, and since the grid was only
        // shown and not focused, no cell is focused.
        QCOMPARE(cell.state.fixed, cell.row == 0);
        QCOMPARE(cell.state.selected, cell.row == 12);
        QVERIFY(!cell.state.focused);
    }
}

void GridPaintTest::paintsOnlyTheCellsThatMeetTheDamage()
{
    GridTestWindow window;
    window.fillIntervals(5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Settle();
    PaintRecorder recorder(*window.grid);
    // Damage in viewport coordinates: x 60 to 69, y 40 to 49 lies only in cell (1, 2). The second
    // rectangle straddles the boundary between columns 0 and 1 and the one between the header and
    // row 1, giving four cells in row-major order. A strip at x 371 lies right of every cell.
    window.grid->viewport()->repaint(QRect(60, 40, 10, 10));
    QCOMPARE(recorder.order(), (std::vector<std::tuple<int, int>>{{1, 2}}));
    recorder.cells.clear();
    window.grid->viewport()->repaint(QRect(45, 10, 10, 20));
    QCOMPARE(recorder.order(), (std::vector<std::tuple<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    recorder.cells.clear();
    window.grid->viewport()->repaint(QRect(371, 0, 2, 200));
    QVERIFY(recorder.cells.empty());
}

void GridPaintTest::repaintsTheCurrentRowWhenFocusOrCurrentRowChange()
{
    GridTestWindow window;
    window.fillIntervals(5);
    QVERIFY(window.showActive());
    window.grid->setCurrentRow(2);
    Settle();
    PaintRecorder recorder(*window.grid);

    // Losing focus repaints the current row's cell (0, 2) without the focused flag and leaves
    // other rows, such as 4, alone.
    window.other->setFocus();
    Settle();
    QVERIFY(recorder.painted(0, 2));
    QVERIFY(!recorder.painted(0, 4));
    for (const PaintedCell& cell : recorder.cells) {
        QVERIFY(!cell.state.focused);
    }

    recorder.cells.clear();
    // Regaining focus repaints (0, 2) as focused, and any other cell painted then must not be
    // focused.
    window.grid->setFocus();
    Settle();
    QVERIFY(recorder.painted(0, 2));
    bool focusedCellPainted = false;
    for (const PaintedCell& cell : recorder.cells) {
        focusedCellPainted = focusedCellPainted || (cell.col == 0 && cell.row == 2 && cell.state.focused);
        QVERIFY(!cell.state.focused || (cell.col == 0 && cell.row == 2));
    }
    QVERIFY(focusedCellPainted);

    recorder.cells.clear();
    // Moving the current row repaints the old row 2 and the new row 4, but not row 3 between them.
    window.grid->setCurrentRow(4);
    Settle();
    QVERIFY(recorder.painted(0, 2));
    QVERIFY(recorder.painted(0, 4));
    QVERIFY(!recorder.painted(0, 3));
}

void GridPaintTest::cellChangesOutOfViewPaintNothing()
{
    GridTestWindow window;
    window.fillIntervals(60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Settle();
    PaintRecorder recorder(*window.grid);
    // With 60 intervals, rows 20 to 61 lie outside the view, so setting cells there must not
    // paint.
    for (int row = 20; row < 62; ++row) {
        window.table.SetCell(3, row, "09:09");
    }
    Settle();
    QVERIFY(recorder.cells.empty());

    // A visible change repaints that cell only, not other cells in its column.
    window.table.SetCell(3, 2, "09:09");
    Settle();
    QVERIFY(recorder.painted(3, 2));
    QVERIFY(!recorder.painted(3, 5));
}

void GridPaintTest::rowChangesRepaintOnlyWhatTheViewShows()
{
    GridTestWindow window;
    window.fillIntervals(60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintRecorder recorder(*window.grid);
    tarvell::IntervalTable& table = window.table;

    // All four edits touch rows outside the view, so none of them may paint.
    table.InsertRow(40);
    table.RemoveRow(45);
    table.SetRowCount(table.RowCount() + 1);
    table.SetRowCount(table.RowCount() - 1);
    Settle();
    QVERIFY(recorder.cells.empty());

    // Inserting at 3 shifts every row from 3 onward, so those rows repaint in all columns while
    // row 2 stays as it is.
    table.InsertRow(3);
    Settle();
    QVERIFY(!recorder.painted(0, 2));
    QVERIFY(recorder.painted(0, 3));
    QVERIFY(recorder.painted(5, 8));

    // The old totals row loses its bold face and line, so it is repainted with the new one.
    table.SetRowCount(5);
    Settle();
    recorder.cells.clear();
    table.SetRowCount(6);
    Settle();
    QVERIFY(!recorder.painted(0, 3));
    QVERIFY(recorder.painted(0, 4));
    QVERIFY(recorder.painted(0, 5));

    recorder.cells.clear();
    // Shrinking to 3 rows makes row 2 the totals row, so it repaints with its bold face and line,
    // while row 1 is unchanged.
    table.SetRowCount(3);
    Settle();
    QVERIFY(!recorder.painted(0, 1));
    QVERIFY(recorder.painted(0, 2));
}

void GridPaintTest::repaintNowPaintsAtOnce()
{
    GridTestWindow window;
    window.fillIntervals(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Settle();
    PaintRecorder recorder(*window.grid);
    // ReportStepDone paints synchronously: with no Settle, the recorder already holds the header's
    // first cell and (5, 4), the totals row's last cell with 3 intervals.
    window.table.ReportStepDone();
    QVERIFY(recorder.painted(0, 0));
    QVERIFY(recorder.painted(5, 4));
}

void GridPaintTest::aFailingCellPaintIsReportedOnceAfterThePaint()
{
    std::vector<tarvell::ui::MessageBoxRequest> boxes;
    // The hook collects message box requests instead of showing them.
    tarvell::ui::SetMessageBoxHook(
        [&boxes](const tarvell::ui::MessageBoxRequest& box) { boxes.push_back(box); });
    GridTestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Settle();
    window.grid->setDrawCellHandler([](StringGrid&, int, int, const QRect&, GridDrawState, QPainter&) {
        throw std::runtime_error("cell painting failed");
    });
    // Two repaints that both throw must produce a single report, and no report while painting.
    window.grid->viewport()->repaint();
    window.grid->viewport()->repaint();
    QVERIFY(boxes.empty());
    Settle();
    // The hook captures the local vector, so it is removed before the checks, which may leave the
    // function early on failure.
    tarvell::ui::SetMessageBoxHook({});
    QCOMPARE(boxes.size(), 1U);
    QCOMPARE(boxes.front().icon, QMessageBox::Critical);
    QCOMPARE(boxes.front().title, QStringLiteral("Tarvell"));
    // The exception's message is expected with a full stop appended.
    QCOMPARE(boxes.front().text, QStringLiteral("cell painting failed."));
}

QTEST_MAIN(GridPaintTest)
#include "GridPaintTest.moc"
