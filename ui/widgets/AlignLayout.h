#pragma once

#include "ui/widgets/AlignRules.h"

#include <QLayout>
#include <QList>

namespace tarvell::ui {

// Children docked to the bottom at a fixed height or filling the rest, the way
// the window's panels follow a resize.
class AlignLayout : public QLayout {
public:
    explicit AlignLayout(QWidget* parent);
    ~AlignLayout() override;

    void addAligned(QWidget* widget, Align rule, int height = 0);

    void addItem(QLayoutItem* item) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

private:
    struct Entry {
        QLayoutItem* item;
        AlignedChild rule;
    };
    QList<Entry> entries_;
};

} // namespace tarvell::ui
