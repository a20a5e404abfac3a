// Pasting intervals into the real window: from the clipboard by both keys and
// by a drop on the table, as one undo step, with the fields and the focus
// left as they were.

#include "WindowHarness.h"

#include "ui/window/PasteConfirmation.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using tarvell::ui::PasteConfirmation;
using tarvell::ui::testing::kIncomplete;
using tarvell::ui::testing::WindowHarness;
using Cells = std::vector<std::string>;

namespace {

// Three days from a time-clock report: labelled durations, a signed balance,
// a day off and a line with a missing punch.
const QString kReportLines =
    QStringLiteral("01/12/2026 Seg 07:58 12:01 13:02 17:05 Normais 08:00 Extras 00:06\n"
                   "02/12/2026 Ter 07h58 12:01 13:02 17h05 Saldo -00:14\n"
                   "03/12/2026 Qua FOLGA\n"
                   "04/12/2026 Qui 07:58 12:01 13:02\n");

// Tab-separated text with CRLF line ends, a header row and a day off. It yields only 08:00–12:00,
// 13:00–17:00 and 20:00–23:30, and aPasteIsOneUndoStep shows that it is pasted without any
// confirmation dialog.
const QString kWeekOfShifts = QStringLiteral("Data\tEntrada\tSaída\tEntrada\tSaída\r\n"
                                             "seg 01/12/2026\t08:00\t12:00\t13:00\t17:00\r\n"
                                             "ter 02/12/2026\tFolga\r\n"
                                             "qua 03/12/2026\t20:00\t23:30\r\n");

// Every paste test sets the clipboard this way before it presses the paste key.
void SetClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace

class PasteTest : public QObject {
    Q_OBJECT

private slots:
    // A new harness for each test function and each data row, so every test starts with the window
    // in its start state.
    void init() { h = std::make_unique<WindowHarness>(); }
    void cleanup() { h.reset(); }

    void aPasteIsOneUndoStep_data();
    void aPasteIsOneUndoStep();
    void theProgramsOwnCopyPastesBackItsIntervals();
    void anUncertainPasteIsShownFirst_data();
    void anUncertainPasteIsShownFirst();
    void aPasteOfLinesLeftOutOnlyAddsNothing();
    void aClipboardWithoutIntervalsSaysSo();
    void aFailedPassKeepsThePastedRows();
    void theWeightFieldLeavesCtrlShiftVToTheWindow();
    void anIncompleteNightFieldRefusesThePaste();
    void aClockFieldTakesOneTimeOfItsOwn();
    void textDroppedOnTheTableIsPasted();

private:
    // Returns every row below the header: the interval rows, then the totals row as the last
    // entry.
    std::vector<Cells> IntervalRows()
    {
        std::vector<Cells> rows;
        for (int row = 1; row < h->Table().RowCount(); ++row) {
            rows.push_back(h->Row(row));
        }
        return rows;
    }

