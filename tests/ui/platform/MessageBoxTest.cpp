/*
 * Checks what an exception thrown inside GuardedCall becomes, first in a real QMessageBox and then
 * through the message-box hook. ShowAndInspect queues a zero-delay timer and then runs code that
 * opens a modal box. The timer therefore fires inside that box's own event loop, where it records
 * what the box shows and presses OK to end it. The hook test collects requests instead, and sets
 * the hook back to empty before its vector goes out of scope.
 */
#include "ui/platform/MessageBox.h"
#include "ui/platform/GuardedCall.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace tarvell::ui;

namespace {

// Holds what the timer read off the box; the defaults (NoIcon, AutoText, zero buttons, empty
// texts) remain if the timer never reached a box.
struct SeenBox {
    QString title;
    QString text;
    QString detailed;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    QSize size;
};

// Looks at the real box once it is up, then presses its OK button.
SeenBox ShowAndInspect(const std::function<void()>& show)
{
    SeenBox seen;
    // The timer must be queued before show(), because show() does not return until the modal box
    // closes. The lambda holds seen by reference, and seen is still alive when the timer runs
    // inside show().
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.detailed = box->detailedText();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        // buttons() lists every button the box holds, so a count of 1 means OK stands alone.
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.size = box->size();
        // Clicking OK ends the modal loop, and only then does show() return to ShowAndInspect.
        box->button(QMessageBox::Ok)->click();
    });
    show();
    return seen;
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void errorBoxShowsTheMessageAsPlainText();
    void veryLongMessageKeepsTheBoxUsable();
    void hookSeesBoxesInsteadOfTheUser();
};

void MessageBoxTest::errorBoxShowsTheMessageAsPlainText()
{
    const SeenBox seen = ShowAndInspect([] {
        // The thrown text has no final full stop and contains tags. The expected text adds the
        // full stop and keeps '<b>' literal, which the PlainText format checked below makes
        // visible as written.
        GuardedCall(nullptr, [] { throw std::runtime_error("'<b>1</b>' is not a valid integer value"); });
    });
    QCOMPARE(seen.title, QStringLiteral("Tarvell"));
    QCOMPARE(seen.text, QStringLiteral("'<b>1</b>' is not a valid integer value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, 1);
}

void MessageBoxTest::veryLongMessageKeepsTheBoxUsable()
{
    // One quote, 1 << 20 = 1048576 nines, then "x'", which is 1048579 characters in all.
    const QString message = QStringLiteral("'") + QString(1 << 20, QLatin1Char('9')) + QStringLiteral("x'");
    const SeenBox seen =
        ShowAndInspect([&] { ShowMessageBox(nullptr, QMessageBox::Critical, "Tarvell", message); });
    // The whole message must reach the detailed text, while the main text stays under 1000
    // characters and the box under 2000 pixels each way.
    QCOMPARE(seen.detailed, message);
    QVERIFY(seen.text.size() < 1000);
    QVERIFY(seen.size.width() < 2000 && seen.size.height() < 2000);
}

void MessageBoxTest::hookSeesBoxesInsteadOfTheUser()
{
    std::vector<MessageBoxRequest> seen;
    // The hook captures seen by reference, so it is cleared on the next lines while seen is still
    // alive.
    SetMessageBoxHook([&](const MessageBoxRequest& request) { seen.push_back(request); });
    GuardedCall(nullptr,
                [] { throw std::runtime_error("Invalid input value.  Use escape key to abandon changes"); });
    SetMessageBoxHook({});
    QCOMPARE(seen.size(), std::size_t{1});
    // The double space inside the message is kept as it is; only the final full stop is added.
    QCOMPARE(seen[0].text, QStringLiteral("Invalid input value.  Use escape key to abandon changes."));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
