/*
 * Installs an application-wide event filter while active and decides, for each mouse press, double
 * click, release or wheel event, whether to drop it. Events sent to the field's top-level QWindow
 * go through filterWindowEvent, which hit-tests the point against the window's widgets and drops
 * the event when a widget other than the field would take the focus while the field fails its
 * completeness check. A dropped press sets swallowing_. While it is set, filterWidgetEvent drops
 * the same window's widget-level presses, except on the field, until a release leaves no button
 * down. report runs the field's checkComplete under GuardedCall.
 */
#include "ui/clockfield/ForeignPressGuard.h"

#include "ui/clockfield/ClockTimeField.h"
#include "ui/platform/GuardedCall.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace tarvell::ui {
namespace {

// Follows the focus-proxy chain to its end; a widget without a proxy comes back as it is.
QWidget* DeepestFocusProxy(QWidget* widget)
{
    while (widget->focusProxy() != nullptr) {
        widget = widget->focusProxy();
    }
    return widget;
}

// The same test Qt makes before it gives a widget the focus from the mouse.
bool TakesFocusBy(QWidget* widget, Qt::FocusPolicy policy)
{
    // Every bit of `policy` must be set, so WheelFocus, whose bits include ClickFocus's, asks more
    // than ClickFocus does.
    const auto has = [policy](const QWidget* w) { return (w->focusPolicy() & policy) == policy; };
    // Both the widget and its deepest proxy must accept the focus this way, and a disabled widget
    // never does.
    return widget->isEnabled() && has(widget) && has(DeepestFocusProxy(widget));
}

bool IsMousePress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

} // namespace

ForeignPressGuard::ForeignPressGuard(ClockTimeField* field) : QObject(field), field_(field) {}

void ForeignPressGuard::setActive(bool active)
{
    // A repeated call with the same value leaves the filter and swallowing_ as they are.
    if (active == active_) {
        return;
    }
    active_ = active;
    // A press that was half swallowed before the switch does not carry over into the next
    // activation.
    swallowing_ = false;
    if (active) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool ForeignPressGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Key, move and all other events pass untouched.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::Wheel) {
        return false;
    }
    QWindow* ourWindow = field_->window()->windowHandle();
    // The null test keeps a window that has no handle yet from matching anything.
    if (watched == ourWindow && ourWindow != nullptr) {
        return filterWindowEvent(event);
    }
    // Widget events of any window land here; filterWidgetEvent narrows them to the field's window.
    if (watched->isWidgetType()) {
        return filterWidgetEvent(static_cast<QWidget*>(watched), event);
    }
    return false;
}

// Mouse events reach the window before Qt picks the widget under the pointer
// and moves the focus there; dropping them here leaves every control untouched.
bool ForeignPressGuard::filterWindowEvent(QEvent* event)
{
    // A release is dropped only while a press is being swallowed.
    if (event->type() == QEvent::MouseButtonRelease) {
        return endSwallowingOn(event);
    }
    const bool isWheel = event->type() == QEvent::Wheel;
    // Events sent to the top-level window carry window coordinates, which childAt of the top-level
    // widget takes as they are.
    const QPoint point = static_cast<QSinglePointEvent*>(event)->position().toPoint();
    // A wheel turn is tested against WheelFocus and a press against ClickFocus; the event passes
    // when no other control would take the focus, or when the field passes its check.
    if (!wouldTakeFocus(point, isWheel ? Qt::WheelFocus : Qt::ClickFocus) || !refusesToLeave()) {
        return false;
    }
    // A wheel turn has no release, so only a press starts swallowing.
    if (!isWheel) {
        swallowing_ = true;
    }
    // A double click arrives after a press that was already dropped and reported, so each click
    // pair reports the failure once.
    if (event->type() != QEvent::MouseButtonDblClick) {
        report();
    }
    return true;
}

bool ForeignPressGuard::filterWidgetEvent(QWidget* widget, QEvent* event)
{
    // Acts only while swallowing, never for the field itself, and never for widgets of another
    // window.
    if (!swallowing_ || widget == field_ || widget->window() != field_->window()) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        return endSwallowingOn(event);
    }
    // Presses and double clicks are dropped, but a wheel event that reaches a widget passes.
    return IsMousePress(event);
}

bool ForeignPressGuard::endSwallowingOn(QEvent* event)
{
    if (!swallowing_) {
        return false;
    }
    // buttons() lists the buttons still down after this release, so releasing the left button
    // while the right one is held keeps swallowing on.
    if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        swallowing_ = false;
    }
    return true;
}

bool ForeignPressGuard::wouldTakeFocus(const QPoint& windowPoint, Qt::FocusPolicy policy) const
{
    QWidget* top = field_->window();
    // childAt returns null over the window's own background, and then the top-level widget itself
    // is tested.
    QWidget* hit = top->childAt(windowPoint);
    // Walks up from the hit widget to the first one that would take the focus by this policy, and
    // stops at the window so no outer window is asked.
    for (QWidget* widget = hit != nullptr ? hit : top; widget != nullptr; widget = widget->parentWidget()) {
        if (TakesFocusBy(widget, policy)) {
            // The event counts as foreign only when that widget's focus would land somewhere other
            // than the field; a click on the field, or on a widget whose proxy chain ends at the
            // field, passes.
            return DeepestFocusProxy(widget) != field_;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    // No widget up to the window takes the focus, so the click leaves the focus where it is.
    return false;
}

bool ForeignPressGuard::refusesToLeave() const
{
    // The editor's completeness check decides; a field that passes lets the focus go.
    return !field_->editor().passesCompletenessCheck();
}

void ForeignPressGuard::report() const
{
    // The check runs under GuardedCall with the field, not bare inside the event filter.
    GuardedCall(field_, [this] { field_->checkComplete(); });
}

} // namespace tarvell::ui
