/*
 * Qt Test suite that checks the main window's layout, start state, keyboard handling and captions
 * through a WindowHarness. init builds a fresh harness before every test function and data row,
 * and cleanup drops it, so no window state passes from one test to the next. Tests that close the
 * window and then need another one replace the harness in the middle of the test. TabChain drives
 * focus with real key clicks and records where each press lands, so the tab order is checked as a
 * user would meet it.
 */
#include "WindowHarness.h"

#include "ui/widgets/TarvellStyle.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

using tarvell::ui::testing::WindowHarness;

namespace {

// Puts focus on from, then presses Tab or Backtab steps times and records the objectName of the
// widget holding focus after each press. The starting widget is not recorded first, so a full
// cycle of n stops ends with the start itself as the nth name. Some widget must hold focus after
// every press, because focusWidget() is dereferenced without a check.
QStringList TabChain(QWidget* from, bool forward, int steps)
{
    QStringList names;
    from->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < steps; ++i) {
        // The key goes to whatever has focus now, not to from, so each press continues from where
        // the previous one moved focus.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { harness = std::make_unique<WindowHarness>(); }
    void cleanup() { harness.reset(); }

    void controlsHaveTheirNamesPlacesAndCaptions_data();
    void controlsHaveTheirNamesPlacesAndCaptions();
    void startValues();
    void tableSetUpByFormCreate();
    void firstFocusIsTheStartField();
    void centredOnTheDesktop();
    void tabTraversalForwardAndBackward();
    void tabStopFollowsTheCheckedRadioButton();
    void resizingChangesOnlyTheTableHeight();
    void escapeClosesOnlyWithoutModifiers_data();
    void escapeClosesOnlyWithoutModifiers();
    void escapeFirstRestoresAChangedField();
    void closeButtonClosesTheWindow();
    void tooltipsOnlyOnPictureButtons();
    void captionsFitTheirControls();

private:
    std::unique_ptr<WindowHarness> harness;
};

// Each geometry is relative to the named parent. The three top-level panels stack down the window:
// Panel1 at y 0 with height 272, Panel3 at 272 with height 28, and Panel2 at 300 with height 55,
// so 272 + 28 + 55 = 355, the window height checked in startValues.
void MainWindowTest::controlsHaveTheirNamesPlacesAndCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("parentName");

    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 379, 272) << "frmTarvell";
    QTest::newRow("GridHoras") << "GridHoras" << QRect(1, 1, 377, 240) << "Panel1";
    QTest::newRow("Panel4") << "Panel4" << QRect(1, 241, 377, 30) << "Panel1";
    QTest::newRow("rbMinutos") << "rbMinutos" << QRect(4, 8, 57, 17) << "Panel4";
    QTest::newRow("rbCentesimal") << "rbCentesimal" << QRect(68, 8, 73, 17) << "Panel4";
    QTest::newRow("Bevel1") << "Bevel1" << QRect(144, 5, 9, 21) << "Panel4";
    QTest::newRow("Panel3") << "Panel3" << QRect(0, 272, 379, 28) << "frmTarvell";
    QTest::newRow("editIniNot") << "editIniNot" << QRect(96, 4, 34, 21) << "Panel3";
    QTest::newRow("editFimNot") << "editFimNot" << QRect(152, 4, 34, 21) << "Panel3";
    QTest::newRow("Bevel3") << "Bevel3" << QRect(196, 3, 9, 21) << "Panel3";
    QTest::newRow("cbPeso") << "cbPeso" << QRect(224, 8, 89, 17) << "Panel3";
    QTest::newRow("editPeso") << "editPeso" << QRect(320, 4, 49, 21) << "Panel3";
    QTest::newRow("Panel2") << "Panel2" << QRect(0, 300, 379, 55) << "frmTarvell";
    QTest::newRow("editInicio") << "editInicio" << QRect(8, 25, 34, 21) << "Panel2";
    QTest::newRow("editFim") << "editFim" << QRect(64, 25, 33, 21) << "Panel2";
    QTest::newRow("btnAdicionar") << "btnAdicionar" << QRect(112, 21, 41, 25) << "Panel2";
    QTest::newRow("btnLimpar") << "btnLimpar" << QRect(160, 21, 41, 25) << "Panel2";
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(335, 14, 40, 38) << "Panel2";
}

