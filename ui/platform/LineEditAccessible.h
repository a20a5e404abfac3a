#pragma once

#include <QAccessibleWidget>
#include <QString>

class QLineEdit;

namespace tarvell::ui {

// What assistive technology sees of a plain QLineEdit: what Qt shows of it,
// an editable text with its name, text, caret and selection, but with the
// text's attributes told as one run over the whole text (WholeTextAttributeRun).
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLineEdit* lineEdit() const;
};

// Registers the interface for every plain QLineEdit; safe to call more than once.
void InstallLineEditAccessibility();

} // namespace tarvell::ui
