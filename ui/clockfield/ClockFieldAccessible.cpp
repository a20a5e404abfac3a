#include "ui/clockfield/ClockFieldAccessible.h"

#include "ui/clockfield/ClockTimeField.h"
#include "ui/platform/AccessibleEvents.h"
#include "ui/platform/AccessibleFactory.h"

#include <QAccessible>

namespace tarvell::ui {

void InstallClockFieldAccessibility()
{
    InstallAccessibleFor<ClockTimeField, ClockFieldAccessible>();
}

// Only the characters that changed, as a stock line edit tells them: a screen
// reader would read a change of the whole text as text put there by the
// program.
void NotifyClockFieldText(
    ClockTimeField* field, const QString& before, const QString& after, int first, int end)
{
    if (first >= end) {
        return;
    }
    QAccessibleTextUpdateEvent textEvent(
        field, first, before.mid(first, end - first), after.mid(first, end - first));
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
