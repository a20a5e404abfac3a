// What stays done, and where the focus is, when the recalculation that ends a
// handler fails on a weight text that does not convert.

#include "WindowHarness.h"

#include <QTest>

using tarvell::ui::testing::kIncomplete;
using tarvell::ui::testing::kInvalidTime;
using tarvell::ui::testing::WindowHarness;
using Cells = std::vector<std::string>;

// Each value is one way the window refuses input; the data function pairs each with the text of
// the single box that refusal must show.
enum class Refusal { InvalidStart, InvalidEnd, IncompleteNightStart, IncompleteNightEnd, WeightWithComma };
// Registers Refusal with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it
// through the data rows.
Q_DECLARE_METATYPE(Refusal)

class FailureTableTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each one starts with a new window
    // holding two intervals and an emptied weight.
    void init();
    void cleanup() { h.reset(); }

    void addKeepsTheInsertedRowAndTheFields();
    void pickKeepsTheFormerTotals();
    void checkingWeightingKeepsUnweightedTexts();
    void radioButtonKeepsTheFormerMode();
    void nightExitKeepsTheFocusMove();
    void rowsSurviveEveryFailure();
    void refusalsWithAGoodWeightKeepEveryCell_data();
    void refusalsWithAGoodWeightKeepEveryCell();

private:
    // Two intervals computed with the default settings, then the weight text
    // emptied (which already fails once).
    void BreakTheWeight();

    // Replaced in init and dropped in cleanup, so no window state leaks from one test into the
    // next.
    std::unique_ptr<WindowHarness> h;
    // Snapshots taken in init while the weight still converts, so the computed cells hold real
    // results to compare against after a failure.
    Cells row1;
    Cells row2;
    Cells totals;
};

void FailureTableTest::init()
{
    // The intervals are added and the rows read before the weight is broken; reading them
    // afterwards would capture the state of a failed recalculation.
    h = std::make_unique<WindowHarness>();
    h->AddInterval("0800", "1200");
    h->AddInterval("2000", "2330");
    row1 = h->Row(1);
    row2 = h->Row(2);
    // Row 3 is read as the totals because the table then holds row 0, the two intervals in rows 1
    // and 2, and the totals.
    totals = h->Row(3);
    BreakTheWeight();
}

void FailureTableTest::BreakTheWeight()
{
    h->Window().editPeso->setFocus(Qt::TabFocusReason);
    // Delete empties the weight text, so the recalculation this keystroke triggers fails and
    // raises the one box checked below.
    WindowHarness::Press(Qt::Key_Delete);
    QCOMPARE(h->Window().editPeso->text(), QString());
    QCOMPARE(h->boxes.size(), std::size_t{1});
    // Cleared so that each test counts only the boxes raised by its own actions.
    h->boxes.clear();
}

void FailureTableTest::addKeepsTheInsertedRowAndTheFields()
{
    auto& w = h->Window();
    h->FocusAndType(w.editInicio, "2100");
    h->FocusAndType(w.editFim, "2200");
    WindowHarness::Click(w.btnAdicionar);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].text, QStringLiteral("'' is not a valid integer value."));
    // The rows are now row 0, the two earlier intervals, the inserted 21:00 to 22:00 interval in
    // row 3, and the totals row moved down to row 4.
    QCOMPARE(h->Table().RowCount(), 5);
    // Column 4 of the inserted row holds what the former totals row had there, and its other
    // computed cells stay empty.
    QCOMPARE(h->Row(3), (Cells{"21:00", "22:00", "", "", totals[4], ""}));
    QCOMPARE(h->Row(4), (Cells{"", "Total", "", "", "", ""}));
    QCOMPARE(h->Row(1), row1);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("21:00"));
    QCOMPARE(w.editFim->displayText(), QStringLiteral("22:00"));
    QCOMPARE(WindowHarness::Focused(), w.btnAdicionar);
}

void FailureTableTest::pickKeepsTheFormerTotals()
{
    auto& w = h->Window();
    // Picking row 1 moves its interval back into the fields and removes the row, so the former row
    // 2 moves up to row 1.
    h->ClickRow(1);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("08:00"));
    QCOMPARE(w.editFim->displayText(), QStringLiteral("12:00"));
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(h->Row(1), row2);
    QCOMPARE(h->Row(2), totals); // still counts the removed interval
    QCOMPARE(WindowHarness::Focused(), w.GridHoras);
}

void FailureTableTest::checkingWeightingKeepsUnweightedTexts()
{
    auto& w = h->Window();
    // With weighting off, the weight text is not read, so the recalculation succeeds and raises no
    // box.
    WindowHarness::Click(w.cbPeso); // off: the weight text is not read
    QVERIFY(h->boxes.empty());
    const Cells unweighted = h->Row(2);
    QCOMPARE(unweighted[3], std::string("01:30"));
    WindowHarness::Click(w.cbPeso);
    // Checking weighting again reads the empty weight text, so it fails once, yet row 2 keeps the
    // unweighted results.
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QVERIFY(w.editPeso->isEnabled());
    QCOMPARE(h->Row(2), unweighted);
}