// findChild searches all descendants, so each row name must be a unique objectName in the window.
// QVERIFY2 stops with the missing name before the geometry compare could dereference a null
// pointer.
void MainWindowTest::controlsHaveTheirNamesPlacesAndCaptions()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, parentName);
    auto* control = harness->Window().findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
}

void MainWindowTest::startValues()
{
    auto& w = harness->Window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Tarvell"));
    QCOMPARE(w.size(), QSize(379, 355));
    // displayText is used for the clock fields because it shows the text as the field displays it,
    // separator included.
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("00:00"));
    QCOMPARE(w.editFim->displayText(), QStringLiteral("00:00"));
    QCOMPARE(w.editIniNot->displayText(), QStringLiteral("22:00"));
    QCOMPARE(w.editFimNot->displayText(), QStringLiteral("05:00"));
    // isModified must be false for all four fields: the start values do not count as user edits,
    // and the Escape test depends on that.
    for (auto* field : {w.editInicio, w.editFim, w.editIniNot, w.editFimNot}) {
        QVERIFY(!field->isModified());
    }
    QVERIFY(w.cbPeso->isChecked());
    QCOMPARE(w.cbPeso->text(), QStringLiteral("Peso noturno"));
    QCOMPARE(w.editPeso->text(), QStringLiteral("1428"));
    QVERIFY(w.editPeso->isEnabled());
    QVERIFY(w.rbMinutos->isChecked());
    QVERIFY(!w.rbCentesimal->isChecked());
    QCOMPARE(w.rbMinutos->text(), QStringLiteral("Minutos"));
    QCOMPARE(w.rbCentesimal->text(), QStringLiteral("Centesimal"));
    QCOMPARE(w.Label1->text(), QStringLiteral("Início"));
    QCOMPARE(w.Label2->text(), QStringLiteral("Fim"));
    QCOMPARE(w.Label4->text(), QStringLiteral("Período noturno"));
    QCOMPARE(w.Label5->text(), QStringLiteral("as"));
    QVERIFY(w.btnAdicionar->text().isEmpty());
    QCOMPARE(w.btnAdicionar->toolTip(), QStringLiteral("Adicionar"));
    QCOMPARE(w.btnLimpar->toolTip(), QStringLiteral("Limpar"));
    QCOMPARE(w.BitBtn1->toolTip(), QStringLiteral("Fechar"));
    // boxes holds the message boxes the harness caught; it being empty means starting the window
    // raised none.
    QVERIFY(harness->boxes.empty());
}

void MainWindowTest::tableSetUpByFormCreate()
{
    auto& grid = *harness->Window().GridHoras;
    // Two rows means the header row plus the totals row, with no intervals between them.
    QCOMPARE(harness->Table().RowCount(), 2);
    // The six widths add up to 370, which is less than the grid's 377-pixel width from the
    // geometry table.
    const int widths[] = {50, 50, 80, 90, 80, 20};
    for (int col = 0; col < 6; ++col) {
        QCOMPARE(grid.colWidth(col), widths[col]);
    }
    QCOMPARE(harness->Row(0), (std::vector<std::string>{"Inicio", "Fim", "Diurno", "Noturno", "Total", ""}));
    // Nothing is computed at start: the totals row is blank until the first interval.
    QCOMPARE(harness->Row(1), (std::vector<std::string>(6)));
    QCOMPARE(grid.rowHeight(), 18);
}

void MainWindowTest::firstFocusIsTheStartField()
{
    QCOMPARE(QApplication::focusWidget(), harness->Window().editInicio);
}

