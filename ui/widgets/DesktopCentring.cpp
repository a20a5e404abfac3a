#include "ui/widgets/DesktopCentring.h"

#include "ui/widgets/CenteredOrigin.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tarvell::ui {

DesktopCentring::DesktopCentring(QWidget* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

// The frame as the platform window knows it, not as QWidget::frameGeometry()
// tells it: with Qt 6.4.2 on xcb that is at times wrong at the first paint
// after the window manager has reparented the window (a size of 1x1 in about
// one start in ten under openbox, which put the client's corner at the
// desktop's centre), while QWindow::frameMargins() is already right.
QMargins DesktopCentring::frameMargins() const
{
    const QWindow* handle = window_->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

bool DesktopCentring::frameKnown() const
{
    return !frameMargins().isNull();
}

void DesktopCentring::centre()
{
    const QRect desktop = window_->screen()->virtualGeometry();
    const QMargins frame = frameMargins();
    const PixelPoint origin =
        CenteredClientOrigin(PixelRect{desktop.x(), desktop.y(), desktop.width(), desktop.height()},
                             window_->width(),
                             window_->height(),
                             FrameMargins{frame.left(), frame.top(), frame.right(), frame.bottom()});
    // The client geometry, which no frame width of QWidget's own enters.
    window_->setGeometry(QRect(QPoint(origin.x, origin.y), window_->size()));
}

void DesktopCentring::stopWatching()
{
    window_->removeEventFilter(this);
    placedAt_.reset();
}

bool DesktopCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        if (!placedAt_.has_value()) {
            centre();
            if (frameKnown()) {
                stopWatching();
            } else {
                placedAt_ = window_->geometry().topLeft();
            }
        }
        break;
    // The frame is there by the first paint after mapping, or by one of
    // these at the latest.
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ActivationChange:
        if (placedAt_.has_value() && frameKnown()) {
            const bool movedElsewhere = window_->geometry().topLeft() != *placedAt_;
            stopWatching();
            if (!movedElsewhere) {
                centre();
            }
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace tarvell::ui
