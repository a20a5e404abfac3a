#include "ui/clockfield/ClockTimeField.h"

#include "ui/clockfield/ClockFieldAccessible.h"
#include "ui/clockfield/ForeignPressGuard.h"
#include "ui/platform/GuardedCall.h"

#include <QApplication>
#include <QFocusEvent>

// How the field takes and gives up the focus.

namespace tarvell::ui {
namespace {

// The focus the field had comes back with its window: caret and selection stay.
bool IsFocusComingBack(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

} // namespace

void ClockTimeField::expectFocus(Qt::FocusReason reason)
{
    if (hasFocus()) {
        receiveFocus(reason);
        NotifyClockFieldCaret(this, editor_);
        update();
    } else {
        expectedFocus_ = reason;
    }
}

void ClockTimeField::receiveFocus(Qt::FocusReason reason)
{
    expectedFocus_.reset();
    if (IsFocusComingBack(reason)) {
        return;
    }
    editor_.rememberText();
    if (reason != Qt::MouseFocusReason) {
        selectAll();
    }
}

void ClockTimeField::focusInEvent(QFocusEvent* event)
{
    guard_->setActive(true);
    if (reclaimingFocus_) {
        // Back after a refused move: the caret goes where the check puts it.
        expectedFocus_.reset();
    } else {
        receiveFocus(expectedFocus_.value_or(event->reason()));
    }
    NotifyClockFieldCaret(this, editor_);
    update();
}

bool ClockTimeField::isMoveToAnotherControl(const QFocusEvent* event) const
{
    if (IsFocusComingBack(event->reason())) {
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
    // The exit handler may show a box before the next control's focus event
    // is sent; that control then gets the focus only with the window's
    // re-activation, and must still take it as given by this move.
    AnnounceFocus(QApplication::focusWidget(), event->reason());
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