    std::unique_ptr<WindowHarness> h;
};

void PasteTest::aPasteIsOneUndoStep_data()
{
    // The same paste is checked by two routes, Ctrl+V with the table focused and Ctrl+Shift+V in
    // the start field, and both must give identical rows.
    QTest::addColumn<bool>("fromTheTable");
    QTest::newRow("Ctrl+V on the table") << true;
    QTest::newRow("Ctrl+Shift+V in the start field") << false;
}

void PasteTest::aPasteIsOneUndoStep()
{
    QFETCH(bool, fromTheTable);
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    // Unfinished text in the start field, used later to show that the paste and its undo leave the
    // field alone.
    h->FocusAndType(w.editInicio, "0730");
    // The cast gives both branches of the conditional the same type.
    QWidget* focus = fromTheTable ? static_cast<QWidget*>(w.GridHoras) : w.editInicio;
    focus->setFocus(Qt::TabFocusReason);
    const std::vector<Cells> before = IntervalRows();

    SetClipboard(kWeekOfShifts);
    WindowHarness::Press(Qt::Key_V,
                         fromTheTable ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    // Pasted rows are placed in order of start time among the existing ones. The night work:
    // 20:00–23:30 with night from 22:00 gives 2:00 of day and 90 night minutes, which show as
    // 01:43 under the default weight 1428, for a row total of 03:43. The totals row: day 4 + 4 + 4
    // + 2 = 14:00, and 14:00 + 01:43 = 15:43.
    const std::vector<Cells> pasted{
        {"08:00", "12:00", "04:00", "00:00", "04:00", ""}, // the earlier Add, above its equal
        {"08:00", "12:00", "04:00", "00:00", "04:00", ""},
        {"13:00", "17:00", "04:00", "00:00", "04:00", ""},
        {"20:00", "23:30", "02:00", "01:43", "03:43", ""},
        {"", "Total", "14:00", "01:43", "15:43", ""},
    };
    QCOMPARE(IntervalRows(), pasted);
    QVERIFY(h->boxes.empty());
    QVERIFY(w.findChild<PasteConfirmation*>() == nullptr);
    QCOMPARE(WindowHarness::Focused(), focus);
    QCOMPARE(w.editInicio->text(), "07:30");
    QCOMPARE(w.editFim->text(), "00:00");

    // Undo and redo keys go to the window from a clock field too.
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(IntervalRows(), before);
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(IntervalRows(), pasted);
    QCOMPARE(w.editInicio->text(), "07:30");
    QCOMPARE(WindowHarness::Focused(), focus);
    // The Add before it is the next step back.
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
    // Two rows left means only the header and the totals remain.
    QCOMPARE(h->Table().RowCount(), 2);
}

// Two intervals are copied with Ctrl+Shift+C while the centesimal option is on, then pasted back
// with Ctrl+Shift+V. The table grows from 4 to 6 rows, each interval now twice, sorted by start:
// the 08:00 pair, then the 22:00 pair ending 02:00, then the totals. No dialog or box appears.
void PasteTest::theProgramsOwnCopyPastesBackItsIntervals()
{
    auto& w = h->Window();
    h->AddInterval("2200", "0200");
    h->AddInterval("0800", "1200");
    WindowHarness::Click(w.rbCentesimal);
    WindowHarness::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h->Table().RowCount(), 6);
    QCOMPARE(h->Row(1)[0], "08:00");
    QCOMPARE(h->Row(2)[0], "08:00");
    QCOMPARE(h->Row(3)[1], "02:00");
    QCOMPARE(h->Row(4)[1], "02:00");
    QCOMPARE(h->Row(5)[1], "Total");
    QVERIFY(h->boxes.empty());
    QVERIFY(w.findChild<PasteConfirmation*>() == nullptr);
}

void PasteTest::anUncertainPasteIsShownFirst_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("added");
    QTest::newRow("Enter adds") << Qt::Key_Return << true;
    QTest::newRow("keypad Enter adds") << Qt::Key_Enter << true;
    QTest::newRow("Esc adds nothing") << Qt::Key_Escape << false;
}

void PasteTest::anUncertainPasteIsShownFirst()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, added);
    auto& w = h->Window();
    h->AddInterval("2000", "2330");
    w.GridHoras->setFocus(Qt::TabFocusReason);
    const std::vector<Cells> before = IntervalRows();
    SetClipboard(kReportLines);
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier);

    // Nothing is added until the user has seen every line.
    QCOMPARE(IntervalRows(), before);
    // The dialog is a child of the window. After it closes it must no longer be found, so it is
    // destroyed and not just hidden.
    auto* confirmation = w.findChild<PasteConfirmation*>();
    QVERIFY(confirmation != nullptr);
    QVERIFY(confirmation->isVisible());
    QVERIFY(confirmation->isModal());
    QVERIFY(h->boxes.empty());
    QCOMPARE(confirmation->lblResumo->text(),
             QStringLiteral(
                 "4 intervalos de 2 linhas serão colados. 2 linhas têm horários que podem não ser "
                 "marcações: confira. 1 linha fica de fora.\nEnter cola estes intervalos, Esc cancela."));
    const QAbstractItemModel* lines = confirmation->lstLinhas->model();
    QCOMPARE(lines->rowCount(), 4);
    QCOMPARE(lines->index(0, 0).data().toString(),
             QStringLiteral(
                 "linha 1, 01/12/2026: 07:58 a 12:01, 13:02 a 17:05 (não são marcações: Normais 08:00, "
                 "Extras 00:06) \u2014 01/12/2026 Seg 07:58 12:01 13:02 17:05 Normais 08:00 Extras 00:06"));
    QVERIFY(lines->index(1, 0).data().toString().startsWith(QStringLiteral(
        "linha 2, 02/12/2026: 07:58 a 12:01, 13:02 a 17:05 (não são marcações: Saldo -00:14)")));
    QVERIFY(lines->index(2, 0).data().toString().startsWith(
        QStringLiteral("linha 3, 03/12/2026: nenhum intervalo (FOLGA, sem marcações)")));
    QVERIFY(lines->index(3, 0).data().toString().startsWith(
        QStringLiteral("linha 4, 04/12/2026: fica de fora (3 marcações, número ímpar: falta ou sobra uma)")));
    // A screen reader hears what the list shows, starting at the first line in doubt.
    QCOMPARE(lines->index(3, 0).data(Qt::AccessibleTextRole), lines->index(3, 0).data());
    QTRY_COMPARE(confirmation->lstLinhas->currentIndex().row(), 0);
    QCOMPARE(confirmation->lstLinhas->accessibleName(), QStringLiteral("Linhas coladas"));
    QCOMPARE(confirmation->windowTitle(), QStringLiteral("Colar intervalos"));
    QVERIFY(confirmation->btnColar->isDefault());
    QCOMPARE(confirmation->btnCancelar->text(), QStringLiteral("Cancelar"));

    // The key goes to the list, where the user's keyboard would be, rather than to a button.
    QTest::keyClick(confirmation->lstLinhas, key);
    QTRY_VERIFY(w.findChild<PasteConfirmation*>() == nullptr);
    QVERIFY(h->boxes.empty());
    // The window keeps its focus; a window manager gives it the keyboard back
    // (the offscreen platform does not).
    QCOMPARE(w.focusWidget(), w.GridHoras);
    // Activation is restored by hand so that the undo keys that follow reach the window.
    QApplication::setActiveWindow(&w);
    if (!added) {
        QCOMPARE(IntervalRows(), before);
        // Nothing was recorded: undo takes out the Add.
        WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h->Table().RowCount(), 2);
        return;
    }
    // Each 07:58–12:01 and 13:02–17:05 interval is 4:03, and the four of them give 16:12. Adding
    // the earlier 2:00 of day makes 18:12 of day; with 01:43 of night the total is 19:55.
    const std::vector<Cells> pasted{
        {"07:58", "12:01", "04:03", "00:00", "04:03", ""},
        {"07:58", "12:01", "04:03", "00:00", "04:03", ""},
        {"13:02", "17:05", "04:03", "00:00", "04:03", ""},
        {"13:02", "17:05", "04:03", "00:00", "04:03", ""},
        {"20:00", "23:30", "02:00", "01:43", "03:43", ""},
        {"", "Total", "18:12", "01:43", "19:55", ""},
    };
    QCOMPARE(IntervalRows(), pasted);
    // One undo step takes out the whole paste, and redo puts it back.
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(IntervalRows(), before);
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(IntervalRows(), pasted);
}

