/*
 * Watches a scroll area's viewport for drag and drop events and accepts any that carry text. On
 * the drop itself, it queues the text to the handler with a zero-delay timer, so the handler runs
 * after the drop event has returned. The filter's parent is the area, so it lives exactly as long
 * as the area.
 */
#include "ui/window/GridTextDrop.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include <utility>

namespace tarvell::ui {

GridTextDrop::GridTextDrop(QAbstractScrollArea* area, DropHandler handler)
    : QObject(area), handler_(std::move(handler))
{
    // Drops reach a scroll area through its viewport.
    area->viewport()->setAcceptDrops(true);
    area->viewport()->installEventFilter(this);
}

bool GridTextDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        // Every other event goes on to the viewport untouched.
        return QObject::eventFilter(watched, event);
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* mime = drop->mimeData();
    if (mime == nullptr || !mime->hasText()) {
        drop->ignore();
        // Returning true keeps the viewport from handling a drag without text, and ignore()
        // refuses that drag to its source.
        return true;
    }
    // A copy when the source allows one: the source keeps its text.
    if ((drop->possibleActions() & Qt::CopyAction) != 0) {
        drop->setDropAction(Qt::CopyAction);
    }
    // DragEnter and DragMove are accepted as well, or the drop would never be offered.
    drop->accept();
    if (type == QEvent::Drop) {
        // The lambda keeps its own copy of the text rather than the mime data. Because the timer
        // uses this as its context, the handler is not called if the filter is gone first.
        QTimer::singleShot(0, this, [this, text = mime->text()] { handler_(text); });
    }
    return true;
}

} // namespace tarvell::ui
