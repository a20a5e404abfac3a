/*
 * Qt Test cases that check how a clock time field holds or gives up the keyboard focus, using
 * simulated keys, clicks, window activation changes and FocusControl calls. Each case builds its
 * own ClockFieldTestWindow, and the checks then read that window's counters: beeps, message boxes,
 * exit-handler calls, escapes that reach the window and button clicks. Most cases first use
 * MakeNightStartIncomplete to leave the night start field incomplete. They then try one way out,
 * such as Tab, Enter, a click or a focus change made by code, and expect it to be refused with a
 * report and the caret put back. In these cases Esc restores the text and lets the same action
 * through. The remaining cases check whether the caret or a full selection is left behind,
 * depending on how the focus arrives.
 */
#include "ClockFieldTestWindow.h"

#include <QApplication>
#include <QShortcut>
#include <QTest>

using tarvell::ui::ClockTimeField;
using tarvell::ui::FocusControl;
using tarvell::ui::testing::ClockFieldTestWindow;

namespace {

// Each refused exit must show exactly this box text, so the two spaces after the first sentence
// are part of what is compared.
const QString kIncompleteMessage = QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

// Leaves the first night field changed with its hour units unfilled ("2_:00").
bool MakeNightStartIncomplete(ClockFieldTestWindow& window)
{
    // The caller wraps this helper in QVERIFY, so a window that cannot be shown and focused stops
    // the test before any keys are sent.
    if (!window.showAndFocus(window.nightStart)) {
        return false;
    }
    // Starting from "22:00", Home puts the caret at 0, Right moves it to 1 (the hour units), and
    // Delete unfills that digit, giving "2_:00".
    QTest::keyClick(window.nightStart, Qt::Key_Home);
    QTest::keyClick(window.nightStart, Qt::Key_Right);
    QTest::keyClick(window.nightStart, Qt::Key_Delete);
    // Checking the shown text confirms that the three keys took effect, so a later failure cannot
    // come from setup that silently did nothing.
    return window.nightStart->displayText() == QStringLiteral("2_:00");
}

// Maps a data-row name to the widget that should receive the click and writes the click position
// into point.
QWidget* ClickTarget(ClockFieldTestWindow& window, const QString& name, QPoint& point)
{
    if (name == QStringLiteral("table")) {
        // Item views take their mouse input on the viewport, so the click goes there, at the
        // centre of row 2, column 0. That makes a click that gets through show up as current row
        // 2.
        point = window.table->visualRect(window.table->model()->index(2, 0)).center();
        return window.table->viewport();
    }
    const QList<QPair<QString, QWidget*>> targets{{QStringLiteral("button"), window.button},
                                                  {QStringLiteral("radio button"), window.radioOther},
                                                  {QStringLiteral("interval field"), window.intervalStart},
                                                  {QStringLiteral("night field"), window.nightEnd}};
    QWidget* target = nullptr;
    // Every entry is compared, so when several entries match, the last one wins.
    for (const auto& [targetName, widget] : targets) {
        target = targetName == name ? widget : target;
    }
    point = target->rect().center();
    return target;
}

// Another window takes the activation, as a message box does while it is open.
bool DeactivateBy(QWidget& other)
{
    // The widget is given a non-empty size so that it can be shown and activated. While it stays
    // active, the test window is inactive.
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    // Returns false if the window manager never reports the activation, and the callers then fail
    // through QVERIFY.
    return QTest::qWaitForWindowActive(&other);
}

bool Reactivate(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

// Each private slot is one test case. A slot ending in _data supplies rows to the slot with the
// same base name, which runs once per row.
class ClockFieldFocusTest : public QObject {
    Q_OBJECT

private slots:
    void tabFromIncompleteFieldStays_data();
    void tabFromIncompleteFieldStays();
    void enterInIncompleteFieldReportsTwice();
    void enterInCompleteFieldMovesOnAndExits();
    void pressOnAnotherControlIsDropped_data();
    void pressOnAnotherControlIsDropped();
    void doubleClickOnButtonIsDropped();
    void pressOnBareWindowIsNoExit();
    void fieldsPassingTheCheckExit_data();
    void fieldsPassingTheCheckExit();
    void windowDeactivationIsNoExit();
    void focusMovedByCodeIsTakenBack();
    void escRestoresThenReachesWindow_data();
    void escRestoresThenReachesWindow();
    void escWithModifierIsLeftToWindow();
    void focusByMousePlacesCaretAndByKeyboardSelects();
    void handlerFocusSelectsWheneverItArrives_data();
    void handlerFocusSelectsWheneverItArrives();
    void lastOfTwoMovesWhileInactiveWins();
};

void ClockFieldFocusTest::tabFromIncompleteFieldStays_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Tab") << Qt::Key_Tab;
    QTest::newRow("Backtab") << Qt::Key_Backtab;
}

// Tab and Backtab must each be refused exactly once: one beep and one critical box. The caret
// returns to position 1, the unfilled digit.
void ClockFieldFocusTest::tabFromIncompleteFieldStays()
{
    QFETCH(Qt::Key, key);
    ClockFieldTestWindow window;
    QVERIFY(MakeNightStartIncomplete(window));

    QTest::keyClick(window.nightStart, key);
    QCOMPARE(window.beeps, 1);
    QCOMPARE(window.boxes.size(), 1);
    QCOMPARE(window.boxes.front().text, kIncompleteMessage);
    QCOMPARE(window.boxes.front().title, QStringLiteral("Tarvell"));
    QCOMPARE(window.boxes.front().icon, QMessageBox::Critical);
    QVERIFY(window.nightStart->hasFocus());
    QCOMPARE(window.nightStart->editor().caret(), 1);
    QCOMPARE(window.nightStartExits, 0);

    // The way out the message names: Esc puts back the text, then Tab leaves.
    QTest::keyClick(window.nightStart, Qt::Key_Escape);
    // Esc restores the text and clears the modified flag. After that the same key leaves without a
    // beep, which counts as one exit.
    QCOMPARE(window.nightStart->displayText(), QStringLiteral("22:00"));
    QVERIFY(!window.nightStart->isModified());
    QTest::keyClick(window.nightStart, key);
    QVERIFY(!window.nightStart->hasFocus());
    QCOMPARE(window.nightStartExits, 1);
    QCOMPARE(window.beeps, 1);
    // The field consumes the Esc it uses to restore the text, so it never reaches the window.
    QCOMPARE(window.escapesReached, 0);
}

void ClockFieldFocusTest::enterInIncompleteFieldReportsTwice()
{
    ClockFieldTestWindow window;
    QVERIFY(MakeNightStartIncomplete(window));

    // The expected counts show that Return in an incomplete field is reported twice: two beeps and
    // two boxes. The text and the caret stay as they were.
    QTest::keyClick(window.nightStart, Qt::Key_Return);
    QCOMPARE(window.beeps, 2);
    QCOMPARE(window.boxes.size(), 2);
    QCOMPARE(window.boxes.back().text, kIncompleteMessage);
    QVERIFY(window.nightStart->hasFocus());
    QCOMPARE(window.nightStart->displayText(), QStringLiteral("2_:00"));
    QCOMPARE(window.nightStart->editor().caret(), 1);
    QCOMPARE(window.nightStartExits, 0);
}

void ClockFieldFocusTest::enterInCompleteFieldMovesOnAndExits()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightStart));
    // showAndFocus leaves the whole "22:00" selected, so typing "2300" overwrites it and gives
    // "23:00".
    QTest::keyClicks(window.nightStart, QStringLiteral("2300"));

    // Keypad Enter in a complete field moves on to the interval field, which then has its whole
    // text (0 to 5) selected, and runs the exit handler once.
    QTest::keyClick(window.nightStart, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(window.intervalStart->hasFocus());
    QCOMPARE(window.nightStartExits, 1);
    QCOMPARE(window.beeps, 0);
    QVERIFY(window.boxes.isEmpty());
    QCOMPARE(window.nightStart->text(), std::string("23:00"));
    QCOMPARE(window.intervalStart->editor().selectionStart(), 0);
    QCOMPARE(window.intervalStart->editor().selectionEnd(), 5);
}

