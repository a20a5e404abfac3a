#pragma once

#include <QObject>
#include <QPoint>

class QWidget;
class QWindow;

namespace tarvell::ui {

class ClockTimeField;

// While its field has the focus, drops a mouse press (with its release and
// double click) or a wheel turn on another control of the same window that
// would take the focus from a field that fails its completeness check, and
// has the check report the failure instead. The press never reaches the other
// control, so a button does not click and a radio button does not check.
class ForeignPressGuard : public QObject {
public:
    explicit ForeignPressGuard(ClockTimeField* field);

    // Watches the application's events while active.
    void setActive(bool active);
    // Drops the rest of the current press (its widget-level events and its
    // release); for a press whose focus change the field has already undone.
    void swallowCurrentPress() { swallowing_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterWindowEvent(QEvent* event);
    bool filterWidgetEvent(QWidget* widget, QEvent* event);
    bool wouldTakeFocus(const QPoint& windowPoint, Qt::FocusPolicy policy) const;
    bool refusesToLeave() const;
    void report() const;
    bool endSwallowingOn(QEvent* event);

    ClockTimeField* field_;
    bool active_ = false;
    bool swallowing_ = false;
};

} // namespace tarvell::ui
