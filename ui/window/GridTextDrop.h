#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractScrollArea;

namespace tarvell::ui {

// Takes text dragged onto a scroll area's cells from anywhere (another
// program included) and hands it on once the drop is over: a message box
// opened in the middle of a drop would keep the source waiting for its end.
class GridTextDrop : public QObject {
    Q_OBJECT

public:
    using DropHandler = std::function<void(const QString& text)>;

    GridTextDrop(QAbstractScrollArea* area, DropHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DropHandler handler_;
};

} // namespace tarvell::ui
