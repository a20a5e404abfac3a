#pragma once

#include <QWidget>

namespace tarvell::ui {

// A raised vertical line along the widget's left edge: a highlight pixel
// column with a shadow column right of it. It separates groups in a bar.
class BevelLine : public QWidget {
public:
    explicit BevelLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tarvell::ui