// The expected top-left is the desktop origin plus half of the space left over, clamped at 0 so
// that a window larger than the desktop sits at its corner. For example, a 1920-wide desktop and a
// 389-wide frame give x = (1920 - 389) / 2 = 765. Frame geometry is used, so the title bar and
// borders count as part of the window.
void MainWindowTest::centredOnTheDesktop()
{
    auto& w = harness->Window();
    const QRect desktop = w.screen()->virtualGeometry();
    const QSize outer = w.frameGeometry().size();
    QCOMPARE(w.frameGeometry().topLeft(),
             QPoint(desktop.x() + std::max(0, (desktop.width() - outer.width()) / 2),
                    desktop.y() + std::max(0, (desktop.height() - outer.height()) / 2)));
}

void MainWindowTest::tabTraversalForwardAndBackward()
{
    const QStringList forward{"editFim",
                              "btnAdicionar",
                              "btnLimpar",
                              "BitBtn1",
                              "GridHoras",
                              "rbMinutos",
                              "editIniNot",
                              "editFimNot",
                              "cbPeso",
                              "editPeso",
                              "editInicio"};
    // Eleven presses from editInicio bring focus back to it, so the cycle has eleven stops. Only
    // rbMinutos appears because it is the checked radio button.
    QCOMPARE(TabChain(harness->Window().editInicio, true, 11), forward);

    QStringList backward{"editPeso",
                         "cbPeso",
                         "editFimNot",
                         "editIniNot",
                         "rbMinutos",
                         "GridHoras",
                         "BitBtn1",
                         "btnLimpar",
                         "btnAdicionar",
                         "editFim",
                         "editInicio"};
    // The backward chain is the forward one in reverse order.
    QCOMPARE(TabChain(harness->Window().editInicio, false, 11), backward);
}

void MainWindowTest::tabStopFollowsTheCheckedRadioButton()
{
    auto& w = harness->Window();
    // Checking rbCentesimal moves the radio group's single tab stop onto it, so Tab from the grid
    // lands on rbCentesimal instead of rbMinutos.
    WindowHarness::Click(w.rbCentesimal);
    QVERIFY(w.rbCentesimal->isChecked());
    const QStringList chain = TabChain(w.GridHoras, true, 2);
    QCOMPARE(chain, (QStringList{"rbCentesimal", "editIniNot"}));

    // cbPeso starts checked, so this click unchecks it. That disables editPeso, and Tab from
    // cbPeso wraps straight to editInicio.
    WindowHarness::Click(w.cbPeso); // disabled weight field is no stop
    QVERIFY(!w.editPeso->isEnabled());
    QCOMPARE(TabChain(w.cbPeso, true, 1), QStringList{"editInicio"});
}

void MainWindowTest::resizingChangesOnlyTheTableHeight()
{
    auto& w = harness->Window();
    w.resize(500, 600);
    // processEvents lets the pending resize and layout take effect before the geometries are read.
    QCoreApplication::processEvents();
    // The bottom panels keep their heights and stay on the bottom edge: 600 - 55 = 545 and 545 -
    // 28 = 517. Panel1 takes the remaining 517, and inside it Panel4 keeps its 30 pixels at 517 -
    // 1 - 30 = 486, which leaves the grid 485 high and 500 - 2 = 498 wide. BitBtn1 keeps its
    // position at x 335, so it does not follow the right edge.
    QCOMPARE(w.Panel2->geometry(), QRect(0, 545, 500, 55));
    QCOMPARE(w.Panel3->geometry(), QRect(0, 517, 500, 28));
    QCOMPARE(w.Panel1->geometry(), QRect(0, 0, 500, 517));
    QCOMPARE(w.Panel4->geometry(), QRect(1, 486, 498, 30));
    QCOMPARE(w.GridHoras->geometry(), QRect(1, 1, 498, 485));
    QCOMPARE(w.BitBtn1->geometry(), QRect(335, 14, 40, 38));
}

void MainWindowTest::escapeClosesOnlyWithoutModifiers_data()
{
    // The modifiers go in as int, and the test rebuilds Qt::KeyboardModifiers from that value
    // after QFETCH.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("plain") << int(Qt::NoModifier) << true;
    QTest::newRow("shift") << int(Qt::ShiftModifier) << false;
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << false;
    QTest::newRow("alt") << int(Qt::AltModifier) << false;
}

