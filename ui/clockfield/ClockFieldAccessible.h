#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace tarvell::ui {

class ClockFieldEditor;
class ClockTimeField;

// What assistive technology sees of a clock-time field: an editable text
// named by the field's accessible name, holding the text the field shows.
class ClockFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ClockFieldAccessible(ClockTimeField* field);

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
    ClockTimeField* field() const;
    bool showsSelection() const;
};

// Registers the interface with Qt's accessibility; safe to call more than once.
void InstallClockFieldAccessibility();

// Change notifications for assistive technology.
// The change from `before` to `after`, at least over [coverStart, coverEnd):
// the positions the user's edit touched.
void NotifyClockFieldText(
    ClockTimeField* field, const QString& before, const QString& after, int coverStart = 0, int coverEnd = 0);
void NotifyClockFieldCaret(ClockTimeField* field, const ClockFieldEditor& editor);

} // namespace tarvell::ui
