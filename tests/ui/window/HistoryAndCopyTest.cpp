/*
 * Exercises the window's undo history and its whole-table copy by driving real key presses and
 * clicks through WindowHarness, then comparing table rows and field texts with fixed strings. The
 * table always has a header row, the interval rows and a final totals row, so an empty table
 * counts two rows. init builds a fresh harness for each test and cleanup drops it, so history,
 * message boxes and beeps never carry over between tests. The copy test is data-driven over
 * display mode and over whether the table or a field has focus.
 */
#include "WindowHarness.h"

#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

using tarvell::ui::testing::kIncomplete;
using tarvell::ui::testing::WindowHarness;
using Cells = std::vector<std::string>;

namespace {

void Undo()
{
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
}

void Redo()
{
    // Ctrl+Shift+Z is one redo key; the Clear test also checks Ctrl+Y.
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

class HistoryAndCopyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { h = std::make_unique<WindowHarness>(); }
    void cleanup() { h.reset(); }

    void anAddIsUndoneAndRedone();
    void aPickIsUndoneWithTheFieldsItOverwrote();
    void aClearIsUndoneAndRedoneWithBothRedoKeys();
    void aNewChangeDropsTheRedoSteps();
    void anUndoWhosePassFailsKeepsTheRestoredRows();
    void anIncompleteNightFieldRefusesUndoAndRedo();
    void theWeightFieldKeepsItsOwnUndo();
    void copyPutsTheWholeTableOnTheClipboard_data();
    void copyPutsTheWholeTableOnTheClipboard();

private:
    std::vector<std::string> StartColumn()
    {
        std::vector<std::string> starts;
        // Starts at 1 and stops before RowCount() - 1 to skip the header and totals rows; with two
        // intervals, RowCount is 4 and rows 1 and 2 are read.
        for (int row = 1; row < h->Table().RowCount() - 1; ++row) {
            starts.push_back(h->Table().Cell(0, row));
        }
        return starts;
    }

    std::unique_ptr<WindowHarness> h;
};

void HistoryAndCopyTest::anAddIsUndoneAndRedone()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->AddInterval("2000", "2330");
    // Undo removes only the second Add, leaving one interval plus header and totals: 3 rows.
    Undo();
    QCOMPARE(h->Table().RowCount(), 3);
    // 08:00 to 12:00 is all day time: 04:00 day, 00:00 night.
    QCOMPARE(h->Row(1), (Cells{"08:00", "12:00", "04:00", "00:00", "04:00", ""}));
    QCOMPARE(h->Row(2), (Cells{"", "Total", "04:00", "00:00", "04:00", ""}));
    // The fields hold again what was added from them.
    QCOMPARE(w.editInicio->text(), "20:00");
    QCOMPARE(w.editFim->text(), "23:30");

    Redo();
    QCOMPARE(h->Table().RowCount(), 4);
    // Redo rebuilds the row with the same split as before: 02:00 day plus 01:43 night gives 03:43.
    QCOMPARE(h->Row(2), (Cells{"20:00", "23:30", "02:00", "01:43", "03:43", ""}));
    QCOMPARE(h->Row(3), (Cells{"", "Total", "06:00", "01:43", "07:43", ""}));
    // After the redone Add the fields are reset as a normal Add leaves them, and no message box
    // was raised.
    QCOMPARE(w.editInicio->text(), "00:00");
    QVERIFY(h->boxes.empty());
}

void HistoryAndCopyTest::aPickIsUndoneWithTheFieldsItOverwrote()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->AddInterval("2000", "2330");
    h->FocusAndType(w.editInicio, "0700");
    h->FocusAndType(w.editFim, "0930");
    // Picking a row moves its times into the fields and removes it from the table, overwriting the
    // typed 07:00 and 09:30.
    h->ClickRow(1);
    QCOMPARE(w.editInicio->text(), "08:00");
    QCOMPARE(h->Table().RowCount(), 3);

    // Undoing the pick brings back both the row and the texts the pick overwrote.
    Undo();
    QCOMPARE(StartColumn(), (std::vector<std::string>{"08:00", "20:00"}));
    QCOMPARE(h->Row(3), (Cells{"", "Total", "06:00", "01:43", "07:43", ""}));
    QCOMPARE(w.editInicio->text(), "07:00");
    QCOMPARE(w.editFim->text(), "09:30");

    Redo();
    QCOMPARE(StartColumn(), (std::vector<std::string>{"20:00"}));
    QCOMPARE(h->Row(2), (Cells{"", "Total", "02:00", "01:43", "03:43", ""}));
    QCOMPARE(w.editInicio->text(), "08:00");
    QCOMPARE(w.editFim->text(), "12:00");
}

