// What FocusAnnouncer makes of an announcement: the description a screen
// reader reads with the focus, or a notification it speaks at once, and the
// lasting description back afterwards.

#include "ui/accessibility/FocusAnnouncer.h"
#include "ui/accessibility/AccessibleEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using tarvell::ui::FocusAnnouncer;

namespace {

// A window with three fields, active, the first one focused.
struct AnnouncerWindow {
    // Builds the window, makes it active and gives the first field the focus before the announcer
    // exists, so every test starts with fields[0] focused. The hook keeps only ObjectShow events
    // whose interface has the Notification role, so spoken collects what was notified and never
    // the description changes.
    AnnouncerWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit*& field : fields) {
            field = new QLineEdit(&window);
            layout->addWidget(field);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        // A constructor cannot end the test the way QVERIFY does, so a failed activation is only
        // logged and the focus checks that follow are left to report it.
        if (!QTest::qWaitForWindowActive(&window)) {
            qWarning("the window did not become active");
        }
        fields[0]->setFocus(Qt::OtherFocusReason);
        announcer = std::make_unique<FocusAnnouncer>(&window);
        // The hook captures this, which is why the struct cannot be copied: a copy would leave the
        // hook writing into the original.
        tarvell::ui::SetAccessibleEventHook([this](QAccessibleEvent& event) {
            if (event.type() == QAccessible::ObjectShow &&
                event.accessibleInterface()->role() == QAccessible::Notification) {
                spoken.append(event.accessibleInterface()->text(QAccessible::Name));
            }
        });
    }
    // Clears the hook so that no later event calls into a destroyed object.
    ~AnnouncerWindow() { tarvell::ui::SetAccessibleEventHook({}); }
    AnnouncerWindow(const AnnouncerWindow&) = delete;
    AnnouncerWindow& operator=(const AnnouncerWindow&) = delete;

    // Notifications are delivered from the event loop, not inside announce(), so pending events
    // must run before spoken is read. The second test relies on this when it reads spoken directly
    // and finds it still empty.
    QStringList heard()
    {
        QCoreApplication::processEvents();
        return spoken;
    }

    QWidget window;
    QLineEdit* fields[3] = {};
    // Declared after window, so the announcer is destroyed before the widgets it watches.
    std::unique_ptr<FocusAnnouncer> announcer;
    QStringList spoken;
};

} // namespace

class FocusAnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void toAControlTheFocusComesToItIsItsDescriptionOnce();
    void toTheFocusedControlItIsNotifiedAndDescribed();
    void aLastingDescriptionWaitsForTheFocusToComeBack();
    void onReturnItWaitsForTheFocusToLeaveAndComeBack();
    void onReturnItCanBeNotifiedToo();
};

// b is not focused, so the announcement becomes its description at once, with no notification. It
// lasts through the first arrival of the focus and gives way to the lasting description on the
// next arrival.
void FocusAnnouncerTest::toAControlTheFocusComesToItIsItsDescriptionOnce()
{
    AnnouncerWindow w;
    QLineEdit* b = w.fields[1];
    w.announcer->setDescription(b, QStringLiteral("lasting"));
    w.announcer->announce(b, QStringLiteral("news"));
    QCOMPARE(b->accessibleDescription(), QStringLiteral("news"));
    QCOMPARE(w.heard(), QStringList());
    b->setFocus(Qt::TabFocusReason);
    QCOMPARE(b->accessibleDescription(), QStringLiteral("news"));
    w.fields[2]->setFocus(Qt::TabFocusReason);
    b->setFocus(Qt::TabFocusReason);
    QCOMPARE(b->accessibleDescription(), QStringLiteral("lasting"));
    QCOMPARE(w.heard(), QStringList());
}

// A focused control gets both the description and a notification. Once the focus has left and come
// back, the description is empty, because no lasting description was set.
void FocusAnnouncerTest::toTheFocusedControlItIsNotifiedAndDescribed()
{
    AnnouncerWindow w;
    QLineEdit* a = w.fields[0];
    w.announcer->announce(a, QStringLiteral("now"));
    // Notified once the act is over, not in the middle of it.
    QCOMPARE(w.spoken, QStringList());
    QCOMPARE(w.heard(), QStringList{QStringLiteral("now")});
    QCOMPARE(a->accessibleDescription(), QStringLiteral("now"));
    w.fields[1]->setFocus(Qt::TabFocusReason);
    a->setFocus(Qt::TabFocusReason);
    QCOMPARE(a->accessibleDescription(), QString());
}

// setDescription applies at once to an unfocused field, but on the focused one it waits until the
// focus comes back.
void FocusAnnouncerTest::aLastingDescriptionWaitsForTheFocusToComeBack()
{
    AnnouncerWindow w;
    QLineEdit* a = w.fields[0];
    QLineEdit* c = w.fields[2];
    w.announcer->setDescription(c, QStringLiteral("at once"));
    QCOMPARE(c->accessibleDescription(), QStringLiteral("at once"));
    // Changed under the focus, it would be spoken there and then.
    w.announcer->setDescription(a, QStringLiteral("later"));
    QCOMPARE(a->accessibleDescription(), QString());
    c->setFocus(Qt::TabFocusReason);
    a->setFocus(Qt::TabFocusReason);
    QCOMPARE(a->accessibleDescription(), QStringLiteral("later"));
    QCOMPARE(w.heard(), QStringList());
}

// A message box is about to take the focus: the announcement is read when
// the box gives it back.
void FocusAnnouncerTest::onReturnItWaitsForTheFocusToLeaveAndComeBack()
{
    // The announcement is held back while a keeps the focus. It becomes the description as the
    // focus leaves, survives the return, and gives way to the lasting description only after the
    // focus leaves and returns a second time.
    AnnouncerWindow w;
    QLineEdit* a = w.fields[0];
    w.announcer->setDescription(a, QStringLiteral("lasting"));
    w.announcer->announceOnReturn(a, QStringLiteral("failed"));
    QCOMPARE(a->accessibleDescription(), QString());
    w.fields[1]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(a->accessibleDescription(), QStringLiteral("failed"));
    a->setFocus(Qt::ActiveWindowFocusReason);
    QCOMPARE(a->accessibleDescription(), QStringLiteral("failed"));
    QCOMPARE(w.heard(), QStringList());
    w.fields[1]->setFocus(Qt::TabFocusReason);
    a->setFocus(Qt::TabFocusReason);
    QCOMPARE(a->accessibleDescription(), QStringLiteral("lasting"));
}

// With Return::Notified, nothing is spoken on leaving. The text is spoken once on the return, and
// a later round trip adds nothing.
void FocusAnnouncerTest::onReturnItCanBeNotifiedToo()
{
    AnnouncerWindow w;
    QLineEdit* a = w.fields[0];
    w.announcer->announceOnReturn(a, QStringLiteral("picked"), FocusAnnouncer::Return::Notified);
    QCOMPARE(w.heard(), QStringList());
    w.fields[1]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(w.heard(), QStringList());
    a->setFocus(Qt::ActiveWindowFocusReason);
    QCOMPARE(w.heard(), QStringList{QStringLiteral("picked")});
    w.fields[1]->setFocus(Qt::TabFocusReason);
    a->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.heard(), QStringList{QStringLiteral("picked")});
}

QTEST_MAIN(FocusAnnouncerTest)
#include "FocusAnnouncerTest.moc"
