#include "ui/grid/StringGrid.h"

#include "ui/grid/GridAccessible.h"
#include "ui/grid/GridBorder.h"
#include "ui/grid/GridKeyMoves.h"
#include "ui/platform/GuardedCall.h"
#include "ui/platform/QtPixels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tarvell::ui {
namespace {

std::optional<GridKey> GridKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return GridKey::Up;
    case Qt::Key_Down:
        return GridKey::Down;
    case Qt::Key_PageUp:
        return GridKey::PageUp;
    case Qt::Key_PageDown:
        return GridKey::PageDown;
    case Qt::Key_Home:
        return GridKey::Home;
    case Qt::Key_End:
        return GridKey::End;
    default:
        return std::nullopt;
    }
}

QPalette::ColorRole RoleOf(BorderShade shade)
{
    switch (shade) {
    case BorderShade::Dark:
        return QPalette::Dark;
    case BorderShade::Light:
        return QPalette::Light;
    case BorderShade::Shadow:
        return QPalette::Shadow;
    case BorderShade::Midlight:
        return QPalette::Midlight;
    }
    return QPalette::Dark;
}

bool TakesCtrl(GridKey key)
{
    return key != GridKey::Up && key != GridKey::Down;
}

void CheckColumn(int col)
{
    if (col < 0 || col >= tarvell::kColumnCount) {
        throw std::out_of_range("StringGrid: column outside the grid");
    }
}

} // namespace

StringGrid::StringGrid(tarvell::IntervalTable& table, QWidget* parent)
    : QAbstractScrollArea(parent), table_(table)
{
    InstallGridAccessibility();
    colWidths_.fill(kDefaultColWidth);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setLayoutDirection(Qt::LeftToRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every pixel of the viewport comes from paintEvent, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);

    autoScroll_.setInterval(kAutoScrollMs);
    connect(
        &autoScroll_, &QTimer::timeout, this, [this] { GuardedCall(this, [this] { autoScrollStep(); }); });

    knownRowCount_ = table_.RowCount();
    table_.SetObserver(this);
    updateScrollBars();
}

StringGrid::~StringGrid()
{
    table_.SetObserver(nullptr);
}

int StringGrid::colWidth(int col) const
{
    CheckColumn(col);
    return colWidths_[static_cast<std::size_t>(col)];
}

