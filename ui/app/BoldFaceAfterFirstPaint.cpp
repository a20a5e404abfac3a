/*
 * Registers the carried bold face once a window first paints. Install puts a single filter on the
 * application; the first paint of a top-level window removes the filter and queues both the
 * registration and the filter's deletion.
 */
#include "ui/app/BoldFaceAfterFirstPaint.h"

#include "ui/fonts/ApplicationFonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tarvell::ui {

void BoldFaceAfterFirstPaint::Install()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new BoldFaceAfterFirstPaint(app));
}

bool BoldFaceAfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
        // Removed before anything is queued, so later paints of any window cannot queue the
        // registration again.
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued, so that it runs once this paint is on the screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                RegisterApplicationFont(FontFace::Bold);
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    // Never consumes the event, so the paint itself goes on as usual.
    return false;
}

} // namespace tarvell::ui