void HistoryAndCopyTest::aClearIsUndoneAndRedoneWithBothRedoKeys()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->AddInterval("1300", "1700");
    h->AddInterval("2000", "2330");
    WindowHarness::Click(w.btnLimpar);
    QCOMPARE(h->Table().RowCount(), 2);

    Undo();
    QCOMPARE(StartColumn(), (std::vector<std::string>{"08:00", "13:00", "20:00"}));
    // Day total 10:00 is 04:00 + 04:00 + 02:00; only 20:00 to 23:30 has night time.
    QCOMPARE(h->Row(4), (Cells{"", "Total", "10:00", "01:43", "11:43", ""}));

    // A redone Clear leaves the table as Clear does: no totals.
    WindowHarness::Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(h->Table().RowCount(), 2);
    QCOMPARE(h->Row(1), (Cells{"", "", "", "", "", ""}));
    Undo();
    // Ctrl+Y and Ctrl+Shift+Z must reach the same state after the same undo.
    Redo();
    QCOMPARE(h->Table().RowCount(), 2);
    // Back to before the three Adds, one step at a time.
    Undo();
    Undo();
    Undo();
    // Four undos cover the Clear and the three Adds; undoing the first Add returns 08:00 to the
    // start field.
    Undo();
    QCOMPARE(h->Table().RowCount(), 2);
    QCOMPARE(w.editInicio->text(), "08:00");
    QVERIFY(h->boxes.empty());
}

void HistoryAndCopyTest::aNewChangeDropsTheRedoSteps()
{
    h->AddInterval("0800", "1200");
    h->AddInterval("1300", "1700");
    Undo();
    // This Add must discard the redo step for the undone 13:00 Add, so the Redo below changes
    // nothing.
    h->AddInterval("2000", "2330");
    Redo();
    QCOMPARE(StartColumn(), (std::vector<std::string>{"08:00", "20:00"}));
}

void HistoryAndCopyTest::anUndoWhosePassFailsKeepsTheRestoredRows()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->AddInterval("2000", "2330");
    WindowHarness::Click(w.btnLimpar);
    w.editPeso->setFocus(Qt::TabFocusReason);
    w.editPeso->selectAll();
    WindowHarness::Press(Qt::Key_Delete);
    // Deleting the weight raises no box now because there is no interval row to compute.
    QVERIFY(h->boxes.empty()); // no interval rows: nothing to fail on
    WindowHarness::Click(w.editInicio);
    // Undo restores the two rows; recomputing them with an empty weight fails with one box, but
    // the restored rows stay.
    Undo();
    QCOMPARE(StartColumn(), (std::vector<std::string>{"08:00", "20:00"}));
    QCOMPARE(h->boxes.size(), 1U);
    QCOMPARE(h->boxes.back().text, QStringLiteral("'' is not a valid integer value."));
}

void HistoryAndCopyTest::anIncompleteNightFieldRefusesUndoAndRedo()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    h->FocusAndType(w.editIniNot, "2");
    // The night start field is left half filled, so the history must not run.
    WindowHarness::Press(Qt::Key_Delete); // the hour units go unfilled
    const int beeps = h->beeps;
    Undo();
    QCOMPARE(h->Table().RowCount(), 3);
    // The refused Undo beeps once, shows the incomplete-field box and returns focus to that field.
    QCOMPARE(h->beeps, beeps + 1);
    QCOMPARE(h->boxes.size(), 1U);
    QCOMPARE(h->boxes.back().text, kIncomplete);
    QCOMPARE(WindowHarness::Focused(), w.editIniNot);
    Redo();
    // Redo is refused the same way, adding a second box.
    QCOMPARE(h->boxes.size(), 2U);

    WindowHarness::Press(Qt::Key_Escape);
    Undo();
    // After Escape the same Undo goes through, removing the Add with no new box.
    QCOMPARE(h->Table().RowCount(), 2);
    QCOMPARE(h->boxes.size(), 2U);
}

