#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>
#include <QString>

namespace tarvell::ui {

// What assistive technology sees of a one-line text field: an editable text
// named by the field's accessible name, holding the text the field shows, with
// its caret and selection. The text interface is written here once; a field
// tells only what differs between its kinds (the hooks below).
//
// Qt 6.4's own line edit reports its text's attributes as an empty run at
// each offset, and Orca 43, which builds the line it speaks from the runs,
// then drops the last character ("00:0", "142"): here the attributes are one
// run over the whole text. The run tells the text's language, the
// application's default locale, for a screen reader that picks its voice by
// it. A Qt whose line edit reports whole runs makes that
// override (attributes) unneeded; the rest stays, as the clock field is no
// line edit.
class TextFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextFieldAccessible(QWidget* field);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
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
    // The text as the field shows it.
    virtual QString shownText() const = 0;
    virtual int caret() const = 0;
    // The selection a screen reader is told of, [start, end); start == end
    // for none.
    virtual void shownSelection(int* start, int* end) const = 0;
    // Selects [start, end) with the caret at end; start == end places the caret.
    virtual void select(int start, int end) = 0;
    // The character at `offset` (within the shown text), in the field's own
    // coordinates.
    virtual QRect characterBox(int offset) const = 0;
    // The offset under `local`, a point inside the field.
    virtual int offsetAt(QPoint local) const = 0;
    // Brings the character at `offset` into view; a field whose whole text is
    // always in view does nothing.
    virtual void bringIntoView(int /*offset*/) {}
};

} // namespace tarvell::ui
