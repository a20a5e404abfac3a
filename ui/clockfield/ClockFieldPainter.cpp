/*
 * Paints a clock-time field from its editor and geometry. The style draws the sunken line-edit
 * panel; then, clipped to the text area, come a highlight behind the selection, each of the five
 * shown characters at its boundary, and a one-pixel caret. Selection and caret appear only while
 * the field has the focus, and the colours come from the palette group that matches its enabled
 * and active state.
 */
#include "ui/clockfield/ClockFieldPainter.h"

#include "ui/clockfield/ClockTimeField.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarvell::ui {
namespace {

void PaintPanel(ClockTimeField& field, QPainter& painter)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    // The frame width comes from the same style metric that textArea subtracts, so the panel and
    // the text area agree.
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);
}

QPalette::ColorGroup GroupOf(const ClockTimeField& field)
{
    if (!field.isEnabled()) {
        return QPalette::Disabled;
    }
    return field.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

} // namespace

void PaintClockField(ClockTimeField& field)
{
    QPainter painter(&field);
    PaintPanel(field, painter);

    const QRect area = field.textArea();
    painter.setClipRect(area);
    painter.setFont(field.font());
    const QFontMetrics metrics(field.font());
    // Centres the font's line height; for example, a 17-pixel area and a 13-pixel font put the
    // text top 2 pixels below the area's top.
    const int textTop = area.top() + (area.height() - metrics.height()) / 2;
    const int baseline = textTop + metrics.ascent();

    const ClockFieldEditor& editor = field.editor();
    const ClockFieldGeometry geometry = field.textGeometry();
    const QPalette& palette = field.palette();
    const QPalette::ColorGroup group = GroupOf(field);
    const bool focused = field.hasFocus();
    const bool showSelection = focused && editor.hasSelection();

    if (showSelection) {
        const int left = geometry.boundaryX(editor.selectionStart());
        const int right = geometry.boundaryX(editor.selectionEnd());
        painter.fillRect(QRect(left, textTop, right - left, metrics.height()),
                         palette.color(group, QPalette::Highlight));
    }
    const std::string shown = editor.displayText();
    // Each character is drawn at its own boundary, so the glyphs line up with the caret and
    // selection edges.
    for (int position = 0; position < ClockFieldEditor::kLength; ++position) {
        const bool selected =
            showSelection && position >= editor.selectionStart() && position < editor.selectionEnd();
        painter.setPen(palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(QPoint(geometry.boundaryX(position), baseline),
                         QString(QChar::fromLatin1(shown[static_cast<std::size_t>(position)])));
    }
    if (focused && !editor.hasSelection()) {
        // At the end boundary the caret is pulled back to the area's right edge, where the clip
        // would otherwise hide it.
        const int x = std::min(geometry.boundaryX(editor.caret()), area.right());
        painter.fillRect(QRect(x, textTop, 1, metrics.height()), palette.color(group, QPalette::Text));
    }
}

} // namespace tarvell::ui
