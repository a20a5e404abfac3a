/*
 * Paints a two-pixel bevel down the left edge of a widget that takes neither mouse input nor
 * focus.
 */
#include "ui/widgets/BevelLine.h"

#include <QPainter>

namespace tarvell::ui {

BevelLine::BevelLine(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BevelLine::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Light));
    // height() - 1 is the last pixel row, so each column spans the full height.
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(1, 0, 1, height() - 1);
}

} // namespace tarvell::ui
