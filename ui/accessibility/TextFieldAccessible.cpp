/*
 * Answers Qt's accessible text interface from a few virtual hooks that a derived field supplies.
 * Reads go through the shown text and the reported selection, every selection or caret write ends
 * in select, and screen geometry is the hook's local box mapped to global coordinates. Most
 * offsets from assistive technology are clamped or range-checked first, and at most one selection,
 * index 0, is ever reported.
 */
#include "ui/accessibility/TextFieldAccessible.h"

#include <QLocale>
#include <QWidget>

#include <algorithm>

namespace tarvell::ui {

TextFieldAccessible::TextFieldAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QString TextFieldAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        return shownText();
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State TextFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void* TextFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // Casting to the text-interface base gives Qt the pointer adjusted for that second base
        // class.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TextFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    const int start = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    // End is clamped to at least start, so a reversed range yields nothing: text(5, 2) on "1428"
    // gives start 4, end 4, and an empty string.
    const int end = std::clamp(endOffset, start, static_cast<int>(shown.size()));
    return shown.mid(start, end - start);
}

int TextFieldAccessible::characterCount() const
{
    return static_cast<int>(shownText().size());
}

QString TextFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int length = characterCount();
    // An offset equal to the length is accepted, so the run also covers the position after the
    // last character; outside that range, bounds of -1 mark no run.
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
    const QLocale locale;
    if (!inside || locale.language() == QLocale::C) {
        return {};
    }
    // A locale named pt_BR gives "language:pt-BR;".
    return QStringLiteral("language:%1;").arg(locale.name().replace(QLatin1Char('_'), QLatin1Char('-')));
}

// A field has one selection: a new one takes its place.
void TextFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    int start = 0;
    int end = 0;
    shownSelection(&start, &end);
    // Only index 0 with a non-empty range is a selection; anything else reports 0 to 0.
    const bool valid = selectionIndex == 0 && start != end;
    *startOffset = valid ? start : 0;
    *endOffset = valid ? end : 0;
}

int TextFieldAccessible::selectionCount() const
{
    int start = 0;
    int end = 0;
    shownSelection(&start, &end);
    return start != end ? 1 : 0;
}

void TextFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        // Collapses the selection onto the caret, leaving the caret where it was.
        const int at = caret();
        select(at, at);
    }
}

void TextFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        const int length = characterCount();
        select(std::clamp(startOffset, 0, length), std::clamp(endOffset, 0, length));
    }
}

int TextFieldAccessible::cursorPosition() const
{
    return caret();
}

void TextFieldAccessible::setCursorPosition(int position)
{
    const int at = std::clamp(position, 0, characterCount());
    select(at, at);
}

QRect TextFieldAccessible::characterRect(int offset) const
{
    // An offset at or past the end has no character, so the rectangle is empty.
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    const QRect local = characterBox(offset);
    return {widget()->mapToGlobal(local.topLeft()), local.size()};
}

int TextFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = widget()->mapFromGlobal(point);
    if (!widget()->rect().contains(local)) {
        return -1;
    }
    return offsetAt(local);
}

void TextFieldAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // Only the start of the range is brought into view.
    bringIntoView(startIndex);
}

} // namespace tarvell::ui
