/*
 * Centres a window on its screen's virtual desktop when it is first shown, watching it through an
 * event filter. When the frame is not yet known at show, the client area is centred and its
 * position noted. Once the frame appears, the window is centred again by its frame size, unless it
 * has moved meanwhile, and watching stops.
 */
#include "ui/platform/DesktopCentring.h"

#include "ui/platform/AlignRules.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tarvell::ui {

DesktopCentring::DesktopCentring(QWidget* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

bool DesktopCentring::frameKnown() const
{
    // Until the frame is known, the frame geometry equals the client geometry.
    return window_->frameGeometry() != window_->geometry();
}

void DesktopCentring::centre()
{
    const QRect desktop = window_->screen()->virtualGeometry();
    const QSize outer = window_->frameGeometry().size();
    const PixelPoint origin =
        CenteredOrigin(PixelRect{desktop.x(), desktop.y(), desktop.width(), desktop.height()},
                       outer.width(),
                       outer.height());
    // Before the frame is known this places the client area there; after, the frame.
    window_->move(origin.x, origin.y);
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
        // Only the first show centres: later ones find placedAt_ set or the filter gone.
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
            // Read before stopWatching clears placedAt_; a window moved since it was placed stays
            // where it is.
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
