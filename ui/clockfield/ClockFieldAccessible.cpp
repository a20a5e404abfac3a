#include "ui/clockfield/ClockFieldAccessible.h"

#include "ui/clockfield/ClockTimeField.h"
#include "ui/platform/AccessibleEvents.h"
#include "ui/platform/AccessibleFactory.h"

#include <QAccessible>

#include <algorithm>

namespace tarvell::ui {

void InstallClockFieldAccessibility()
{
    InstallAccessibleFor<ClockTimeField, ClockFieldAccessible>();
}

// Only the characters that changed, as a stock line edit tells them: a screen
// reader would read a change of the whole text as text put there by the
// program. The user's edit widens it to the positions it touched (coverStart
// to coverEnd), even where a digit stays as it was.
void NotifyClockFieldText(
    ClockTimeField* field, const QString& before, const QString& after, int coverStart, int coverEnd)
{
    const int length = static_cast<int>(std::min(before.size(), after.size()));
    int first = 0;
    while (first < length && before[first] == after[first]) {
        ++first;
    }
    int tail = 0;
    while (tail < length - first && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    if (coverStart < coverEnd && first == length) {
        first = coverStart;
        tail = length - coverEnd;
    } else if (coverStart < coverEnd) {
        first = std::min(first, coverStart);
        tail = std::max(0, std::min(tail, length - coverEnd));
    }
    const QString removed = before.mid(first, before.size() - first - tail);
    const QString inserted = after.mid(first, after.size() - first - tail);
    if (removed.isEmpty() && inserted.isEmpty()) {
        return;
    }
    QAccessibleTextUpdateEvent textEvent(field, first, removed, inserted);
    SendAccessibleEvent(textEvent);
}

void NotifyClockFieldCaret(ClockTimeField* field, const ClockFieldEditor& editor)
{
    if (!field->hasFocus()) {
        return;
    }
    QAccessibleTextCursorEvent caretEvent(field, editor.caret());
    SendAccessibleEvent(caretEvent);
    QAccessibleTextSelectionEvent selectionEvent(field, editor.selectionStart(), editor.selectionEnd());
    SendAccessibleEvent(selectionEvent);
}

ClockFieldAccessible::ClockFieldAccessible(ClockTimeField* field) : TextFieldAccessible(field) {}

QString ClockFieldAccessible::shownText() const
{
    return field()->displayText();
}

ClockTimeField* ClockFieldAccessible::field() const
{
    return static_cast<ClockTimeField*>(widget());
}

// Only a field with the focus shows its selection, and a screen reader hears
// of it only there: Orca reads the selections of the fields around the focused
// one along with its own.
bool ClockFieldAccessible::showsSelection() const
{
    return field()->hasFocus() && field()->editor().hasSelection();
}

void ClockFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const ClockFieldEditor& editor = field()->editor();
    const bool valid = selectionIndex == 0 && showsSelection();
    *startOffset = valid ? editor.selectionStart() : 0;
    *endOffset = valid ? editor.selectionEnd() : 0;
}

int ClockFieldAccessible::selectionCount() const
{
    return showsSelection() ? 1 : 0;
}

void ClockFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        const int caret = field()->editor().caret();
        field()->setSelection(caret, caret);
    }
}

void ClockFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        field()->setSelection(startOffset, endOffset);
    }
}

int ClockFieldAccessible::cursorPosition() const
{
    return field()->editor().caret();
}

void ClockFieldAccessible::setCursorPosition(int position)
{
    field()->setSelection(position, position);
}

QRect ClockFieldAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= ClockFieldEditor::kLength) {
        return {};
    }
    const ClockFieldGeometry geometry = field()->textGeometry();
    const QRect area = field()->textArea();
    const int left = geometry.boundaryX(offset);
    const QRect local(left, area.top(), geometry.boundaryX(offset + 1) - left, area.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int ClockFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local)) {
        return -1;
    }
    const ClockFieldGeometry geometry = field()->textGeometry();
    int offset = 0;
    while (offset < ClockFieldEditor::kLength - 1 && local.x() >= geometry.boundaryX(offset + 1)) {
        ++offset;
    }
    return offset;
}

void ClockFieldAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/)
{
    // The whole text is always in view.
}

} // namespace tarvell::ui