void ClockFieldFocusTest::pressOnAnotherControlIsDropped_data()
{
    QTest::addColumn<QString>("target");
    for (const char* name : {"button", "radio button", "table", "interval field", "night field"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

// A press on any of the five targets must be swallowed. The button click count stays at 0, the
// radio choice and the table row stay unchanged, and the field keeps the focus.
void ClockFieldFocusTest::pressOnAnotherControlIsDropped()
{
    QFETCH(QString, target);
    ClockFieldTestWindow window;
    QVERIFY(MakeNightStartIncomplete(window));
    QPoint point;
    QWidget* widget = ClickTarget(window, target, point);

    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    QCOMPARE(window.beeps, 1);
    QCOMPARE(window.boxes.size(), 1);
    QVERIFY(window.nightStart->hasFocus());
    QCOMPARE(window.nightStart->editor().caret(), 1);
    QCOMPARE(window.nightStartExits, 0);
    QCOMPARE(window.buttonClicks, 0);
    QVERIFY(window.radioChecked->isChecked());
    QCOMPARE(window.table->currentRow(), 0);

    // After Esc the same press goes through.
    QTest::keyClick(window.nightStart, Qt::Key_Escape);
    // Once Esc has restored the text, the same press leaves the field. Only the counter belonging
    // to the clicked target may change.
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    QVERIFY(!window.nightStart->hasFocus());
    QCOMPARE(window.nightStartExits, 1);
    QCOMPARE(window.beeps, 1);
    QCOMPARE(window.buttonClicks, target == QStringLiteral("button") ? 1 : 0);
    QCOMPARE(window.radioOther->isChecked(), target == QStringLiteral("radio button"));
    QCOMPARE(window.table->currentRow(), target == QStringLiteral("table") ? 2 : 0);
}

void ClockFieldFocusTest::doubleClickOnButtonIsDropped()
{
    ClockFieldTestWindow window;
    QVERIFY(MakeNightStartIncomplete(window));

    // Each press of the double click may be reported, so beeps is only required to be at least
    // one. Every beep must come with a box.
    QTest::mouseDClick(window.button, Qt::LeftButton);
    QCOMPARE(window.buttonClicks, 0);
    // The button must not be left looking pressed, even though its release was dropped.
    QVERIFY(!window.button->isDown());
    QVERIFY(window.nightStart->hasFocus());
    QCOMPARE(window.boxes.size(), window.beeps);
    QVERIFY(window.beeps >= 1);
}

void ClockFieldFocusTest::pressOnBareWindowIsNoExit()
{
    ClockFieldTestWindow window;
    QVERIFY(MakeNightStartIncomplete(window));

    // The point (250, 50) is on the window itself, away from every child control. A click there is
    // not an attempt to leave, so nothing is reported and the field keeps the focus.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(250, 50));
    QCOMPARE(window.beeps, 0);
    QVERIFY(window.boxes.isEmpty());
    QVERIFY(window.nightStart->hasFocus());
}

void ClockFieldFocusTest::fieldsPassingTheCheckExit_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    // Each row gives the keys to press, the expected shown text and the value text() reads after
    // leaving. An unfilled hour tens digit shows as "_" and reads as a space.
    QTest::newRow("unchanged") << QStringList() << QStringLiteral("05:00") << QStringLiteral("05:00");
    QTest::newRow("hour tens unfilled") << QStringList{QStringLiteral("Home"), QStringLiteral("Del")}
                                        << QStringLiteral("_5:00") << QStringLiteral(" 5:00");
    // "99:99" passes the exit check, so the check concerns unfilled digits and not the range of
    // the time.
    QTest::newRow("nines") << QStringList{QStringLiteral("9999")} << QStringLiteral("99:99")
                           << QStringLiteral("99:99");
}

void ClockFieldFocusTest::fieldsPassingTheCheckExit()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QFETCH(QString, read);
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightEnd));
    // "Home" and "Del" each become a single key press. Any other entry is typed as characters.
    for (const QString& key : keys) {
        if (key == QStringLiteral("Home")) {
            QTest::keyClick(window.nightEnd, Qt::Key_Home);
        } else if (key == QStringLiteral("Del")) {
            QTest::keyClick(window.nightEnd, Qt::Key_Delete);
        } else {
            QTest::keyClicks(window.nightEnd, key);
        }
    }
    QCOMPARE(window.nightEnd->displayText(), shown);

    QTest::keyClick(window.nightEnd, Qt::Key_Tab);
    QVERIFY(!window.nightEnd->hasFocus());
    QCOMPARE(window.nightEndExits, 1);
    QCOMPARE(window.beeps, 0);
    QCOMPARE(QString::fromStdString(window.nightEnd->text()), read);
}

