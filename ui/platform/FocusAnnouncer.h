#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace tarvell::ui {

// Tells a screen reader something about the control that has the focus, or
// is about to get it. Qt 6.4 has no announcement of its own, and Orca reads a
// control's description with the focus but cannot read a changed one (Qt
// sends the control, not the text, and Orca fails on it). So an announcement
// becomes the description of a control that the focus is coming to, and
// for the control that has the focus already a notification that Orca
// speaks at once, besides its description, which Orca's Where Am I reads.
// The control's lasting description comes back the next time the focus
// comes to it. The notification is no widget: nothing shows on screen.
class FocusAnnouncer : public QObject {
public:
    explicit FocusAnnouncer(QWidget* window);
    ~FocusAnnouncer() override;
    FocusAnnouncer(const FocusAnnouncer&) = delete;
    FocusAnnouncer& operator=(const FocusAnnouncer&) = delete;

    // The description `control` carries for good. A control that has the
    // focus keeps what it says now until the focus next comes to it: told
    // at once, the new description would be spoken there and then.
    void setDescription(QWidget* control, const QString& text);
    // Tells `text` through `hearer`: at once when the hearer has the focus,
    // else when the focus next comes to it.
    void announce(QWidget* hearer, const QString& text);

private:
    struct Carried {
        QPointer<QWidget> control;
        QString lasting;
        bool delivered;
    };

    Carried* carriedBy(const QWidget* control);
    void focusChanged(QWidget* now);
    void notify(const QString& text);
    void showNotice(const QString& text);

    std::vector<Carried> carried_;
    // The control that has the focus as the last focus change left it; a
    // control that is only now getting the focus is not it yet.
    QPointer<QWidget> focused_;
    QPointer<QWidget> window_;
    QAccessible::Id notice_ = 0; // made on first use; Qt's registry owns it
};

} // namespace tarvell::ui