void MainWindowTest::escapeClosesOnlyWithoutModifiers()
{
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    for (const char* name : {"editInicio", "btnAdicionar", "GridHoras", "rbMinutos", "cbPeso", "editPeso"}) {
        // Each control gets a fresh harness because a plain Escape closes the window, and the next
        // control needs an open one. Replacing the harness destroys the previous window.
        harness = std::make_unique<WindowHarness>();
        auto* control = harness->Window().findChild<QWidget*>(QString::fromLatin1(name));
        control->setFocus(Qt::OtherFocusReason);
        WindowHarness::Press(Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        // With no modifier the window must be hidden afterwards; with Shift, Ctrl or Alt it must
        // still be visible.
        QVERIFY2(harness->Window().isVisible() != closes, name);
    }
}

void MainWindowTest::escapeFirstRestoresAChangedField()
{
    auto& w = harness->Window();
    // The start field has focus from the start. Typing 7 overwrites the first digit in place,
    // giving 70:00, so the field does not reject an out-of-range hour at the keystroke.
    WindowHarness::Type("7");
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("70:00"));
    // The first Escape only undoes the edit and leaves the window open; only the second one closes
    // it.
    WindowHarness::Press(Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("00:00"));
    WindowHarness::Press(Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void MainWindowTest::closeButtonClosesTheWindow()
{
    WindowHarness::Click(harness->Window().BitBtn1);
    QVERIFY(!harness->Window().isVisible());

    // A new harness is needed because the click has already closed the first window; Return on the
    // focused button must close it the same way.
    harness = std::make_unique<WindowHarness>();
    harness->Window().BitBtn1->setFocus(Qt::OtherFocusReason);
    WindowHarness::Press(Qt::Key_Return);
    QVERIFY(!harness->Window().isVisible());
}

void MainWindowTest::tooltipsOnlyOnPictureButtons()
{
    tarvell::ui::TarvellStyle style;
    // The style's tooltip delay is checked on a separate TarvellStyle instance, not on the
    // window's widgets.
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    int withTips = 0;
    for (QWidget* child : harness->Window().findChildren<QWidget*>()) {
        if (!child->toolTip().isEmpty()) {
            ++withTips;
            QVERIFY(qobject_cast<QPushButton*>(child) != nullptr);
            QCOMPARE(child->toolTipDuration(), 2500);
        }
    }
    // Together with the tooltips checked in startValues, exactly three means btnAdicionar,
    // btnLimpar and BitBtn1 are the only widgets with tips, and each one lasts 2500 ms.
    QCOMPARE(withTips, 3);
}

void MainWindowTest::captionsFitTheirControls()
{
    auto& w = harness->Window();
    for (QLabel* label : w.findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        QVERIFY(label->geometry().right() < label->parentWidget()->width());
    }
    // Radio and check buttons are measured against the style's contents rectangle rather than
    // their full width, because the indicator takes up part of the width.
    for (QAbstractButton* button : QList<QAbstractButton*>{w.rbMinutos, w.rbCentesimal, w.cbPeso}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                 : QStyle::SE_CheckBoxContents;
        const QRect contents = button->style()->subElementRect(element, &option, button);
        const QFontMetrics metrics(button->font());
        QVERIFY2(metrics.horizontalAdvance(button->text()) <= contents.width(), qPrintable(button->text()));
    }
    for (auto* field : {w.editInicio, w.editFim, w.editIniNot, w.editFimNot}) {
        const QFontMetrics metrics(field->font());
        // Each time field must fit 00:00 with 4 pixels to spare.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("00:00")) + 4 <= field->width());
    }
    // Each night-period caption must end before the field it labels begins.
    QVERIFY(w.Label4->geometry().right() < w.editIniNot->x());
    QVERIFY(w.Label5->geometry().right() < w.editFimNot->x());
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
