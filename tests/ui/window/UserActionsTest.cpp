/*
 * Tests that drive the main window as a user would, through WindowHarness, with typed keys, mouse
 * clicks, Return chains and a wheel event. Each test then checks the table's cells, the entry
 * fields, which widget has the focus, and the message boxes and beeps the harness recorded instead
 * of showing. The shown counts bear out this table layout: row 0 is the header, interval rows
 * follow, and a totals row comes last. An empty table has two rows, with a blank row 1. Row(n)
 * yields six cells: start, end, then two durations and their sum, then an empty last cell.
 */
#include "WindowHarness.h"

#include <QTest>

using tarvell::ui::testing::kIncomplete;
using tarvell::ui::testing::kInvalidTime;
using tarvell::ui::testing::WindowHarness;
using Cells = std::vector<std::string>;

// Qt Test runs each private slot as one test case, with init before it and cleanup after it.
class UserActionsTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh harness per test means a new window, an empty table, no recorded boxes and zero
    // beeps.
    void init() { h = std::make_unique<WindowHarness>(); }
    // Resetting destroys the window and removes the box and beep hooks before the next init
    // installs new ones.
    void cleanup() { h.reset(); }

    void roadOfOneIntervalByMouse();
    void roadOfOneIntervalByEnterChain();
    void addMidnightToMidnight();
    void addRefusesInvalidStart();
    void addRefusesInvalidEndOnly();
    void addAcceptsEndBeforeStart();
    void clearInTwoStages();
    void clearRightAfterAddAndWithMidnightStart();
    void pressesOnHeaderAndTotalsRowsPickNothing();
    void pickedRowComesBackWithAdd();
    void downPicksTheNextRow();
    void oneWheelTurnOfThreeNotchesPicksOneRow();
    void nightFieldEnterRoads();
    void incompleteNightFieldRunsNoExitHandler();
    void unchangedNightFieldRecalculatesOnExit();
    void deletingTheWeightTextReportsEachBadStep();
    void deletingTheWeightTextWithoutRowsIsQuiet();
    void radioButtonAlreadySelectedRecalculatesNothing();

private:
    std::unique_ptr<WindowHarness> h;
};

void UserActionsTest::roadOfOneIntervalByMouse()
{
    auto& w = h->Window();
    h->AddInterval("2000", "2330");
    QCOMPARE(h->Table().RowCount(), 3);
    // The third to fifth cells hold two durations and their sum: 02:00 + 01:43 = 03:43.
    QCOMPARE(h->Row(1), (Cells{"20:00", "23:30", "02:00", "01:43", "03:43", ""}));
    QCOMPARE(h->Row(2), (Cells{"", "Total", "02:00", "01:43", "03:43", ""}));
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("00:00"));
    QCOMPARE(w.editFim->displayText(), QStringLiteral("00:00"));
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    QVERIFY(h->boxes.empty());

    // Switching to centesimal recalculates the existing row. 01:43 is 103 minutes, 103 / 60 ≈
    // 1.72, shown with a dot.
    WindowHarness::Click(w.rbCentesimal);
    QCOMPARE(h->Row(1), (Cells{"20:00", "23:30", "02.00", "01.72", "03.72", ""}));
}

// Return moves the focus from start to end to Add, and Return on Add adds the interval without a
// beep.
void UserActionsTest::roadOfOneIntervalByEnterChain()
{
    auto& w = h->Window();
    WindowHarness::Type("2000");
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(WindowHarness::Focused(), w.editFim);
    WindowHarness::Type("2330");
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(WindowHarness::Focused(), w.btnAdicionar);
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(h->Row(1), (Cells{"20:00", "23:30", "02:00", "01:43", "03:43", ""}));
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    QCOMPARE(h->beeps, 0);
}

// With both fields still at 00:00, Add takes a zero-length interval rather than refusing it.
void UserActionsTest::addMidnightToMidnight()
{
    WindowHarness::Click(h->Window().btnAdicionar);
    QCOMPARE(h->Row(1), (Cells{"00:00", "00:00", "00:00", "00:00", "00:00", ""}));
    QCOMPARE(h->Window().editInicio->displayText(), QStringLiteral("00:00"));
}

