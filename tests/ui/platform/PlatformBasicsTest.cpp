// What every control builds on, beside the message boxes (MessageBoxTest):
// signals connected through SafeConnect, the beep's hook, and pixel geometry
// against Qt's own.

#include "ui/platform/Beep.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/PixelGeometry.h"
#include "ui/platform/QtPixels.h"
#include "ui/platform/SafeConnect.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <stdexcept>
#include <vector>

using namespace tarvell::ui;

class PlatformBasicsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so a hook whose lambda refers to one test's locals never
    // outlives that test.
    void cleanup();
    void safeConnectPassesTheSignalsArgumentsOrNone();
    void safeConnectTurnsAnExceptionIntoTheErrorBox();
    void beepGoesToItsHook();
    void intersectAgreesWithQtOverADomain();
    void pixelsRoundTripThroughQt();
};

void PlatformBasicsTest::cleanup()
{
    SetMessageBoxHook({});
    SetBeepHook({});
}

void PlatformBasicsTest::safeConnectPassesTheSignalsArgumentsOrNone()
{
    QWidget window;
    auto* spin = new QSpinBox(&window);
    std::vector<int> seen;
    int withoutArguments = 0;
    // One valueChanged(int) signal feeds both a one-argument lambda and a lambda taking no
    // argument. Each setValue fires both, so the values 3 and 7 give seen {3, 7} and a count of 2.
    SafeConnect(spin, &QSpinBox::valueChanged, &window, [&seen](int value) { seen.push_back(value); });
    SafeConnect(spin, &QSpinBox::valueChanged, &window, [&withoutArguments] { ++withoutArguments; });
    spin->setValue(3);
    spin->setValue(7);
    QCOMPARE(seen, (std::vector<int>{3, 7}));
    QCOMPARE(withoutArguments, 2);
}

void PlatformBasicsTest::safeConnectTurnsAnExceptionIntoTheErrorBox()
{
    std::vector<MessageBoxRequest> boxes;
    SetMessageBoxHook([&boxes](const MessageBoxRequest& box) { boxes.push_back(box); });
    QWidget window;
    auto* button = new QPushButton(&window);
    bool after = false;
    // Both handlers sit on the same clicked signal, and the throwing one is connected first. The
    // later handler still has to run.
    SafeConnect(
        button, &QPushButton::clicked, &window, [] { throw std::runtime_error("Horário inválido !"); });
    SafeConnect(button, &QPushButton::clicked, &window, [&after] { after = true; });
    button->click();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    // The box is titled with kApplicationTitle. startsWith allows text after the message, such as
    // a final full stop.
    QCOMPARE(boxes[0].title, QString::fromLatin1(kApplicationTitle));
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Horário inválido !")), qPrintable(boxes[0].text));
    // The exception ended its own handler only.
    QVERIFY(after);
}

void PlatformBasicsTest::beepGoesToItsHook()
{
    int beeps = 0;
    SetBeepHook([&beeps] { ++beeps; });
    Beep();
    Beep();
    QCOMPARE(beeps, 2);
}

void PlatformBasicsTest::intersectAgreesWithQtOverADomain()
{
    // Starts go negative, zero and positive, and sizes include zero. That gives 4*4*4*4 = 256
    // rects and 65536 ordered pairs, covering empty, touching, overlapping and nested cases.
    const std::vector<int> starts{-3, 0, 1, 4};
    const std::vector<int> sizes{0, 1, 3, 6};
    std::vector<PixelRect> rects;
    for (int left : starts) {
        for (int top : starts) {
            for (int width : sizes) {
                for (int height : sizes) {
                    rects.push_back(PixelRect{left, top, width, height});
                }
            }
        }
    }
    for (const PixelRect& a : rects) {
        for (const PixelRect& b : rects) {
            // Qt's intersected is the reference. When it is empty, Intersect only has to return an
            // empty rect, whatever that rect's position.
            const QRect expected = ToQRect(a).intersected(ToQRect(b));
            const PixelRect got = Intersect(a, b);
            if (expected.isEmpty()) {
                QVERIFY(got.empty());
            } else {
                QCOMPARE(ToQRect(got), expected);
            }
        }
    }
}

void PlatformBasicsTest::pixelsRoundTripThroughQt()
{
    const PixelRect rect{-2, 5, 7, 11};
    QCOMPARE(ToQRect(rect), QRect(-2, 5, 7, 11));
    QCOMPARE(ToPixelRect(ToQRect(rect)), rect);
    QCOMPARE(ToQPoint(PixelPoint{-4, 9}), QPoint(-4, 9));
    // Right and bottom edges are exclusive: x runs from -2 to 4 (-2 + 7 - 1) and y from 5 to 15 (5
    // + 11 - 1).
    QVERIFY(rect.contains(-2, 5) && rect.contains(4, 15) && !rect.contains(5, 15) && !rect.contains(4, 16));
}

QTEST_MAIN(PlatformBasicsTest)
#include "PlatformBasicsTest.moc"
