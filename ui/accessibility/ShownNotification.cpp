/*
 * Speaks a text through a per-window accessible object that has no QObject of its own. The text
 * becomes the object's name, then a hide event and a show event for it go out through
 * SendAccessibleEvent, so an installed hook sees them too. NoticeOf makes and registers the object
 * once per window, and removes it from Qt's registry when the window is destroyed.
 */
#include "ui/accessibility/ShownNotification.h"

#include "ui/accessibility/AccessibleEvents.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

namespace tarvell::ui {
namespace {

class NoticeAccessible : public QAccessibleInterface {
public:
    explicit NoticeAccessible(QWidget* window) : window_(window) {}

    void setNotice(const QString& text) { text_ = text; }

    // Valid only while the window lives, since the QPointer turns null once it is destroyed.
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

// One notification per window, made on first use and owned by Qt's registry
// until the window goes.
NoticeAccessible* NoticeOf(QWidget* window)
{
    // Keyed by window pointer, this holds the Id Qt returned at registration, not the object,
    // which Qt's registry owns.
    static std::unordered_map<const QWidget*, QAccessible::Id> notices;
    if (const auto found = notices.find(window); found != notices.end()) {
        return static_cast<NoticeAccessible*>(QAccessible::accessibleInterface(found->second));
    }
    auto* notice = new NoticeAccessible(window);
    notices.emplace(window, QAccessible::registerAccessibleInterface(notice));
    // The entry is erased here, so a later window at the same address gets a fresh object rather
    // than an Id Qt has already deleted.
    QObject::connect(window, &QObject::destroyed, [window] {
        if (const auto found = notices.find(window); found != notices.end()) {
            QAccessible::deleteAccessibleInterface(found->second);
            notices.erase(found);
        }
    });
    return notice;
}

} // namespace

void ShowNotification(QWidget* window, const QString& text)
{
    if (window == nullptr) {
        return;
    }
    NoticeAccessible* notice = NoticeOf(window);
    notice->setNotice(text);
    // Hide before show, so the same object, already shown for an earlier text, is shown again for
    // each new one.
    QAccessibleEvent hide(notice, QAccessible::ObjectHide);
    SendAccessibleEvent(hide);
    QAccessibleEvent show(notice, QAccessible::ObjectShow);
    SendAccessibleEvent(show);
}

} // namespace tarvell::ui