void HistoryAndCopyTest::theWeightFieldKeepsItsOwnUndo()
{
    auto& w = h->Window();
    h->AddInterval("2000", "2330");
    w.editPeso->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_End);
    // Typing 0 after the last digit changes the weight, which raises the night cell from 01:43 to
    // 03:39.
    WindowHarness::Type("0");
    QCOMPARE(h->Row(1)[3], std::string("03:39"));
    // With focus in the weight field, Undo reverts the field's own text to 1428 and leaves the
    // table's rows alone.
    Undo();
    QCOMPARE(w.editPeso->text(), QStringLiteral("1428"));
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(h->Row(1)[3], std::string("01:43"));
}

void HistoryAndCopyTest::copyPutsTheWholeTableOnTheClipboard_data()
{
    QTest::addColumn<bool>("centesimal");
    QTest::addColumn<bool>("fromTheTable");
    QTest::addColumn<QString>("text");
    const QString minutes = QStringLiteral("Inicio\tFim\tDiurno\tNoturno\tTotal\n"
                                           "08:00\t12:00\t04:00\t00:00\t04:00\n"
                                           "20:00\t23:30\t02:00\t01:43\t03:43\n"
                                           "\tTotal\t06:00\t01:43\t07:43\n");
    // Hundredths write hours as decimals: 01:43 is 103 minutes, 103 / 60 ≈ 1.72, so 01.72.
    const QString hundredths = QStringLiteral("Inicio\tFim\tDiurno\tNoturno\tTotal\n"
                                              "08:00\t12:00\t04.00\t00.00\t04.00\n"
                                              "20:00\t23:30\t02.00\t01.72\t03.72\n"
                                              "\tTotal\t06.00\t01.72\t07.72\n");
    QTest::newRow("Ctrl+C on the table, minutes") << false << true << minutes;
    QTest::newRow("Ctrl+Shift+C in a field, minutes") << false << false << minutes;
    QTest::newRow("Ctrl+C on the table, hundredths") << true << true << hundredths;
    QTest::newRow("Ctrl+Shift+C in a field, hundredths") << true << false << hundredths;
}

void HistoryAndCopyTest::copyPutsTheWholeTableOnTheClipboard()
{
    QFETCH(bool, centesimal);
    QFETCH(bool, fromTheTable);
    QFETCH(QString, text);
    auto& w = h->Window();
    h->AddInterval("2000", "2330");
    // Added out of order, yet both expected texts list 08:00 first, since the table orders rows by
    // start.
    h->AddInterval("0800", "1200");
    if (centesimal) {
        WindowHarness::Click(w.rbCentesimal);
    }
    // Emptied first so that text left by an earlier row cannot satisfy the comparisons.
    QGuiApplication::clipboard()->clear();
    if (fromTheTable) {
        w.GridHoras->setFocus(Qt::TabFocusReason);
        WindowHarness::Press(Qt::Key_C, Qt::ControlModifier);
    } else {
        w.editInicio->setFocus(Qt::TabFocusReason);
        WindowHarness::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Ctrl+C on the table must not pick the current row, so all 4 rows remain.
    QCOMPARE(h->Table().RowCount(), 4); // copying picked nothing
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text(), text);
    QVERIFY(data->hasHtml());
    QVERIFY(data->html().startsWith(QStringLiteral("<!DOCTYPE html>\n")));
    // The cells' texts as shown; their values are the table export's to test.
    const QString html =
        data->html().replace(QRegularExpression(QStringLiteral("<td [^>]*>")), QStringLiteral("<td>"));
    QVERIFY(html.contains(QStringLiteral("<table>\n<tr><th>Inicio</th><th>Fim</th>")));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Skips the header line; each data line, including the totals line with its empty first cell,
    // must appear as one HTML table row.
    for (const QString& line : lines.mid(1)) {
        const QString row = QStringLiteral("<tr><td>") +
                            line.split(QLatin1Char('\t')).join(QStringLiteral("</td><td>")) +
                            QStringLiteral("</td></tr>");
        QVERIFY2(html.contains(row), qPrintable(row));
    }
}

QTEST_MAIN(HistoryAndCopyTest)
#include "HistoryAndCopyTest.moc"
