// The window's event handlers. Each runs through GuardedCall (see
// ConnectHandlers), so an exception ends the handler and becomes the error box.

#include "ui/window/unTarvell.h"

#include "core/ClockTime.h"
#include "core/ConversionError.h"
#include "core/ParseInteger.h"
#include "table/TableExport.h"
#include "table/TableLayout.h"
#include "table/TableOperations.h"
#include "ui/accessibility/FocusAnnouncer.h"
#include "ui/clockfield/ClockTimeField.h"
#include "ui/clockfield/FocusControl.h"
#include "ui/grid/CellPainter.h"
#include "ui/platform/MessageBox.h"
#include "ui/window/SpokenResults.h"
#include "ui/window/WindowDesign.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvell::ui {
namespace {

QString Joined(const QString& happened, const QString& summary)
{
    return happened.isEmpty() ? summary : happened + QLatin1Char(' ') + summary;
}

} // namespace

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

// A pass that fails ends the act, and the error box follows; what the act
// did before the pass (`happened`) and why the totals are missing are told
// when the focus comes back from the box.
void TfrmTarvell::Recalculate(const QString& happened)
{
    try {
        RecalculateTable(table_, DisplayModeSetting(), NightSettings());
    } catch (const std::exception& error) {
        passFailure_ = FailureReason(error);
        TellFailure(happened);
        throw;
    }
    passFailure_.clear();
}

QString TfrmTarvell::FailureReason(const std::exception& error) const
{
    const std::string weight = editPeso->text().toStdString();
    if (cbPeso->isChecked()) {
        try {
            (void)ParseInteger(weight);
        } catch (const ConversionError&) {
            return WeightFailure(weight);
        }
    }
    const auto* conversion = dynamic_cast<const ConversionError*>(&error);
    return OtherFailure(conversion != nullptr ? conversion->Message() : std::string(error.what()));
}

// Every control carries the results in its description, so that Where Am I
// tells them wherever the focus is (Orca 43 reads no description of the
// panels or the window there).
QString TfrmTarvell::CurrentSummary()
{
    QString summary = ResultsSummary(table_, passFailure_);
    for (QWidget* control : TabOrder()) {
        announcer_->setDescription(control,
                                   control == GridHoras ? summary + QLatin1Char(' ') + TableKeys() : summary);
    }
    GridHoras->setAccessibleName(TableName(table_));
    return summary;
}

void TfrmTarvell::TellResults(QWidget* hearer, const QString& happened)
{
    const QString summary = CurrentSummary();
    const bool news = !happened.isEmpty() || hearer == editInicio || summary != toldSummary_;
    toldSummary_ = summary;
    // The start field says the results by itself when the focus comes to it.
    const bool saidByItself = hearer == editInicio && happened.isEmpty();
    if (hearer != nullptr && news && !saidByItself) {
        announcer_->announce(hearer, Joined(happened, summary));
    }
}

void TfrmTarvell::TellFailure(const QString& happened)
{
    const QString summary = CurrentSummary();
    toldSummary_ = summary;
    if (QWidget* hearer = QApplication::focusWidget(); hearer != nullptr && hearer->window() == this) {
        announcer_->announceOnReturn(hearer,
                                     Joined(happened, summary),
                                     hearer == GridHoras ? FocusAnnouncer::Return::Notified
                                                         : FocusAnnouncer::Return::Described);
    }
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
    const int row = InsertionRow(table_, start, end);
    InsertInterval(table_, start, end);
    history_.RecordAdd(row, {start, end}, {start, end});
    const QString added = AddedNotice({start, end});
    Recalculate(added);
    editInicio->clear();
    editFim->clear();
    TellResults(editInicio, added);
    FocusControl(editInicio);
}

void TfrmTarvell::btnLimparClick()
{
    // A start field at midnight is the user's sign that the fields are already
    // empty; the second press then empties the table as well.
    QString cleared = FieldsClearedNotice();
    if (editInicio->text() == "00:00") {
        const int intervals = table_.RowCount() - 2;
        if (intervals > 0) {
            history_.RecordClear(table_, EntryFieldTexts());
            cleared = TableClearedNotice(intervals);
        }
        ClearTable(table_);
        passFailure_.clear();
    }
    editInicio->clear();
    editFim->clear();
    TellResults(editInicio, cleared);
    FocusControl(editInicio);
}