// Twelve lines of three times each: an odd count on every line, so all twelve are left out.
void PasteTest::aPasteOfLinesLeftOutOnlyAddsNothing()
{
    auto& w = h->Window();
    w.editInicio->setFocus(Qt::TabFocusReason);
    QStringList text;
    for (int line = 1; line <= 12; ++line) {
        text << QStringLiteral("%1/12/2026 08:00 12:00 13:00").arg(line);
    }
    SetClipboard(text.join(QLatin1Char('\n')));
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    auto* confirmation = w.findChild<PasteConfirmation*>();
    QVERIFY(confirmation != nullptr);
    // Every line is listed, not just the first few.
    QCOMPARE(confirmation->lstLinhas->model()->rowCount(), 12);
    QVERIFY(confirmation->lstLinhas->model()->index(11, 0).data().toString().startsWith(
        QStringLiteral("linha 12, 12/12/2026: fica de fora")));
    // With nothing to paste the dialog has no paste button, and its cancel button reads Fechar and
    // is the default one.
    QVERIFY(confirmation->btnColar == nullptr);
    QCOMPARE(confirmation->btnCancelar->text(), QStringLiteral("Fechar"));
    QVERIFY(confirmation->btnCancelar->isDefault());
    QTest::keyClick(confirmation->lstLinhas, Qt::Key_Return);
    QTRY_VERIFY(w.findChild<PasteConfirmation*>() == nullptr);
    QCOMPARE(h->Table().RowCount(), 2);
    QVERIFY(h->boxes.empty());
}

void PasteTest::aClipboardWithoutIntervalsSaysSo()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    // Three clipboards with no intervals: words and a date only, times written in fullwidth
    // digits, and spaces one character over 16 × 1024 × 1024. Each must raise exactly one warning
    // and add no row.
    for (const QString& text : {QStringLiteral("Folga\n01/12/2026\n"),
                                QStringLiteral("\uff10\uff18:\uff10\uff10 \uff11\uff12:\uff10\uff10"),
                                QString(16 * 1024 * 1024 + 1, QLatin1Char(' '))}) {
        // Clearing the boxes on each pass leaves boxes[0] holding the last text's warning after
        // the loop, and that is the one that names the 16 MiB size.
        h->boxes.clear();
        SetClipboard(text);
        w.GridHoras->setFocus(Qt::TabFocusReason);
        WindowHarness::Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(h->Table().RowCount(), 3);
        QCOMPARE(h->boxes.size(), std::size_t{1});
        QCOMPARE(h->boxes[0].icon, QMessageBox::Warning);
    }
    QVERIFY(h->boxes[0].text.contains(QStringLiteral("16 MiB")));
    // No step was recorded: undo takes out the Add.
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h->Table().RowCount(), 2);
}

