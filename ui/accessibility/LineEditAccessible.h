#pragma once

#include "ui/accessibility/TextFieldAccessible.h"

class QLineEdit;

namespace tarvell::ui {

// A plain QLineEdit as a text field (TextFieldAccessible): Qt's own view of
// it, with its text's attributes told as one run.
class LineEditAccessible : public TextFieldAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QAccessible::State state() const override;

protected:
    QString shownText() const override;
    int caret() const override;
    void shownSelection(int* start, int* end) const override;
    void select(int start, int end) override;
    QRect characterBox(int offset) const override;
    int offsetAt(QPoint local) const override;
    void bringIntoView(int offset) override;

private:
    QLineEdit* lineEdit() const;
};

// Registers the interface for every plain QLineEdit, and keeps back the
// selection notices that come with its focus (LineEditAccessible.cpp); safe
// to call more than once. Needs the application object.
void InstallLineEditAccessibility();

} // namespace tarvell::ui
