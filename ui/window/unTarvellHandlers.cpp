// The window's event handlers. Each runs through GuardedCall (see
// ConnectHandlers), so an exception ends the handler and becomes the error box.

#include "ui/window/unTarvell.h"

#include "core/ClockTime.h"
#include "table/TableLayout.h"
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

#include <string>
#include <string_view>

namespace tarvell::ui {

void TfrmTarvell::FormCreate()
{
    for (int col = 0; col < IntervalTable::ColCount; ++col) {
        GridHoras->setColWidth(col, design::kColumnWidths[col]);
    }
    int col = 0;
    for (const std::string_view header : kHeaderTexts) {
        table_.SetCell(col++, 0, std::string(header));
    }
}

void TfrmTarvell::Recalculate()
{
    RecalculateTable(table_, DisplayModeSetting(), NightSettings());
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
    InsertInterval(table_, start, end);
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
        ClearTable(table_);
    }
    editInicio->clear();
    editFim->clear();
    FocusControl(editInicio);
}

void TfrmTarvell::GridHorasClick()
{
    const int row = GridHoras->currentRow();
    if (row <= 0 || row >= table_.RowCount() - 1 || table_.Cell(Column::Start, row).empty()) {
        return;
    }
    editInicio->setText(table_.Cell(Column::Start, row));
    editFim->setText(table_.Cell(Column::End, row));
    RemoveInterval(table_, row);
    Recalculate();
    FocusControl(editInicio);
}

void TfrmTarvell::GridHorasDrawCell(
    StringGrid& Sender, int ACol, int ARow, const QRect& Rect, GridDrawState State, QPainter& Canvas)
{
    const std::string& text = table_.Cell(ACol, ARow);
    const GridCellContent cell{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                               ARow,
                               table_.RowCount(),
                               Sender.font(),
                               Sender.palette().color(QPalette::Text)};
    PaintGridCell(Canvas, Rect, cell, State);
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