void UserActionsTest::addRefusesInvalidStart()
{
    auto& w = h->Window();
    // The typed colon moves past the field's own separator, so the 8 stays alone in the hours:
    // 80:30.
    WindowHarness::Type("8:30");
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("80:30"));
    WindowHarness::Click(w.btnAdicionar);
    // The refusal shows exactly one Warning box. The field keeps its text and the focus, and no
    // row is added.
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].text, kInvalidTime);
    QCOMPARE(h->boxes[0].title, QStringLiteral("Tarvell"));
    QCOMPARE(h->boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("80:30"));
    QCOMPARE(h->Table().RowCount(), 2);
}

void UserActionsTest::addRefusesInvalidEndOnly()
{
    auto& w = h->Window();
    // The start is valid and only the end is not, so the focus goes to the end field and both
    // texts stay as typed.
    h->AddInterval("0800", "2500");
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(WindowHarness::Focused(), w.editFim);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("08:00"));
    QCOMPARE(w.editFim->displayText(), QStringLiteral("25:00"));
    QCOMPARE(h->Table().RowCount(), 2);
    QCOMPARE(h->Row(1), Cells(6));
}

void UserActionsTest::addAcceptsEndBeforeStart()
{
    // An end earlier than the start is accepted as an interval that runs past midnight, with
    // durations 01:00 + 08:00 = 09:00.
    h->AddInterval("2200", "0600");
    QCOMPARE(h->Row(1), (Cells{"22:00", "06:00", "01:00", "08:00", "09:00", ""}));
    QVERIFY(h->boxes.empty());
}

// The first Clear, while the start field holds a typed value, only resets the fields. The second
// Clear, with the start field at 00:00, empties the table.
void UserActionsTest::clearInTwoStages()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->FocusAndType(w.editInicio, "0715");
    WindowHarness::Click(w.btnLimpar);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("00:00"));
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    WindowHarness::Click(w.btnLimpar);
    QCOMPARE(h->Table().RowCount(), 2);
    QCOMPARE(h->Row(1), Cells(6));
}

// After Add the start field is back at 00:00, so one Clear empties the table at once. A typed end
// time alone does not stop that.
void UserActionsTest::clearRightAfterAddAndWithMidnightStart()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    WindowHarness::Click(w.btnLimpar);
    QCOMPARE(h->Table().RowCount(), 2);

    h->AddInterval("0800", "1200");
    h->FocusAndType(w.editFim, "1200");
    WindowHarness::Click(w.btnLimpar);
    QCOMPARE(h->Table().RowCount(), 2);
    QCOMPARE(w.editFim->displayText(), QStringLiteral("00:00"));
}

void UserActionsTest::pressesOnHeaderAndTotalsRowsPickNothing()
{
    auto& w = h->Window();
    // In an empty table, clicking the blank row only moves the focus to the grid.
    h->ClickRow(1); // the blank row of an empty table
    QCOMPARE(WindowHarness::Focused(), w.GridHoras);
    QCOMPARE(h->Row(1), Cells(6));

    h->AddInterval("0800", "1200");
    const Cells totals = h->Row(2);
    // The totals row can become the current row, but clicking it neither removes it nor fills the
    // fields.
    h->ClickRow(2);
    QCOMPARE(w.GridHoras->currentRow(), 2);
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(h->Row(2), totals);
    // Clicking the header row leaves the current row where it was.
    h->ClickRow(0);
    QCOMPARE(w.GridHoras->currentRow(), 2);
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("00:00"));
}

void UserActionsTest::pickedRowComesBackWithAdd()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->AddInterval("1300", "1700");
    // This interval crosses midnight. With the three rows in place, row 4 is the totals row.
    h->AddInterval("2200", "0200");
    const Cells picked = h->Row(2);
    const Cells totalsBefore = h->Row(4);

    // Picking a row moves its times into the fields and removes it from the table, so the totals
    // drop to the remaining two rows.
    h->ClickRow(2);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("13:00"));
    QCOMPARE(w.editFim->displayText(), QStringLiteral("17:00"));
    QCOMPARE(h->Table().RowCount(), 4);
    QCOMPARE(h->Row(3), (Cells{"", "Total", "04:00", "04:34", "08:34", ""}));
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    QCOMPARE(w.GridHoras->currentRow(), 2);

    // Adding the picked times back restores the same row and the same totals as before the pick.
    WindowHarness::Click(w.btnAdicionar);
    QCOMPARE(h->Row(2), picked);
    QCOMPARE(h->Row(4), totalsBefore);
}