void TfrmTarvell::GridHorasClick()
{
    const int row = GridHoras->currentRow();
    if (row <= 0 || row >= table_.RowCount() - 1 || table_.Cell(Column::Start, row).empty()) {
        return;
    }
    const EntryTexts before = EntryFieldTexts();
    Interval picked{table_.Cell(Column::Start, row), table_.Cell(Column::End, row)};
    const QString notice = PickedNotice(picked);
    editInicio->setText(picked.start);
    editFim->setText(picked.end);
    RemoveInterval(table_, row);
    history_.RecordPick(row, std::move(picked), before);
    Recalculate(notice);
    TellResults(editInicio, notice);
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
    TellResults(rbMinutos);
}

void TfrmTarvell::rbCentesimalClick()
{
    Recalculate();
    TellResults(rbCentesimal);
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

// The focus has already gone on when the field's exit runs.
void TfrmTarvell::editIniNotExit()
{
    Recalculate();
    TellResults(QApplication::focusWidget());
}

void TfrmTarvell::editFimNotExit()
{
    Recalculate();
    TellResults(QApplication::focusWidget());
}

void TfrmTarvell::cbPesoClick()
{
    editPeso->setEnabled(cbPeso->isChecked());
    Recalculate();
    TellResults(cbPeso);
}

void TfrmTarvell::editPesoChange()
{
    Recalculate();
    TellResults(editPeso);
}

// Orca says the characters Esc changed only when the typing that it undoes
// began with another digit, so the value put back is told every time.
void TfrmTarvell::FieldAbandoned(ClockTimeField* field)
{
    announcer_->announce(field, AbandonedNotice(field->text()));
}

// ---- undo, redo and copy -------------------------------------------------------

EntryTexts TfrmTarvell::EntryFieldTexts() const
{
    return {editInicio->text(), editFim->text()};
}

// A pass reads the night fields, so a focused one that may not give up the
// focus (unfilled digits) refuses an act that runs a pass the way it refuses a
// press on another control: it throws.
void TfrmTarvell::CheckFocusedNightField() const
{
    if (QWidget* focused = focusWidget(); focused == editIniNot || focused == editFimNot) {
        static_cast<ClockTimeField*>(focused)->checkComplete();
    }
}

// editPeso undoes its own typing; a night field with unfilled digits refuses
// undo and redo.
bool TfrmTarvell::HistoryKeysBelongToFocus() const
{
    if (focusWidget() == editPeso) {
        return true;
    }
    CheckFocusedNightField();
    return false;
}

void TfrmTarvell::scDesfazerActivated()
{
    if (!HistoryKeysBelongToFocus()) {
        const EntryTexts before = EntryFieldTexts();
        FinishHistoryStep(history_.Undo(table_), before, true);
    }
}

void TfrmTarvell::scRefazerActivated()
{
    if (!HistoryKeysBelongToFocus()) {
        const EntryTexts before = EntryFieldTexts();
        FinishHistoryStep(history_.Redo(table_), before, false);
    }
}

// The fields first: a pass that fails leaves the restored rows and fields as
// they are, like every failed pass.
void TfrmTarvell::FinishHistoryStep(const std::optional<HistoryOutcome>& outcome,
                                    const EntryTexts& before,
                                    bool undone)
{
    if (!outcome) {
        announcer_->announce(focusWidget(), NothingInHistoryNotice(undone));
        return;
    }
    if (outcome->entry) {
        editInicio->setText(outcome->entry->start);
        editFim->setText(outcome->entry->end);
    } else if (outcome->emptyEntry) {
        editInicio->clear();
        editFim->clear();
    }
    const QString done = HistoryNotice(undone, *outcome, before, EntryFieldTexts());
    if (outcome->recalculate) {
        Recalculate(done);
    } else {
        passFailure_.clear();
    }
    TellResults(focusWidget(), done);
}

void TfrmTarvell::CopyTable()
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QString::fromStdString(TableAsTabSeparated(table_)));
    mime->setHtml(QString::fromStdString(TableAsHtml(table_)));
    const std::string gnumeric = TableAsGnumeric(table_);
    mime->setData(QStringLiteral("application/x-gnumeric"),
                  QByteArray(gnumeric.data(), static_cast<qsizetype>(gnumeric.size())));
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

} // namespace tarvell::ui
