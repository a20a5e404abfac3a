#pragma once

#include "ui/accessibility/TextFieldAccessible.h"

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

protected:
    QString shownText() const override;
    int caret() const override;
    void shownSelection(int* start, int* end) const override;
    void select(int start, int end) override;
    QRect characterBox(int offset) const override;
    int offsetAt(QPoint local) const override;

private:
    ClockTimeField* field() const;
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
