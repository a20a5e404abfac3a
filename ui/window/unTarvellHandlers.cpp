// The window's event handlers. Each runs through GuardedCall (see
// ConnectHandlers), so an exception ends the handler and becomes the error box.

#include "ui/window/unTarvell.h"

#include "core/ClockTime.h"
#include "table/TableOperations.h"
#include "ui/clockfield/ClockTimeField.h"
#include "ui/clockfield/FocusControl.h"
#include "ui/grid/CellPainter.h"
#include "ui/platform/MessageBox.h"
#include "ui/window/WindowDesign.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvell::ui {

void TfrmTarvell::FormCreate()
{
    IntervalTable& table = GridHoras->table();
    for (int col = 0; col < IntervalTable::ColCount; ++col) {
        GridHoras->setColWidth(col, design::kColumnWidths[col]);
    }
    int col = 0;
    for (const char* header : design::kHeaderTexts) {
        table.SetCell(col++, 0, header);
    }
}

void TfrmTarvell::Recalculate()
{
    RecalculateTable(GridHoras->table(), DisplayModeSetting(), NightSettings());
}

void TfrmTarvell::WarnInvalidTime()
{
    ShowMessageBox(this,
                   QMessageBox::Warning,
                   QString::fromLatin1(kApplicationTitle),
                   QStringLiteral("Horário inválido !"));
}

void TfrmTarvell::btnAdicionarClick()
{
    const std::string start = editInicio->text();
    if (!IsValidClockTime(start)) {
        WarnInvalidTime();
        FocusControl(editInicio);
        return;
    }
    const std::string end = editFim->text();
    if (!IsValidClockTime(end)) {
        WarnInvalidTime();
        FocusControl(editFim);
        return;
    }
    InsertInterval(GridHoras->table(), start, end);
    Recalculate();
    editInicio->clear();
    editFim->clear();
    FocusControl(editInicio);
}

void TfrmTarvell::btnLimparClick()
{
    // A start field at midnight is the user's sign that the fields are already
    // empty; the second press then empties the table as well.
    if (editInicio->text() == "00:00") {
        ClearTable(GridHoras->table());
    }
    editInicio->clear();
    editFim->clear();
    FocusControl(editInicio);
}

void TfrmTarvell::GridHorasClick()
{
    IntervalTable& table = GridHoras->table();
    const int row = GridHoras->currentRow();
    if (row <= 0 || row >= table.RowCount() - 1 || table.Cell(0, row).empty()) {
        return;
    }
    editInicio->setText(table.Cell(0, row));
    editFim->setText(table.Cell(1, row));
    RemoveInterval(table, row);
    Recalculate();
    FocusControl(editInicio);
}

void TfrmTarvell::GridHorasDrawCell(
    StringGrid& Sender, int ACol, int ARow, const QRect& Rect, GridDrawState State)
{
    PaintGridCell(Sender, ACol, ARow, Rect, State);
}

void TfrmTarvell::rbMinutosClick()
{
    Recalculate();
}

void TfrmTarvell::rbCentesimalClick()
{
    Recalculate();
}

void TfrmTarvell::editInicioKeyPress(QChar Key)
{
    if (Key == QLatin1Char('\r')) {
        FocusControl(editFim);
    }
}

void TfrmTarvell::editFimKeyPress(QChar Key)
{
    if (Key == QLatin1Char('\r')) {
        FocusControl(btnAdicionar);
    }
}

void TfrmTarvell::BitBtn1Click()
{
    close();
}

void TfrmTarvell::editIniNotExit()
{
    Recalculate();
}

void TfrmTarvell::editFimNotExit()
{
    Recalculate();
}

void TfrmTarvell::cbPesoClick()
{
    editPeso->setEnabled(cbPeso->isChecked());
    Recalculate();
}

void TfrmTarvell::editPesoChange()
{
    Recalculate();
}

} // namespace tarvell::ui
