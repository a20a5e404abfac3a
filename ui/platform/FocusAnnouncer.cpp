#include "ui/platform/FocusAnnouncer.h"

#include "ui/platform/AccessibleEvents.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QWindow>

#include <algorithm>

namespace tarvell::ui {
namespace {

// A notification of the window's that assistive technology can read, with
// no place on screen: Orca speaks a notification when it shows.
class NoticeAccessible : public QAccessibleInterface {
public:
    explicit NoticeAccessible(QWidget* window) : window_(window) {}

    void setNotice(const QString& text) { text_ = text; }

    bool isValid() const override { return window_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ != nullptr ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString text_;
};

} // namespace

FocusAnnouncer::FocusAnnouncer(QWidget* window)
    : QObject(window), focused_(QApplication::focusWidget()), window_(window)
{
    // Qt tells of a focus change before it tells assistive technology, so a
    // description put back here is the one the screen reader reads with the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        focusChanged(now);
    });
}

FocusAnnouncer::~FocusAnnouncer()
{
    if (notice_ != 0) {
        QAccessible::deleteAccessibleInterface(notice_);
    }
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
        carried_.push_back({control, text, true});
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
            this, [this, text] { showNotice(text); }, Qt::QueuedConnection);
    }
}

void FocusAnnouncer::showNotice(const QString& text)
{
    if (window_ == nullptr) {
        return;
    }
    if (notice_ == 0) {
        notice_ = QAccessible::registerAccessibleInterface(new NoticeAccessible(window_));
    }
    QAccessibleInterface* notice = QAccessible::accessibleInterface(notice_);
    static_cast<NoticeAccessible*>(notice)->setNotice(text);
    QAccessibleEvent hide(notice, QAccessible::ObjectHide);
    SendAccessibleEvent(hide);
    QAccessibleEvent show(notice, QAccessible::ObjectShow);
    SendAccessibleEvent(show);
}

void FocusAnnouncer::announce(QWidget* hearer, const QString& text)
{
    const bool delivered = hearer == focused_;
    if (delivered) {
        notify(text);
    }
    if (Carried* entry = carriedBy(hearer); entry != nullptr) {
        entry->delivered = delivered;
    } else {
        carried_.push_back({hearer, hearer->accessibleDescription(), delivered});
    }
    hearer->setAccessibleDescription(text);
}

void FocusAnnouncer::focusChanged(QWidget* now)
{
    focused_ = now;
    std::erase_if(carried_, [](const Carried& entry) { return entry.control == nullptr; });
    Carried* entry = carriedBy(now);
    if (entry == nullptr) {
        return;
    }
    if (!entry->delivered) {
        // The announcement goes out with this focus.
        entry->delivered = true;
        return;
    }
    QPointer<QWidget> control = entry->control;
    const QString lasting = entry->lasting;
    std::erase_if(carried_, [now](const Carried& carried) { return carried.control == now; });
    control->setAccessibleDescription(lasting);
}

} // namespace tarvell::ui