// Another window taking the activation moves the focus away, but that is neither an exit nor a
// refusal. On reactivation the field is focused again with its caret at 1 and its edit still
// pending.
void ClockFieldFocusTest::windowDeactivationIsNoExit()
{
    ClockFieldTestWindow window;
    QVERIFY(MakeNightStartIncomplete(window));
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(window.beeps, 0);
    QCOMPARE(window.nightStartExits, 0);

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.nightStart->hasFocus());
    QCOMPARE(window.nightStart->editor().caret(), 1);
    QVERIFY(window.nightStart->isModified());
    QCOMPARE(window.beeps, 0);
}

void ClockFieldFocusTest::focusMovedByCodeIsTakenBack()
{
    ClockFieldTestWindow window;
    QVERIFY(MakeNightStartIncomplete(window));

    // The field takes the focus back before setFocus returns, so the focus widget can be checked
    // straight away. The refusal is reported once.
    window.button->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), window.nightStart);
    QCOMPARE(window.beeps, 1);
    QCOMPARE(window.boxes.size(), 1);
    QCOMPARE(window.nightStart->editor().caret(), 1);
    QCOMPARE(window.nightStartExits, 0);
}

void ClockFieldFocusTest::escRestoresThenReachesWindow_data()
{
    QTest::addColumn<bool>("cancelShortcut");
    QTest::newRow("window key handler") << false;
    QTest::newRow("cancel button shortcut") << true;
}