// Delete empties the weight field and raises one box, which is cleared. The following paste then
// still adds its row, but the computed cells and the totals stay blank and a critical box reports
// the empty weight.
void PasteTest::aFailedPassKeepsThePastedRows()
{
    auto& w = h->Window();
    h->AddInterval("0800", "1200");
    const Cells first = h->Row(1);
    w.editPeso->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Delete);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    h->boxes.clear();

    SetClipboard(QStringLiteral("20:00 23:30\n"));
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h->Table().RowCount(), 4);
    QCOMPARE(h->Row(1), first);
    QCOMPARE(h->Row(2), (Cells{"20:00", "23:30", "", "", "", ""}));
    QCOMPARE(h->Row(3), (Cells{"", "Total", "", "", "", ""}));
    // The failed pass as every failed pass.
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].icon, QMessageBox::Critical);
    // Focus goes back to the weight field, so typing restores the weight right away. Typing 1428
    // fills the row in: 02:00 of day, 01:43 of night, 03:43 in total.
    QCOMPARE(h->boxes[0].text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(WindowHarness::Focused(), w.editPeso);

    WindowHarness::Type(QStringLiteral("1428"));
    QCOMPARE(h->Row(2), (Cells{"20:00", "23:30", "02:00", "01:43", "03:43", ""}));
}

// The weight field does not consume Ctrl+Shift+V. The window pastes one interval (3 rows in all),
// while the field keeps 1428 and keeps focus.
void PasteTest::theWeightFieldLeavesCtrlShiftVToTheWindow()
{
    auto& w = h->Window();
    w.editPeso->setFocus(Qt::TabFocusReason);
    SetClipboard(QStringLiteral("08:00 12:00"));
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h->Table().RowCount(), 3);
    QCOMPARE(w.editPeso->text(), QStringLiteral("1428"));
    QCOMPARE(WindowHarness::Focused(), w.editPeso);
}

// These keys leave the night start field without a complete time. The paste must then add nothing,
// show the incomplete-time message, and put focus on that field.
void PasteTest::anIncompleteNightFieldRefusesThePaste()
{
    auto& w = h->Window();
    h->FocusAndType(w.editIniNot, "");
    WindowHarness::Press(Qt::Key_Right);
    WindowHarness::Press(Qt::Key_Delete); // the hour's units are required
    SetClipboard(QStringLiteral("08:00 12:00"));
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h->Table().RowCount(), 2);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].text, kIncomplete);
    QCOMPARE(WindowHarness::Focused(), w.editIniNot);
}

// In a clock field, Ctrl+V with a single time fills the field: 8:15 PM reads as 20:15. Two times
// separated by a tab are refused with one beep; the field keeps 20:15 and no row is added.
void PasteTest::aClockFieldTakesOneTimeOfItsOwn()
{
    auto& w = h->Window();
    h->FocusAndType(w.editInicio, "");
    SetClipboard(QStringLiteral("8:15 PM"));
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.editInicio->text(), "20:15");
    SetClipboard(QStringLiteral("08:00\t12:00\n"));
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.editInicio->text(), "20:15");
    QCOMPARE(h->beeps, 1);
    QCOMPARE(h->Table().RowCount(), 2);
}

// Drag events go to the grid's viewport, which receives them for a scroll area. Text is accepted
// both at drag-enter and at the drop, and the drop action is forced to Copy although Move was
// offered as well. The 12-hour times with seconds become 08:00–12:00 and 13:00–17:30, and focus
// stays in editFim.
void PasteTest::textDroppedOnTheTableIsPasted()
{
    auto& w = h->Window();
    w.editFim->setFocus(Qt::TabFocusReason);
    QWidget* viewport = w.GridHoras->viewport();
    QMimeData mime;
    mime.setText(QStringLiteral("08:00:00 AM\t12:00:00 PM\n01:00:00 PM\t05:30:00 PM\n"));
    const QPointF at = viewport->rect().center();
    QDragEnterEvent enter(
        at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    // The retrying compare allows the rows to appear after sendEvent returns.
    QTRY_COMPARE(h->Table().RowCount(), 4);
    QCOMPARE(h->Row(1), (Cells{"08:00", "12:00", "04:00", "00:00", "04:00", ""}));
    QCOMPARE(h->Row(2), (Cells{"13:00", "17:30", "04:30", "00:00", "04:30", ""}));
    QCOMPARE(WindowHarness::Focused(), w.editFim);
    QVERIFY(h->boxes.empty());

    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    // Image-only data is refused already at drag-enter, so no drop would follow.
    QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &refused);
    QVERIFY(!refused.isAccepted());
}

// Same entry point as the other suite; the moc include is needed for the Q_OBJECT class defined in
// this file.
QTEST_MAIN(PasteTest)
#include "PasteTest.moc"
