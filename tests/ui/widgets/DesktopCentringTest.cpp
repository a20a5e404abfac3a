/*
 * Checks that a DesktopCentring attached to a window centres its frame, not its client area, on
 * the virtual desktop at the first show. Each offset is clamped to 0 when the window is larger
 * than the desktop. Later shows leave the position alone.
 */
#include "ui/widgets/DesktopCentring.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using tarvell::ui::DesktopCentring;

class DesktopCentringTest : public QObject {
    Q_OBJECT

private slots:
    void centredByItsOuterSize_data();
    void centredByItsOuterSize();
    void centredOnlyAtTheFirstShow();
};

void DesktopCentringTest::centredByItsOuterSize_data()
{
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<QSize>("size");
    QTest::newRow("with a frame") << false << QSize(379, 355);
    QTest::newRow("without a frame, as with no window manager") << true << QSize(379, 355);
    QTest::newRow("larger than the desktop") << false << QSize(5000, 4000);
}

void DesktopCentringTest::centredByItsOuterSize()
{
    QFETCH(bool, frameless);
    QFETCH(QSize, size);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint, frameless);
    window.resize(size);
    new DesktopCentring(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect desktop = window.screen()->virtualGeometry();
    const QRect outer = window.frameGeometry();
    // With a frame the outer geometry differs from the client geometry, and frameless they
    // coincide. The centring must follow the outer one in both cases.
    QCOMPARE(outer == window.geometry(), frameless);
    // Integer halves, for example (1024 - 379) / 2 = 322; a 5000x4000 window on a smaller desktop
    // gets offsets of 0.
    QCOMPARE(outer.topLeft(),
             QPoint(desktop.x() + std::max(0, (desktop.width() - outer.width()) / 2),
                    desktop.y() + std::max(0, (desktop.height() - outer.height()) / 2)));
}

void DesktopCentringTest::centredOnlyAtTheFirstShow()
{
    QWidget window;
    window.resize(200, 100);
    new DesktopCentring(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Moved between the first and second show; keeping (10, 20) shows the centring ran only once.
    window.move(10, 20);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pos(), QPoint(10, 20));
}

QTEST_MAIN(DesktopCentringTest)
#include "DesktopCentringTest.moc"
