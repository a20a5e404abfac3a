#include "ui/grid/CellPainter.h"

#include "ui/grid/CellPaintRules.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <string>
#include <vector>

namespace tarvell::ui {
namespace {

QColor ToQColor(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

QString CellText(const StringGrid& sender, int col, int row)
{
    const std::string& text = sender.table().Cell(col, row);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    for (const Pixel& dot : FocusDots({rect.left(), rect.top(), rect.width(), rect.height()})) {
        painter.fillRect(dot.x, dot.y, 1, 1, Qt::white);
    }
    painter.restore();
}

} // namespace

void PaintGridCell(StringGrid& sender, int col, int row, const QRect& rect, GridDrawState state)
{
    QPainter* painter = sender.canvas();
    const int rowCount = sender.table().RowCount();
    if (painter == nullptr || col < 0 || col >= IntervalTable::ColCount || row < 0 || row >= rowCount) {
        return;
    }
    painter->fillRect(rect, ToQColor(CellBackground(row)));

    QFont font = sender.font();
    font.setBold(IsBoldRow(row, rowCount));
    painter->setFont(font);
    painter->setPen(sender.palette().color(QPalette::Text));
    DrawRightAlignedText(*painter, rect, CellText(sender, col, row));

    if (HasTopLine(row, rowCount)) {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), ToQColor(kSeparatorLine));
    }
    if (state.focused) {
        DrawFocusMark(*painter, rect);
    }
}

} // namespace tarvell::ui
