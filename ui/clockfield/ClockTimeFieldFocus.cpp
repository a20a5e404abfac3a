#include "ui/clockfield/ClockTimeField.h"

#include "ui/clockfield/ClockFieldAccessible.h"
#include "ui/clockfield/ForeignPressGuard.h"
#include "ui/platform/GuardedCall.h"

#include <QApplication>
#include <QFocusEvent>

// How the field takes and gives up the focus.

namespace tarvell::ui {

void ClockTimeField::focusInEvent(QFocusEvent* event)
{
    guard_->setActive(true);
    const Qt::FocusReason reason = event->reason();
    const bool sameFocusBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                               reason == Qt::MenuBarFocusReason;
    if (!sameFocusBack && !reclaimingFocus_) {
        editor_.rememberText();
        if (reason != Qt::MouseFocusReason) {
            selectAll();
        }
    }
    NotifyClockFieldCaret(this, editor_);
    update();
}

bool ClockTimeField::isMoveToAnotherControl(const QFocusEvent* event) const
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason) {
        return false;
    }
    const QWidget* next = QApplication::focusWidget();
    return next != nullptr && next != this && next->window() == window();
}

void ClockTimeField::focusOutEvent(QFocusEvent* event)
{
    guard_->setActive(false);
    selectingWithMouse_ = false;
    update();
    if (!isMoveToAnotherControl(event)) {
        return;
    }
    if (!editor_.passesCompletenessCheck()) {
        // Something moved the focus without asking the field first: take it back.
        reclaimFocus();
        if (event->reason() == Qt::MouseFocusReason) {
            guard_->swallowCurrentPress();
        }
        GuardedCall(this, [this] { checkComplete(); });
        return;
    }
    GuardedCall(this, [this] { emit exited(); });
}

bool ClockTimeField::focusNextPrevChild(bool next)
{
    if (!editor_.passesCompletenessCheck()) {
        GuardedCall(this, [this] { checkComplete(); });
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace tarvell::ui