void StringGrid::setColWidth(int col, int width)
{
    CheckColumn(col);
    if (width < 0) {
        throw std::out_of_range("StringGrid: negative column width");
    }
    colWidths_[static_cast<std::size_t>(col)] = width;
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setCurrentRow(int row)
{
    moveCurrentRow(row);
}

int StringGrid::topRow() const
{
    return verticalScrollBar()->value() + 1;
}

void StringGrid::setTopRow(int row)
{
    verticalScrollBar()->setValue(row - 1);
}

QRect StringGrid::cellRect(int col, int row) const
{
    if (col < 0 || col >= tarvell::kColumnCount || row < 0 || row >= table_.RowCount()) {
        return {};
    }
    const GridLayout layout = gridLayout();
    if (row > 0 && row < layout.topRow) {
        return {};
    }
    const PixelRect box = CellBox(layout, col, row);
    if (Intersect(box, {0, 0, layout.viewWidth, layout.viewHeight}).empty()) {
        return {};
    }
    return ToQRect(box);
}

bool StringGrid::isActiveControl() const
{
    const QWidget* top = window();
    return top != nullptr && top->focusWidget() == this;
}

void StringGrid::setDrawCellHandler(DrawCellHandler handler)
{
    drawCell_ = std::move(handler);
    viewport()->update();
}

GridLayout StringGrid::gridLayout() const
{
    GridLayout layout;
    layout.colWidths = colWidths_;
    layout.rowHeight = kRowHeight;
    layout.rowCount = table_.RowCount();
    layout.topRow = topRow();
    layout.scrollX = horizontalScrollBar()->value();
    layout.viewWidth = viewport()->width();
    layout.viewHeight = viewport()->height();
    return layout;
}

// ---- painting -------------------------------------------------------------

bool StringGrid::event(QEvent* event)
{
    // The grid's own paint is its frame and the corner between the scroll
    // bars; the viewport's comes to paintEvent.
    if (event->type() == QEvent::Paint) {
        paintFrame();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

// Qt draws a sunken frame's lines one device pixel thick whatever the
// screen's scale, while the viewport inside it is placed at the scale: above
// 1x the window's face would show between the two. Filled in logical pixels,
// the border scales with what it surrounds; at 1x it is Qt's to the pixel.
void StringGrid::paintFrame()
{
    QPainter painter(this);
    const QWidget* across = horizontalScrollBar()->parentWidget();
    const QWidget* down = verticalScrollBar()->parentWidget();
    if (across->isVisible() && down->isVisible()) {
        QStyleOption corner;
        corner.initFrom(this);
        corner.rect = QRect(down->x(), across->y(), down->width(), across->height());
        style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &corner, &painter, this);
    }
    const QPalette& colours = palette();
    for (const BorderBand& band : SunkenBorderBands(width(), height())) {
        painter.fillRect(ToQRect(band.rect), colours.color(RoleOf(band.shade)));
    }
}

void StringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    try {
        paintCells(painter, event->region());
    } catch (...) {
        reportPaintFailure(std::current_exception());
    }
    if (!pointerShapeSet_) {
        // Loading the pointer's shape from the cursor theme costs about as
        // much as painting the whole grid: it follows the first paint.
        pointerShapeSet_ = true;
        QMetaObject::invokeMethod(
            this, [this] { viewport()->setCursor(Qt::PointingHandCursor); }, Qt::QueuedConnection);
    }
}

void StringGrid::paintCells(QPainter& painter, const QRegion& region)
{
    const QRect damage = region.boundingRect();
    const GridLayout layout = gridLayout();
    const int x0 = damage.left();
    const int x1 = damage.left() + damage.width();
    const int y0 = damage.top();
    const int y1 = damage.top() + damage.height();
    const IndexRange cols = ColumnsOverlapping(layout, x0, x1);
    const bool active = isActiveControl();
    if (HeaderOverlaps(layout, y0, y1)) {
        paintRow(painter, layout, region, 0, cols, active);
    }
    const IndexRange rows = RowsOverlapping(layout, y0, y1);
    for (int row = rows.first; row <= rows.last; ++row) {
        paintRow(painter, layout, region, row, cols, active);
    }
    const PixelRect damaged{x0, y0, damage.width(), damage.height()};
    const QColor window = viewport()->palette().color(QPalette::Base);
    for (const PixelRect& area : UncoveredAreas(layout)) {
        const PixelRect part = Intersect(area, damaged);
        if (!part.empty()) {
            painter.fillRect(ToQRect(part), window);
        }
    }
}

void StringGrid::paintRow(
    QPainter& painter, const GridLayout& layout, const QRegion& region, int row, IndexRange cols, bool active)
{
    for (int col = cols.first; col <= cols.last; ++col) {
        const QRect rect = ToQRect(CellBox(layout, col, row));
        // Separate damaged rows (the old and the new current row) leave the rows between alone.
        if (!region.intersects(rect)) {
            continue;
        }
        if (!drawCell_) {
            painter.fillRect(rect, viewport()->palette().color(QPalette::Base));
            continue;
        }
        const bool current = row == currentRow_;
        const GridDrawState state{current, current && col == 0 && active, row == 0};
        // Each cell starts from the same painter state, whatever the one before it left.
        painter.save();
        drawCell_(*this, col, row, rect, state, painter);
        painter.restore();
    }
}

// A modal box cannot open inside a paint; it opens once the paint is over, and
// failures of the paints while it is open are not reported again.
void StringGrid::reportPaintFailure(const std::exception_ptr& error)
{
    if (paintFailurePending_) {
        return;
    }
    paintFailurePending_ = true;
    QTimer::singleShot(0, this, [this, error] {
        GuardedCall(this, [error] { std::rethrow_exception(error); });
        paintFailurePending_ = false;
    });
}

// ---- table changes ----------------------------------------------------------

void StringGrid::CellChanged(int col, int row)
{
    noteAccessibleChange(row, row);
    // A recalculation writes every row on each keystroke: a cell out of view
    // must cost no more than these comparisons.
    if (row != 0) {
        const int top = verticalScrollBar()->value() + 1;
        const int rowsThatFit = viewport()->height() / kRowHeight + 1;
        if (row < top || row > top + rowsThatFit) {
            return;
        }
    }
    if (col < 0 || col >= tarvell::kColumnCount) {
        return;
    }
    viewport()->update(ToQRect(CellBox(gridLayout(), col, row)));
}

void StringGrid::RowsChanged(int firstRow, int lastRow)
{
    noteAccessibleChange(firstRow, lastRow);
    const GridLayout layout = gridLayout();
    if (firstRow == 0) {
        viewport()->update(0, 0, layout.viewWidth, kRowHeight);
    }
    const int first = std::max({firstRow, layout.topRow, 1});
    const int last = std::min(lastRow, LastVisibleRow(layout));
    if (first > last) {
        return;
    }
    const int top = RowTop(layout, first);
    viewport()->update(0, top, layout.viewWidth, RowTop(layout, last) + kRowHeight - top);
}

void StringGrid::RowCountChanged(int rowCount)
{
    // Rows above the old last row look the same; from there down rows come,
    // go, or (the old totals row) lose the bold face and the line.
    const int firstTouched = std::max(1, std::min(knownRowCount_, rowCount) - 1);
    NotifyGridRowCount(this, knownRowCount_, rowCount);
    knownRowCount_ = rowCount;
    updateScrollBars();
    updateFromRow(firstTouched);
    const int lastRow = std::max(1, rowCount - 1);
    if (currentRow_ > lastRow) {
        moveCurrentRow(lastRow);
    }
}

// Assistive technology learns of a burst of changes (a recalculation writes
// every row) once, when the burst is over.
void StringGrid::noteAccessibleChange(int firstRow, int lastRow)
{
    if (accessibleFirst_ <= accessibleLast_) {
        accessibleFirst_ = std::min(accessibleFirst_, firstRow);
        accessibleLast_ = std::max(accessibleLast_, lastRow);
        return;
    }
    // Asking whether anything listens costs more than remembering the rows.
    accessibleFirst_ = firstRow;
    accessibleLast_ = lastRow;
    QMetaObject::invokeMethod(
        this, [this] { GuardedCall(this, [this] { flushAccessibleChange(); }); }, Qt::QueuedConnection);
}

void StringGrid::flushAccessibleChange()
{
    const int first = accessibleFirst_;
    const int last = std::min(accessibleLast_, table_.RowCount() - 1);
    accessibleFirst_ = 0;
    accessibleLast_ = -1;
    if (first <= last) {
        NotifyGridRowsChanged(this, first, last);
    }
}

// The user sees each step of an operation: the new row before the pass, the
// blanked rows before they go.
void StringGrid::StepDone()
{
    viewport()->repaint();
}

// ---- rows and scrolling -------------------------------------------------------

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void StringGrid::scrollContentsBy(int, int)
{
    viewport()->update();
}

void StringGrid::updateScrollBars()
{
    const GridLayout layout = gridLayout();
    const int fullRows = FullyVisibleRows(layout.viewHeight, kRowHeight);
    verticalScrollBar()->setRange(0, MaxTopRow(layout.rowCount, fullRows) - 1);
    verticalScrollBar()->setPageStep(std::max(1, fullRows));
    horizontalScrollBar()->setRange(0, MaxScrollX(layout));
    horizontalScrollBar()->setPageStep(std::max(1, layout.viewWidth));
    horizontalScrollBar()->setSingleStep(kHorizontalStep);
}

int StringGrid::fullyVisibleRows() const
{
    return FullyVisibleRows(viewport()->height(), kRowHeight);
}

void StringGrid::updateFromRow(int row)
{
    const GridLayout layout = gridLayout();
    const int top = row <= layout.topRow ? layout.rowHeight : RowTop(layout, row);
    if (top < layout.viewHeight) {
        viewport()->update(0, top, layout.viewWidth, layout.viewHeight - top);
    }
}

void StringGrid::updateRow(int row)
{
    const GridLayout layout = gridLayout();
    if (row < layout.topRow || row > LastVisibleRow(layout)) {
        return;
    }
    const PixelRect first = CellBox(layout, 0, row);
    viewport()->update(first.left, first.top, TotalColumnsWidth(layout), first.height);
}

bool StringGrid::moveCurrentRow(int row, bool tell)
{
    const int target = std::clamp(row, 1, std::max(1, table_.RowCount() - 1));
    setTopRow(TopRowShowing(target, topRow(), table_.RowCount(), fullyVisibleRows()));
    if (target == currentRow_) {
        return false;
    }
    updateRow(currentRow_);
    currentRow_ = target;
    readingColumn_ = 0;
    updateRow(currentRow_);
    if (tell) {
        NotifyGridCurrentRow(this, currentRow_);
    }
    emit currentRowChanged(currentRow_);
    return true;
}

// The row a click picks leaves the table and the focus goes elsewhere: a
// screen reader then hears of the new current row only when the click leaves
// the focus here (as on the totals row), not of a row it would at once leave.
void StringGrid::moveCurrentRowAndClick(int row)
{
    if (!moveCurrentRow(row, false)) {
        return;
    }
    const QPointer<StringGrid> self(this);
    emit clicked();
    if (self != nullptr && hasFocus()) {
        NotifyGridCurrentRow(this, currentRow_);
    }
}

// ---- keyboard -----------------------------------------------------------------

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    GuardedCall(this, [this, event] { handleKey(event); });
}

