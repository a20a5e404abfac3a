/*
 * Exposes a QLineEdit to assistive technology by passing the text interface's queries on to the
 * edit: its displayed text, its selection, its cursor, where each character lies and which
 * character lies under a point. The base class TextFieldAccessible builds text slices and
 * attribute runs from shownText(), and this class answers that call. InstallLineEditAccessibility
 * registers the class through the factory template. The interface's selection index 0 stands for
 * the edit's single selection, and no other index is served.
 */
#include "ui/platform/LineEditAccessible.h"

#include "ui/platform/AccessibleFactory.h"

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
    // displayText() applies the echo mode, so in Password mode the reader gets the mask
    // characters, not the typed text.
    return lineEdit()->displayText();
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = TextFieldAccessible::state();
    // Both flags follow isReadOnly, replacing the base class's unconditional editable.
    state.editable = !lineEdit()->isReadOnly();
    state.readOnly = lineEdit()->isReadOnly();
    // Any echo mode other than Normal counts as a password field, NoEcho and PasswordEchoOnEdit
    // included.
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    // Without selected text, or for any index but 0, both offsets are 0, which is an empty range.
    const bool valid = selectionIndex == 0 && lineEdit()->hasSelectedText();
    *startOffset = valid ? lineEdit()->selectionStart() : 0;
    *endOffset = valid ? lineEdit()->selectionEnd() : 0;
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        lineEdit()->deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // The interface passes an end offset and QLineEdit wants a length: start 3 and end 7
        // select 4 characters from offset 3.
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

// Where the character lies while the text is not scrolled, which it never is
// while the text fits the field.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString shown = shownText();
    // An offset past the last shown character gives a null rectangle, and so does every offset in
    // an empty field.
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    QStyleOptionFrame option;
    option.initFrom(lineEdit());
    const QRect contents = lineEdit()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, lineEdit())
                               .marginsRemoved(lineEdit()->textMargins());
    const QFontMetrics metrics(lineEdit()->font());
    // With contents starting at x 5 and "ab" measuring 14 pixels, offset 2 starts at 5 + 2 + 14 =
    // 21 in the edit's coordinates.
    const int left = contents.left() + kLineEditTextMargin + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(shown.at(offset)), contents.height());
    // Accessibility rectangles are in screen coordinates, so only the top left is mapped; the size
    // is unchanged.
    return {lineEdit()->mapToGlobal(local.topLeft()), local.size()};
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = lineEdit()->mapFromGlobal(point);
    // A point outside the edit's rectangle yields -1 rather than a cursor position.
    if (!lineEdit()->rect().contains(local)) {
        return -1;
    }
    return lineEdit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // Moving the cursor makes QLineEdit scroll the start of the substring into view; the end index
    // plays no part.
    lineEdit()->setCursorPosition(startIndex);
}

} // namespace tarvell::ui
