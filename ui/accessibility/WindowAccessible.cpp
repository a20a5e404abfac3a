#include "ui/accessibility/WindowAccessible.h"

#include "ui/accessibility/AccessibleEventVeto.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace tarvell::ui {
namespace {

// Qt 6.4's AT-SPI bridge hears a window's activation through an
// application-wide event filter. Once one of the program's dialogs has gone,
// this filter, put ahead of the bridge's, hands the next activation of a
// window straight to the window and no further.
class ActivationAfterDialog : public QObject {
public:
    ActivationAfterDialog() : QObject(qApp) {}

    // A dialog of the program stopped being active.
    void dialogLeft()
    {
        armed_ = true;
        // The last filter installed is asked first.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!armed_ || event->type() != QEvent::WindowActivate) {
            return false;
        }
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow() || qobject_cast<QDialog*>(window) != nullptr) {
            return false;
        }
        armed_ = false;
        static_cast<QObject*>(window)->event(event);
        return true;
    }

private:
    bool armed_ = false;
};

bool DialogLeft(QAccessibleEvent& event)
{
    if (event.type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent&>(event).changedStates().active) {
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(event.object());
    return dialog != nullptr && !dialog->isActiveWindow();
}

} // namespace

WindowAccessible::WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

void KeepReturnsFromDialogsQuiet()
{
    static const bool installed = [] {
        auto* activation = new ActivationAfterDialog;
        AddAccessibleEventVeto([activation](QAccessibleEvent& event) {
            if (DialogLeft(event)) {
                activation->dialogLeft();
            }
            return false;
        });
        return true;
    }();
    (void)installed;
}

} // namespace tarvell::ui
