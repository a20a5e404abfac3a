/*
 * Gives a one-line text field the accessible text interface on top of QAccessibleWidget, building
 * every answer from the subclass's shownText(). interface_cast hands out the text interface, and
 * text() returns the shown text for the Value role. Selection, cursor and geometry are left to
 * subclasses.
 */
#include "ui/platform/TextFieldAccessible.h"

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
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TextFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    // Offsets are clamped into the text, and end is kept at or after start: in "abc", (-1, 10)
    // gives "abc" and (2, 1) gives "".
    const int start = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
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
    // An offset equal to the length, the position after the last character, still lies in the
    // single run; outside that range both bounds are -1.
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
    return {};
}

// A field has one selection: a new one takes its place.
void TextFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

} // namespace tarvell::ui
