#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace tarvell::ui {

// Tells a screen reader something about the control that has the focus, or
// is about to get it. Orca 43 reads a control's description with the focus
// but cannot read a changed one: Qt 6.4's AT-SPI bridge sends the control,
// not the new text, with the change, and Orca fails on it. So an
// announcement becomes the description of a control that the focus is
// coming to, and for the control that has the focus already a notification
// that Orca speaks at once (ShownNotification), besides its description,
// which Orca's Where Am I reads. The control's lasting description comes
// back the next time the focus comes to it.
class FocusAnnouncer : public QObject {
public:
    explicit FocusAnnouncer(QWidget* window);
    ~FocusAnnouncer() override = default;
    FocusAnnouncer(const FocusAnnouncer&) = delete;
    FocusAnnouncer& operator=(const FocusAnnouncer&) = delete;

    // The description `control` carries for good. A control that has the
    // focus keeps what it says now until the focus next comes to it: told
    // at once, the new description would be spoken there and then.
    void setDescription(QWidget* control, const QString& text);
    // Tells `text` through `hearer`: at once when the hearer has the focus,
    // else when the focus next comes to it.
    void announce(QWidget* hearer, const QString& text);
    // How a control tells an announcement when the focus comes back: in its
    // description, which a screen reader reads with the focus, or, for a
    // control whose focus is told through a part of it (the table's cell),
    // in a notification as well.
    enum class Return { Described, Notified };
    // Tells `text` through `hearer` when the focus next comes to it, even if
    // it has the focus now: a message box is about to take the focus, and
    // gives it back when it closes.
    void announceOnReturn(QWidget* hearer, const QString& text, Return told = Return::Described);

private:
    struct Carried {
        QPointer<QWidget> control;
        QString lasting;
        bool delivered;
        // An announcement that becomes the description once the focus has left.
        std::optional<QString> pending;
        // An announcement notified when the focus comes back.
        std::optional<QString> notice;
    };

    Carried* carriedBy(const QWidget* control);
    void focusChanged(QWidget* now);
    void carry(QWidget* hearer, const QString& text, bool now);
    void notify(const QString& text);

    std::vector<Carried> carried_;
    // The control that has the focus as the last focus change left it; a
    // control that is only now getting the focus is not it yet.
    QPointer<QWidget> focused_;
    QPointer<QWidget> window_;
};

} // namespace tarvell::ui
