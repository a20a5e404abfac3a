// The window's widget kit, each piece on its own: the docking layout, the bevel
// line, the picture button, the radio groups' Tab stop, the application font
// for a while, and the program's style.

#include "ui/widgets/AlignLayout.h"
#include "ui/widgets/ApplicationFontScope.h"
#include "ui/widgets/BevelLine.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/RadioTabStop.h"
#include "ui/widgets/TarvellStyle.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace tarvell::ui;

class WidgetKitTest : public QObject {
    Q_OBJECT

private slots:
    void dockedPanelsLeaveTheRestToTheClient_data();
    void dockedPanelsLeaveTheRestToTheClient();
    void dockedPanelsStayWholeInATooSmallParent();
    void bevelLineIsAHighlightThenAShadowColumn();
    void pictureButtonShowsOnlyItsPictureAndEnterClicksIt();
    void onlyTheCheckedRadioIsATabStop();
    void applicationFontScopeGivesTheFontBackAndKeepsClassFonts();
    void styleHasTheProgramsMarksAndToolTipDelay();
};

void WidgetKitTest::dockedPanelsLeaveTheRestToTheClient_data()
{
    // framed gives the parent a raised one-pixel panel frame, which shrinks the area the layout
    // fills by one pixel on each side.
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QRect>("upper");
    QTest::addColumn<QRect>("lower");
    // The window's own panels at its designed size, and taller.
    QTest::newRow("designed size") << false << QSize(379, 355) << QRect(0, 0, 379, 272)
                                   << QRect(0, 272, 379, 28) << QRect(0, 300, 379, 55);
    // 600 - 55 = 545 for the lowest panel, and 545 - 28 = 517 for the panel above, which is also
    // the client's height.
    QTest::newRow("larger") << false << QSize(500, 600) << QRect(0, 0, 500, 517) << QRect(0, 517, 500, 28)
                            << QRect(0, 545, 500, 55);
    // Inside a raised one-pixel frame the column fills the frame's inside.
    QTest::newRow("inside a frame") << true << QSize(379, 272) << QRect(1, 1, 377, 187)
                                    << QRect(1, 188, 377, 28) << QRect(1, 216, 377, 55);
}

void WidgetKitTest::dockedPanelsLeaveTheRestToTheClient()
{
    QFETCH(bool, framed);
    QFETCH(QSize, size);
    QFrame parent;
    if (framed) {
        parent.setFrameStyle(QFrame::Panel | QFrame::Raised);
        parent.setLineWidth(1);
    }
    auto* layout = new AlignLayout(&parent);
    auto* client = new QFrame(&parent);
    auto* upper = new QFrame(&parent);
    auto* lower = new QFrame(&parent);
    // Children are added in the opposite order to their creation; the stacking follows the order
    // of addAligned.
    layout->addAligned(lower, Align::Bottom, 55);
    layout->addAligned(upper, Align::Bottom, 28);
    layout->addAligned(client, Align::Client);
    parent.resize(size);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QTEST(client->geometry(), "client");
    QTEST(upper->geometry(), "upper");
    QTEST(lower->geometry(), "lower");
    // The layout imposes no minimum size, so the parent can be made smaller than its panels.
    QVERIFY(parent.minimumSize().isNull());
}

void WidgetKitTest::dockedPanelsStayWholeInATooSmallParent()
{
    QWidget parent;
    auto* layout = new AlignLayout(&parent);
    auto* lower = new QWidget(&parent);
    auto* upper = new QWidget(&parent);
    auto* client = new QWidget(&parent);
    layout->addAligned(lower, Align::Bottom, 55);
    layout->addAligned(upper, Align::Bottom, 28);
    layout->addAligned(client, Align::Client);
    parent.resize(100, 60);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The window keeps 100x60 even though its panels ask for 83 pixels of height.
    QCOMPARE(parent.size(), QSize(100, 60));
    // The lowest panel whole at the bottom; Qt's item geometry keeps the one
    // above inside the parent, with what is left.
    QCOMPARE(lower->geometry(), QRect(0, 5, 100, 55));
    // 60 - 55 leaves 5 pixels for the 28-pixel panel.
    QCOMPARE(upper->geometry(), QRect(0, 0, 100, 5));
    QCOMPARE(client->height(), 0);
}

