#pragma once

#include "ui/platform/TextFieldAccessible.h"

#include <QString>

namespace tarvell::ui {

class ClockFieldEditor;
class ClockTimeField;

// What assistive technology sees of a clock-time field: a text field
// (TextFieldAccessible) holding the five characters the field shows, with
// its caret and, while the field has the focus, its selection.
class ClockFieldAccessible : public TextFieldAccessible {
public:
    explicit ClockFieldAccessible(ClockTimeField* field);

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    QString shownText() const override;

private:
    ClockTimeField* field() const;
    bool showsSelection() const;
};

// Registers the interface with Qt's accessibility; safe to call more than once.
void InstallClockFieldAccessibility();

// Change notifications for assistive technology.
// The change from `before` to `after` (texts of the same length) over the
// positions [first, end); nothing when that is empty.
void NotifyClockFieldText(
    ClockTimeField* field, const QString& before, const QString& after, int first, int end);
void NotifyClockFieldCaret(ClockTimeField* field, const ClockFieldEditor& editor);

} // namespace tarvell::ui