bool StringGrid::handleReadingKey(const QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) {
        return false;
    }
    const int column = std::clamp(readingColumn_ + step, 0, kAccessibleColumnCount - 1);
    if (column != readingColumn_) {
        readingColumn_ = column;
        NotifyGridCurrentRow(this, currentRow_);
    }
    return true;
}

void StringGrid::handleKey(QKeyEvent* event)
{
    if (handleReadingKey(event)) {
        event->accept();
        return;
    }
    const std::optional<GridKey> key = GridKeyOf(event->key());
    // Shift changes nothing in a grid that selects one whole row.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeyboardModifiers(Qt::KeypadModifier) | Qt::ShiftModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (!key || !(modifiers == Qt::NoModifier || (ctrl && TakesCtrl(*key)))) {
        // Esc, Enter and the rest belong to the window.
        event->ignore();
        return;
    }
    event->accept();
    const GridKeyMove move =
        MoveByKey(*key, ctrl, currentRow_, topRow(), table_.RowCount(), fullyVisibleRows());
    if (move.currentRow == currentRow_) {
        return;
    }
    setTopRow(move.topRow);
    moveCurrentRowAndClick(move.currentRow);
}

// ---- mouse --------------------------------------------------------------------

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    GuardedCall(this, [this, event] { handlePress(event); });
}

