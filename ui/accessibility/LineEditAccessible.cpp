#include "ui/accessibility/LineEditAccessible.h"

#include "ui/accessibility/AccessibleFactory.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarvell::ui {
namespace {

// Qt's line edit keeps this many pixels between its contents edge and the text.
constexpr int kLineEditTextMargin = 2;

} // namespace

void InstallLineEditAccessibility()
{
    InstallAccessibleFor<QLineEdit, LineEditAccessible>();
}

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : TextFieldAccessible(edit) {}

QLineEdit* LineEditAccessible::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::shownText() const
{
    return lineEdit()->displayText();
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = TextFieldAccessible::state();
    state.editable = !lineEdit()->isReadOnly();
    state.readOnly = lineEdit()->isReadOnly();
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

int LineEditAccessible::caret() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::shownSelection(int* start, int* end) const
{
    const bool selected = lineEdit()->hasSelectedText();
    *start = selected ? lineEdit()->selectionStart() : 0;
    *end = selected ? lineEdit()->selectionEnd() : 0;
}

void LineEditAccessible::select(int start, int end)
{
    if (start == end) {
        lineEdit()->setCursorPosition(start);
    } else {
        lineEdit()->setSelection(start, end - start);
    }
}

// Where the character lies while the text is not scrolled, which it never is
// while the text fits the field.
QRect LineEditAccessible::characterBox(int offset) const
{
    const QString shown = shownText();
    QStyleOptionFrame option;
    option.initFrom(lineEdit());
    const QRect contents = lineEdit()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, lineEdit())
                               .marginsRemoved(lineEdit()->textMargins());
    const QFontMetrics metrics(lineEdit()->font());
    const int left = contents.left() + kLineEditTextMargin + metrics.horizontalAdvance(shown.left(offset));
    return {left, contents.top(), metrics.horizontalAdvance(shown.at(offset)), contents.height()};
}

int LineEditAccessible::offsetAt(QPoint local) const
{
    return lineEdit()->cursorPositionAt(local);
}

// A line edit scrolls its text to keep the caret in view.
void LineEditAccessible::bringIntoView(int offset)
{
    lineEdit()->setCursorPosition(offset);
}

} // namespace tarvell::ui