void UserActionsTest::downPicksTheNextRow()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->AddInterval("1300", "1700");
    // Giving the grid the focus with a tab reason makes row 1 current.
    w.GridHoras->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.GridHoras->currentRow(), 1);

    // Down to row 2 picks that row, just as a click does: it fills the fields, removes the row and
    // moves the focus to the start field.
    WindowHarness::Press(Qt::Key_Down);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("13:00"));
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(WindowHarness::Focused(), w.editInicio);

    w.GridHoras->setFocus(Qt::TabFocusReason);
    // After the pick only one interval row is left, so Down reaches the totals row and picks
    // nothing.
    WindowHarness::Press(Qt::Key_Down); // onto the totals row: nothing else
    QCOMPARE(w.GridHoras->currentRow(), 2);
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(WindowHarness::Focused(), w.GridHoras);
}

void UserActionsTest::oneWheelTurnOfThreeNotchesPicksOneRow()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->AddInterval("1300", "1700");
    h->AddInterval("1800", "2000");
    w.GridHoras->setFocus(Qt::TabFocusReason);
    // Row 3 holds the 18:00 interval, so one row away from the user is the 13:00 row.
    w.GridHoras->setCurrentRow(3);
    QWidget* viewport = w.GridHoras->viewport();
    // The press point is turned into viewport coordinates and global coordinates for the wheel
    // event.
    const QPointF at = w.GridHoras->cellRect(0, 3).center();
    // One event from a high-resolution wheel: three notches away from the user.
    QWheelEvent turn(at,
                     viewport->mapToGlobal(at),
                     QPoint(),
                     QPoint(0, 360),
                     Qt::NoButton,
                     Qt::NoModifier,
                     Qt::NoScrollPhase,
                     false);
    // An angle delta of 360 is three notches of 120 in one event. The picks show it moves one row,
    // not three.
    QApplication::sendEvent(viewport, &turn);

    QCOMPARE(w.editInicio->displayText(), QStringLiteral("13:00"));
    QCOMPARE(w.editFim->displayText(), QStringLiteral("17:00"));
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    QCOMPARE(h->Table().RowCount(), 4);
    QCOMPARE(h->Row(1)[0], std::string("08:00"));
    // Picking the 13:00 row lets the 18:00 row move up to row 2.
    QCOMPARE(h->Row(2)[0], std::string("18:00"));
}

void UserActionsTest::nightFieldEnterRoads()
{
    auto& w = h->Window();
    h->AddInterval("2000", "2330");
    // Return in the night-start field recalculates row 1 with 23:00 as the start of the night,
    // then moves the focus to the end field.
    w.editIniNot->setFocus(Qt::TabFocusReason);
    WindowHarness::Type("2300");
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(WindowHarness::Focused(), w.editFim);
    QCOMPARE(h->Row(1), (Cells{"20:00", "23:30", "03:00", "00:34", "03:34", ""}));

    h->FocusAndType(w.editInicio, "0100");
    h->FocusAndType(w.editFim, "0200");
    // Return in the night-end field moves the focus to Add, even without any change to its text.
    w.editFimNot->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(WindowHarness::Focused(), w.btnAdicionar);
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(h->Table().RowCount(), 4);
    // The 01:00 interval lands ahead of the 20:00 one, at row 1.
    QCOMPARE(h->Row(1)[0], std::string("01:00"));
    QVERIFY(h->boxes.empty());
}

void UserActionsTest::incompleteNightFieldRunsNoExitHandler()
{
    auto& w = h->Window();
    w.editIniNot->setFocus(Qt::TabFocusReason);
    // Delete removes the selected text and leaves every position of the mask unfilled.
    WindowHarness::Press(Qt::Key_Delete); // the whole text is selected: all unfilled
    // Tab is refused while the text is incomplete. One beep and one Critical box report it, and
    // the focus stays.
    WindowHarness::Press(Qt::Key_Tab);
    QCOMPARE(WindowHarness::Focused(), w.editIniNot);
    QCOMPARE(h->beeps, 1);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].text, kIncomplete);
    QCOMPARE(h->boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(h->Row(1), Cells(6)); // no recalculation ran

    // One Return on the incomplete field adds two boxes and two beeps.
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(h->boxes.size(), std::size_t{3});
    QCOMPARE(h->beeps, 3);

    // The radio click is reported with one more box. The selection stays on minutes and the focus
    // stays on the night field.
    WindowHarness::Click(w.rbCentesimal);
    QCOMPARE(h->boxes.size(), std::size_t{4});
    QVERIFY(w.rbMinutos->isChecked());
    QCOMPARE(WindowHarness::Focused(), w.editIniNot);
    QCOMPARE(h->Row(1), Cells(6));

    // Escape restores the field's earlier text and does not close the window.
    WindowHarness::Press(Qt::Key_Escape);
    QCOMPARE(w.editIniNot->displayText(), QStringLiteral("22:00"));
    QVERIFY(w.isVisible());
    // Once the text is whole again, Tab leaves the field and its exit handler recalculates the
    // blank row into zero durations.
    WindowHarness::Press(Qt::Key_Tab);
    QCOMPARE(WindowHarness::Focused(), w.editFimNot);
    QCOMPARE(h->Row(1), (Cells{"", "", "00:00", "00:00", "00:00", ""}));
    QCOMPARE(h->boxes.size(), std::size_t{4});
}

