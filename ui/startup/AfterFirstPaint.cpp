/*
 * Installs an application-wide event filter that waits for the first paint event sent to any
 * top-level window. At that event the filter removes itself and queues the work, which runs once
 * from the event loop. After the work, the watcher deletes itself.
 */
#include "ui/startup/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace tarvell::ui {

AfterFirstPaint::AfterFirstPaint(std::function<void()> work, QObject* parent)
    : QObject(parent), work_(std::move(work))
{
}

void AfterFirstPaint::run(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new AfterFirstPaint(std::move(work), app));
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
        // Removing the filter at once keeps later paints, arriving before the queued call runs,
        // from queuing the work again.
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued, so that it runs once this paint is on the screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                work_();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    // Returning false lets every event, this paint included, go on to its widget.
    return false;
}

} // namespace tarvell::ui
