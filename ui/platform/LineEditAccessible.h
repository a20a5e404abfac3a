#pragma once

#include "ui/platform/TextFieldAccessible.h"

class QLineEdit;

namespace tarvell::ui {

// A plain QLineEdit as a text field (TextFieldAccessible): Qt's own view of
// it, with its text's attributes told as one run.
class LineEditAccessible : public TextFieldAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QAccessible::State state() const override;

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
    QLineEdit* lineEdit() const;
};

// Registers the interface for every plain QLineEdit; safe to call more than once.
void InstallLineEditAccessibility();

} // namespace tarvell::ui