void UserActionsTest::unchangedNightFieldRecalculatesOnExit()
{
    auto& w = h->Window();
    // Leaving the night-end field recalculates even though its text never changed, turning the
    // blank row into zeros.
    w.editFimNot->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Tab);
    QCOMPARE(WindowHarness::Focused(), w.cbPeso);
    QCOMPARE(h->Row(1), (Cells{"", "", "00:00", "00:00", "00:00", ""}));

    h->AddInterval("0800", "1200");
    w.editIniNot->setFocus(Qt::TabFocusReason);
    // Leaving the field with 99:99 raises no box. The 08:00–12:00 row then counts only as its
    // first duration, 04:00, with 00:00 in the second.
    WindowHarness::Type("9999");
    WindowHarness::Press(Qt::Key_Tab);
    QVERIFY(h->boxes.empty());
    QCOMPARE(h->Row(1), (Cells{"08:00", "12:00", "04:00", "00:00", "04:00", ""}));
}

void UserActionsTest::deletingTheWeightTextReportsEachBadStep()
{
    auto& w = h->Window();
    h->AddInterval("2000", "2330");
    w.editPeso->setFocus(Qt::TabFocusReason);
    // Each Backspace from the end of the weight text is one edit, and each edit is converted on
    // its own.
    WindowHarness::Press(Qt::Key_End);
    for (int i = 0; i < 3; ++i) {
        WindowHarness::Press(Qt::Key_Backspace);
    }
    QVERIFY(h->boxes.empty());
    QCOMPARE(h->Row(1)[3], std::string("01:30")); // weight 1: 90 minutes stay 90
    // The fourth Backspace empties the text, and the empty text is reported as not an integer.
    WindowHarness::Press(Qt::Key_Backspace);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(h->boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(h->boxes[0].title, QStringLiteral("Tarvell"));

    WindowHarness::Type("1,5");
    // Typing "1,5" is three edits. "1" converts, while "1," and "1,5" each raise a box, which
    // makes three boxes in all.
    QCOMPARE(h->boxes.size(), std::size_t{3}); // "1" converts, "1," and "1,5" do not
    QCOMPARE(h->boxes.back().text, QStringLiteral("'1,5' is not a valid integer value."));

    // The checkbox click adds no box and leaves the night cell at the value from weight 1.
    WindowHarness::Click(w.cbPeso);
    QCOMPARE(h->boxes.size(), std::size_t{3});
    QCOMPARE(h->Row(1)[3], std::string("01:30"));
}

void UserActionsTest::deletingTheWeightTextWithoutRowsIsQuiet()
{
    auto& w = h->Window();
    w.editPeso->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_End);
    // With no interval rows, emptying the weight text raises no box, yet row 1 is still
    // recalculated into zeros.
    for (int i = 0; i < 4; ++i) {
        WindowHarness::Press(Qt::Key_Backspace);
    }
    QVERIFY(h->boxes.empty());
    QCOMPARE(h->Row(1), (Cells{"", "", "00:00", "00:00", "00:00", ""}));
}

void UserActionsTest::radioButtonAlreadySelectedRecalculatesNothing()
{
    auto& w = h->Window();
    // Clicking the radio button that is already checked does not recalculate, so the blank row
    // stays empty.
    WindowHarness::Click(w.rbMinutos);
    QCOMPARE(h->Row(1), Cells(6));
    // Switching to centesimal recalculates, and the zeros appear with a dot.
    WindowHarness::Click(w.rbCentesimal);
    QCOMPARE(h->Row(1), (Cells{"", "", "00.00", "00.00", "00.00", ""}));
}

QTEST_MAIN(UserActionsTest)
#include "UserActionsTest.moc"