// The first Esc restores a modified field and goes no further. A second Esc, on a field that is
// now unchanged, reaches either the window's key handler or the cancel button's shortcut,
// depending on the row.
void ClockFieldFocusTest::escRestoresThenReachesWindow()
{
    QFETCH(bool, cancelShortcut);
    ClockFieldTestWindow window;
    QPushButton cancel(&window);
    cancel.setGeometry(200, 40, 40, 20);
    int cancelClicks = 0;
    QObject::connect(&cancel, &QPushButton::clicked, [&cancelClicks] { ++cancelClicks; });
    if (cancelShortcut) {
        cancel.setShortcut(Qt::Key_Escape);
    }
    QVERIFY(window.showAndFocus(window.intervalStart));
    // The interval field shows unfilled digits as 0, so typing 7 over the full selection shows
    // "70:00".
    QTest::keyClick(window.intervalStart, '7');
    QCOMPARE(window.intervalStart->displayText(), QStringLiteral("70:00"));

    QTest::keyClick(window.intervalStart, Qt::Key_Escape);
    QCOMPARE(window.intervalStart->displayText(), QStringLiteral("00:00"));
    // The 250 ms wait gives a shortcut's delayed click time to arrive, so the zero check below can
    // detect one that wrongly fired.
    QTest::qWait(250);
    QCOMPARE(window.escapesReached + cancelClicks, 0);

    QTest::keyClick(window.intervalStart, Qt::Key_Escape);
    // A shortcut clicks its button after the button's short press animation.
    QTRY_COMPARE(cancelShortcut ? cancelClicks : window.escapesReached, 1);
    QCOMPARE(window.beeps, 0);
}

