#include "ui/clockfield/ClockFieldAccessible.h"

#include "ui/accessibility/AccessibleEvents.h"
#include "ui/accessibility/AccessibleFactory.h"
#include "ui/clockfield/ClockTimeField.h"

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

int ClockFieldAccessible::caret() const
{
    return field()->editor().caret();
}

// Only a field with the focus shows its selection, and a screen reader hears
// of it only there: Orca reads the selections of the fields around the focused
// one along with its own.
void ClockFieldAccessible::shownSelection(int* start, int* end) const
{
    const ClockFieldEditor& editor = field()->editor();
    const bool shown = field()->hasFocus() && editor.hasSelection();
    *start = shown ? editor.selectionStart() : 0;
    *end = shown ? editor.selectionEnd() : 0;
}

void ClockFieldAccessible::select(int start, int end)
{
    field()->setSelection(start, end);
}

QRect ClockFieldAccessible::characterBox(int offset) const
{
    const ClockFieldGeometry geometry = field()->textGeometry();
    const QRect area = field()->textArea();
    const int left = geometry.boundaryX(offset);
    return {left, area.top(), geometry.boundaryX(offset + 1) - left, area.height()};
}

int ClockFieldAccessible::offsetAt(QPoint local) const
{
    const ClockFieldGeometry geometry = field()->textGeometry();
    int offset = 0;
    while (offset < ClockFieldEditor::kLength - 1 && local.x() >= geometry.boundaryX(offset + 1)) {
        ++offset;
    }
    return offset;
}

} // namespace tarvell::ui
