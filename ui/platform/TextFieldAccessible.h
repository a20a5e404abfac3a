#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace tarvell::ui {

// What assistive technology sees of a one-line text field: an editable text
// named by the field's accessible name, holding the text the field shows.
// Its attributes are told as one run over the whole text: Qt 6.4's own line
// edit reports an empty run at each offset, and Orca, which builds the line
// it speaks from the runs, then drops the last character ("00:0", "142").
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

protected:
    virtual QString shownText() const = 0;
};

} // namespace tarvell::ui