void StringGrid::handlePress(QMouseEvent* event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (!isActiveControl()) {
        // The control that had the focus refused to give it up.
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const std::optional<int> row = RowSelectedByPress(gridLayout(), at.x(), at.y());
    if (!row) {
        return;
    }
    leftPressed_ = true;
    dragY_ = at.y();
    moveCurrentRow(*row);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!leftPressed_) {
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere; no click comes from this press.
        stopDragging();
        return;
    }
    dragY_ = event->position().toPoint().y();
    GuardedCall(this, [this] { followPointer(); });
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed_) {
        return;
    }
    stopDragging();
    dragY_ = event->position().toPoint().y();
    GuardedCall(this, [this] {
        moveCurrentRow(DragTargetAt(gridLayout(), dragY_).row);
        emit clicked();
    });
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click only takes the focus: the first
    // press and release already made the click.
    event->accept();
    GuardedCall(this, [this] { setFocus(Qt::MouseFocusReason); });
}

void StringGrid::followPointer()
{
    const DragTarget target = DragTargetAt(gridLayout(), dragY_);
    moveCurrentRow(target.row);
    if (target.scroll == AutoScroll::None) {
        autoScroll_.stop();
    } else if (!autoScroll_.isActive()) {
        autoScroll_.start();
    }
}

void StringGrid::autoScrollStep()
{
    if (!leftPressed_) {
        autoScroll_.stop();
        return;
    }
    const DragTarget target = DragTargetAt(gridLayout(), dragY_);
    if (target.scroll == AutoScroll::Up) {
        setTopRow(topRow() - 1);
    } else if (target.scroll == AutoScroll::Down) {
        setTopRow(topRow() + 1);
    }
    followPointer();
}

void StringGrid::stopDragging()
{
    leftPressed_ = false;
    autoScroll_.stop();
}

void StringGrid::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) > std::abs(delta.y())) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    GuardedCall(this, [this, event] { handleWheel(event); });
}

void StringGrid::handleWheel(QWheelEvent* event)
{
    const int notches = wheel_.feed(event->angleDelta().y());
    if (!isActiveControl()) {
        // Without the focus the wheel only scrolls the view.
        setTopRow(topRow() - notches * QApplication::wheelScrollLines());
        return;
    }
    const int step = notches > 0 ? -1 : 1;
    for (int i = 0; i < std::abs(notches); ++i) {
        if (!moveCurrentRow(currentRow_ + step)) {
            return;
        }
        emit clicked();
        if (!isActiveControl()) {
            // The click took the focus away (a picked row goes to the entry
            // fields): the rest of the turn must not pick over it.
            wheel_.reset();
            return;
        }
    }
}

// ---- focus --------------------------------------------------------------------

// Only the current row shows the focus, so only it is repainted (the base
// class would repaint the whole grid).
void StringGrid::focusInEvent(QFocusEvent* event)
{
    event->accept();
    updateRow(currentRow_);
    readingColumn_ = 0;
    // The focused cell is told once Qt has told of the grid's own focus, which
    // follows this event: told before it, a screen reader would end on the
    // grid and never read the cell.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                NotifyGridCurrentRow(this, currentRow_);
            }
        },
        Qt::QueuedConnection);
}

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    event->accept();
    updateRow(currentRow_);
    wheel_.reset();
}

} // namespace tarvell::ui