void WidgetKitTest::bevelLineIsAHighlightThenAShadowColumn()
{
    BevelLine bevel;
    // Only columns 0 and 1 are checked; the 9-pixel width leaves room beyond them.
    bevel.resize(9, 21);
    const QImage picture = bevel.grab().toImage();
    for (int y : {0, 10, 20}) {
        // At the top, middle and bottom rows, column 0 must be the Light colour and column 1 the
        // Dark colour.
        QCOMPARE(picture.pixel(0, y), bevel.palette().color(QPalette::Light).rgb());
        QCOMPARE(picture.pixel(1, y), bevel.palette().color(QPalette::Dark).rgb());
    }
    QCOMPARE(bevel.focusPolicy(), Qt::NoFocus);
    // The line takes no focus and passes mouse events through.
    QVERIFY(bevel.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void WidgetKitTest::pictureButtonShowsOnlyItsPictureAndEnterClicksIt()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    PictureButton button(QIcon(picture), QSize(16, 16));
    QVERIFY(button.text().isEmpty());
    QCOMPARE(button.iconSize(), QSize(16, 16));
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // Each of the three keys must emit clicked once, three in all.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(&button, key);
    }
    QCOMPARE(clicked.count(), 3);
}

void WidgetKitTest::onlyTheCheckedRadioIsATabStop()
{
    QWidget parent;
    auto* first = new QRadioButton(QStringLiteral("Minutos"), &parent);
    auto* second = new QRadioButton(QStringLiteral("Centesimal"), &parent);
    first->setChecked(true);
    // Called after the first button is checked, and it sets the policies at once. Checking another
    // button later moves StrongFocus to it and leaves the rest at ClickFocus.
    KeepCheckedRadioAsTabStop({first, second});
    QCOMPARE(first->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(second->focusPolicy(), Qt::ClickFocus);
    second->setChecked(true);
    QCOMPARE(first->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(second->focusPolicy(), Qt::StrongFocus);
}

void WidgetKitTest::applicationFontScopeGivesTheFontBackAndKeepsClassFonts()
{
    QFont menuFont = QApplication::font();
    menuFont.setPointSize(17);
    // A class font for QMenu, set before the scope; its 17 points must hold both inside and after
    // the scope.
    QApplication::setFont(menuFont, "QMenu");
    const QFont before = QApplication::font();
    QFont scoped = before;
    // Three points larger, so the scoped font surely differs from the one given back.
    scoped.setPointSize(before.pointSize() + 3);
    {
        const ApplicationFontScope scope(scoped);
        QCOMPARE(QApplication::font(), scoped);
        QCOMPARE(QApplication::font("QMenu").pointSize(), 17);
    }
    QCOMPARE(QApplication::font(), before);
    QCOMPARE(QApplication::font("QMenu").pointSize(), 17);
}

void WidgetKitTest::styleHasTheProgramsMarksAndToolTipDelay()
{
    // base is a separate Fusion instance that gives the reference values; TarvellStyle wraps a
    // second Fusion instance of its own.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    TarvellStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::PixelMetric metric : {QStyle::PM_IndicatorWidth,
                                       QStyle::PM_IndicatorHeight,
                                       QStyle::PM_ExclusiveIndicatorWidth,
                                       QStyle::PM_ExclusiveIndicatorHeight}) {
        // Check and radio indicators are 13 by 13, with 4 pixels between mark and label.
        QCOMPARE(style.pixelMetric(metric), 13);
    }
    QCOMPARE(style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing), 4);
    QCOMPARE(style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing), 4);
    // The scroll bar extent and the tool-tip fall-asleep delay pass through unchanged; only the
    // wake-up delay is kToolTipWakeUpMs.
    QCOMPARE(style.pixelMetric(QStyle::PM_ScrollBarExtent), base->pixelMetric(QStyle::PM_ScrollBarExtent));
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), TarvellStyle::kToolTipWakeUpMs);
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_FallAsleepDelay),
             base->styleHint(QStyle::SH_ToolTip_FallAsleepDelay));
}

QTEST_MAIN(WidgetKitTest)
#include "WidgetKitTest.moc"