void FailureTableTest::radioButtonKeepsTheFormerMode()
{
    auto& w = h->Window();
    WindowHarness::Click(w.rbCentesimal);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QVERIFY(w.rbCentesimal->isChecked());
    QCOMPARE(h->Row(2), row2);
}

void FailureTableTest::nightExitKeepsTheFocusMove()
{
    auto& w = h->Window();
    w.editIniNot->setFocus(Qt::TabFocusReason);
    WindowHarness::Type("2100");
    WindowHarness::Press(Qt::Key_Tab);
    // The recalculation fails after the night start is accepted, but the Tab still takes the focus
    // on to the night end field.
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(WindowHarness::Focused(), w.editFimNot);
    QCOMPARE(h->Row(2), row2);
}

void FailureTableTest::rowsSurviveEveryFailure()
{
    auto& w = h->Window();
    WindowHarness::Click(w.rbCentesimal);
    WindowHarness::Click(w.rbMinutos);
    w.editIniNot->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Delete);
    WindowHarness::Press(Qt::Key_Tab); // refused: incomplete night field
    WindowHarness::Press(Qt::Key_Escape);
    h->FocusAndType(w.editInicio, "9900");
    WindowHarness::Click(w.btnAdicionar); // warning: invalid start
    // Only a lower bound: each step here can raise its own box, and the test does not fix how many
    // the earlier steps raise.
    QVERIFY(h->boxes.size() >= 4);
    QCOMPARE(h->Row(1), row1);
    QCOMPARE(h->Row(2), row2);
    QCOMPARE(h->Row(3), totals);
}

void FailureTableTest::refusalsWithAGoodWeightKeepEveryCell_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("warning for the start") << Refusal::InvalidStart << kInvalidTime;
    QTest::newRow("warning for the end") << Refusal::InvalidEnd << kInvalidTime;
    QTest::newRow("night start refused") << Refusal::IncompleteNightStart << kIncomplete;
    QTest::newRow("night end refused") << Refusal::IncompleteNightEnd << kIncomplete;
    QTest::newRow("failed recalculation")
        << Refusal::WeightWithComma << QStringLiteral("'1428,' is not a valid integer value.");
}

// Every cell of every row, computed ones included, as it was before the
// refusal, and the same results again once the refused input is put right.
void FailureTableTest::refusalsWithAGoodWeightKeepEveryCell()
{
    QFETCH(Refusal, refusal);
    QFETCH(QString, boxText);
    auto& w = h->Window();
    // Once 1428 is typed, the recalculation must succeed and reproduce the init snapshots exactly,
    // which is checked below.
    WindowHarness::Type("1428"); // the focus is still in the emptied weight field
    QVERIFY(h->boxes.empty());
    const std::vector<Cells> before{h->Row(0), row1, row2, totals};
    // Reads every row the table has now, so an inserted or removed row also fails the comparison.
    const auto table = [this] {
        std::vector<Cells> rows;
        rows.reserve(static_cast<std::size_t>(h->Table().RowCount()));
        for (int row = 0; row < h->Table().RowCount(); ++row) {
            rows.push_back(h->Row(row));
        }
        return rows;
    };
    QCOMPARE(table(), before);

    switch (refusal) {
    case Refusal::InvalidStart:
        // A start of 24:00 is out of range, so the Add step raises the invalid-time warning.
        h->AddInterval("2400", "0100");
        break;
    case Refusal::InvalidEnd:
        // Here the start is valid and the end has minute 60, so the warning concerns the end.
        h->AddInterval("0100", "0160");
        break;
    case Refusal::IncompleteNightStart:
    case Refusal::IncompleteNightEnd: {
        tarvell::ui::ClockTimeField* field =
            refusal == Refusal::IncompleteNightStart ? w.editIniNot : w.editFimNot;
        field->setFocus(Qt::TabFocusReason);
        WindowHarness::Press(Qt::Key_Delete);
        WindowHarness::Press(Qt::Key_Tab);
        break;
    }
    case Refusal::WeightWithComma:
        w.editPeso->setFocus(Qt::TabFocusReason);
        // End moves the caret past "1428", so the comma is appended and the weight text becomes
        // "1428,".
        WindowHarness::Press(Qt::Key_End);
        WindowHarness::Type(",");
        break;
    }
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].text, boxText);
    QCOMPARE(table(), before);

    // Put right: Esc takes the night field back, Backspace the comma.
    WindowHarness::Press(refusal == Refusal::WeightWithComma ? Qt::Key_Backspace : Qt::Key_Escape);
    // Switching the mode twice forces two recalculations after the input is put right; both must
    // succeed without a box and give the same table as before.
    WindowHarness::Click(w.rbCentesimal);
    WindowHarness::Click(w.rbMinutos);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(table(), before);
}

// QTEST_MAIN supplies main(). The .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(FailureTableTest)
#include "FailureTableTest.moc"
