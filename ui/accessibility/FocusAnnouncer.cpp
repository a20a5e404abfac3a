#include "ui/accessibility/FocusAnnouncer.h"

#include "ui/accessibility/AccessibleEvents.h"
#include "ui/accessibility/ShownNotification.h"

#include <QApplication>

#include <algorithm>

namespace tarvell::ui {

FocusAnnouncer::FocusAnnouncer(QWidget* window)
    : QObject(window), focused_(QApplication::focusWidget()), window_(window)
{
    // Qt tells of a focus change before it tells assistive technology, so a
    // description put back here is the one the screen reader reads with the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        focusChanged(now);
    });
}

FocusAnnouncer::Carried* FocusAnnouncer::carriedBy(const QWidget* control)
{
    const auto found = std::find_if(carried_.begin(), carried_.end(), [control](const Carried& entry) {
        return entry.control == control;
    });
    return found != carried_.end() ? &*found : nullptr;
}

void FocusAnnouncer::setDescription(QWidget* control, const QString& text)
{
    if (Carried* entry = carriedBy(control); entry != nullptr) {
        entry->lasting = text;
        return;
    }
    if (control == focused_ && control->accessibleDescription() != text) {
        carried_.push_back({control, text, true, std::nullopt, std::nullopt});
        return;
    }
    control->setAccessibleDescription(text);
}

// After the act is over, so that it follows whatever Qt tells of the act
// itself (a check box's new state): Orca cuts short what it is saying when
// the next thing comes.
void FocusAnnouncer::notify(const QString& text)
{
    if (AccessibleEventsListened()) {
        QMetaObject::invokeMethod(
            this, [this, text] { ShowNotification(window_, text); }, Qt::QueuedConnection);
    }
}

void FocusAnnouncer::announce(QWidget* hearer, const QString& text)
{
    carry(hearer, text, hearer == focused_);
}

// A description changed on the focused control would be spoken at once, so
// it changes as the focus leaves (to the box).
void FocusAnnouncer::announceOnReturn(QWidget* hearer, const QString& text, Return told)
{
    if (hearer != focused_) {
        carry(hearer, text, false);
    } else {
        if (carriedBy(hearer) == nullptr) {
            carried_.push_back({hearer, hearer->accessibleDescription(), false, std::nullopt, std::nullopt});
        }
        Carried* entry = carriedBy(hearer);
        entry->delivered = false;
        entry->pending = text;
    }
    if (told == Return::Notified) {
        carriedBy(hearer)->notice = text;
    }
}

void FocusAnnouncer::carry(QWidget* hearer, const QString& text, bool now)
{
    if (now) {
        notify(text);
    }
    if (Carried* entry = carriedBy(hearer); entry != nullptr) {
        entry->delivered = now;
        entry->pending.reset();
        entry->notice.reset();
    } else {
        carried_.push_back({hearer, hearer->accessibleDescription(), now, std::nullopt, std::nullopt});
    }
    hearer->setAccessibleDescription(text);
}

void FocusAnnouncer::focusChanged(QWidget* now)
{
    focused_ = now;
    std::erase_if(carried_, [](const Carried& entry) { return entry.control == nullptr; });
    for (Carried& entry : carried_) {
        if (entry.pending && entry.control != now) {
            entry.control->setAccessibleDescription(*entry.pending);
            entry.pending.reset();
        }
    }
    Carried* entry = carriedBy(now);
    if (entry == nullptr) {
        return;
    }
    if (!entry->delivered && !entry->pending) {
        // The announcement goes out with this focus.
        entry->delivered = true;
        if (entry->notice) {
            notify(*entry->notice);
            entry->notice.reset();
        }
        return;
    }
    QPointer<QWidget> control = entry->control;
    const QString lasting = entry->lasting;
    std::erase_if(carried_, [now](const Carried& carried) { return carried.control == now; });
    control->setAccessibleDescription(lasting);
}

} // namespace tarvell::ui
