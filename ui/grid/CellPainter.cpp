#include "ui/grid/CellPainter.h"

#include "ui/grid/CellPaintRules.h"
#include "ui/platform/QtPixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <vector>

namespace tarvell::ui {
namespace {

QColor ToQColor(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

void DrawRightAlignedText(QPainter& painter, const QRect& rect, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(painter.font());
    const int left = TextLeft(rect.left() + rect.width(), metrics.horizontalAdvance(text));
    const int top = TextTop(rect.top());
    // The cell was filled with its colour just before, which gives the text
    // its opaque background.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(left, top + metrics.ascent(), text);
    painter.restore();
}

// Inverting leaves the mark removable by drawing it once more. Each dot fills
// one whole logical pixel, so the mark keeps its look on a scaled screen.
void DrawFocusMark(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const PixelPoint& dot : FocusDots(ToPixelRect(rect))) {
        painter.fillRect(dot.x, dot.y, 1, 1, Qt::white);
    }
    painter.restore();
}

} // namespace

void PaintGridCell(QPainter& canvas, const QRect& rect, const GridCellContent& cell, GridDrawState state)
{
    canvas.fillRect(rect, ToQColor(CellBackground(cell.row)));

    QFont font = cell.font;
    font.setBold(IsBoldRow(cell.row, cell.rowCount));
    canvas.setFont(font);
    canvas.setPen(cell.textColor);
    DrawRightAlignedText(canvas, rect, cell.text);

    if (HasTopLine(cell.row, cell.rowCount)) {
        canvas.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), ToQColor(kSeparatorLine));
    }
    if (state.focused) {
        DrawFocusMark(canvas, rect);
    }
}

} // namespace tarvell::ui