void ClockFieldFocusTest::escWithModifierIsLeftToWindow()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    QTest::keyClick(window.intervalStart, '7');

    // Shift+Esc is left alone: the edit stays at "70:00" and the window receives the key.
    QTest::keyClick(window.intervalStart, Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(window.intervalStart->displayText(), QStringLiteral("70:00"));
    QCOMPARE(window.escapesReached, 1);
}

void ClockFieldFocusTest::focusByMousePlacesCaretAndByKeyboardSelects()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightStart));
    ClockTimeField* field = window.intervalStart;
    // Boundary 3 lies between the colon and the minute tens. A click there must set the caret at 3
    // with no selection.
    const int x = field->textGeometry().boundaryX(3);

    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
    QVERIFY(field->hasFocus());
    QCOMPARE(field->editor().caret(), 3);
    QVERIFY(!field->editor().hasSelection());

    // Tab moves to the button and Backtab comes straight back. Arriving by keyboard selects the
    // whole text, 0 to 5.
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::keyClick(window.button, Qt::Key_Backtab);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->editor().selectionStart(), 0);
    QCOMPARE(field->editor().selectionEnd(), 5);
}

void ClockFieldFocusTest::handlerFocusSelectsWheneverItArrives_data()
{
    // Each row gives whether the window is inactive when FocusControl runs, whether the target
    // already has the focus, and which text Esc should restore afterwards.
    QTest::addColumn<bool>("inactive");
    QTest::addColumn<bool>("intoTheFocusedField");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("into another field, window inactive") << true << false << QStringLiteral("05:00");
    QTest::newRow("into the window's focused field, window inactive")
        << true << true << QStringLiteral("70:00");
    QTest::newRow("into the focused field, window active") << false << true << QStringLiteral("70:00");
}

void ClockFieldFocusTest::handlerFocusSelectsWheneverItArrives()
{
    QFETCH(bool, inactive);
    QFETCH(bool, intoTheFocusedField);
    QFETCH(QString, remembered);
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    QTest::keyClick(window.intervalStart, '7');
    QCOMPARE(window.intervalStart->editor().caret(), 1);
    QWidget other;
    if (inactive) {
        QVERIFY(DeactivateBy(other));
    }

    ClockTimeField* target = intoTheFocusedField ? window.intervalStart : window.nightEnd;
    // FocusControl selects the whole target even if the target already had the focus with its
    // caret at 1. When the window is inactive, the move takes effect on reactivation.
    FocusControl(target);
    QVERIFY(Reactivate(window));
    QVERIFY(target->hasFocus());
    QCOMPARE(target->editor().selectionStart(), 0);
    QCOMPARE(target->editor().selectionEnd(), 5);
    QTest::keyClick(target, '1');
    QTest::keyClick(target, Qt::Key_Escape);
    // The interval field expects "70:00" and not "00:00": Esc restores the text the field had when
    // FocusControl moved into it. The other field still has its own "05:00".
    QCOMPARE(target->displayText(), remembered);
}

void ClockFieldFocusTest::lastOfTwoMovesWhileInactiveWins()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightStart));
    QWidget other;
    QVERIFY(DeactivateBy(other));
    // Both moves are requested while the window is inactive. On reactivation the later one, to
    // nightEnd, must win and select its text.
    FocusControl(window.intervalStart);
    FocusControl(window.nightEnd);
    QVERIFY(Reactivate(window));
    QVERIFY(window.nightEnd->hasFocus());
    QCOMPARE(window.nightEnd->editor().selectionEnd(), 5);

    ClockTimeField* field = window.intervalStart;
    // A mouse click after the handler's moves still only places the caret (at 3), so the handler's
    // select-all does not carry over to the next focus change.
    QTest::mouseClick(
        field, Qt::LeftButton, {}, QPoint(field->textGeometry().boundaryX(3), field->height() / 2));
    QVERIFY(field->hasFocus());
    QVERIFY(!field->editor().hasSelection());
    QCOMPARE(field->editor().caret(), 3);
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ClockFieldFocusTest)
#include "ClockFieldFocusTest.moc"
