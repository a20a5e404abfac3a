#pragma once

#include "core/DayNightSplit.h"
#include "table/IntervalHistory.h"
#include "table/IntervalTable.h"
#include "table/Recalculation.h"
#include "ui/grid/StringGrid.h"

#include <QChar>
#include <QRect>
#include <QWidget>

#include <exception>
#include <optional>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QShortcut;

namespace tarvell::ui {

class BevelLine;
class ClockTimeField;
class FocusAnnouncer;

// The one window of the program: its controls, and the handlers that carry
// the user's acts into the time arithmetic and the interval table.
class TfrmTarvell : public QWidget {
    Q_OBJECT

public:
    explicit TfrmTarvell(QWidget* parent = nullptr);
    ~TfrmTarvell() override;
    TfrmTarvell(const TfrmTarvell&) = delete;
    TfrmTarvell& operator=(const TfrmTarvell&) = delete;

    // The intervals and their results, as GridHoras shows them.
    const IntervalTable& Table() const { return table_; }

    // The night settings and the display mode as the controls hold them now.
    NightPeriod NightSettings() const;
    DisplayMode DisplayModeSetting() const;

    QFrame* Panel1 = nullptr;
    StringGrid* GridHoras = nullptr;
    QFrame* Panel4 = nullptr;
    QRadioButton* rbMinutos = nullptr;
    QRadioButton* rbCentesimal = nullptr;
    BevelLine* Bevel1 = nullptr;

    QFrame* Panel3 = nullptr;
    QLabel* Label4 = nullptr;
    ClockTimeField* editIniNot = nullptr;
    QLabel* Label5 = nullptr;
    ClockTimeField* editFimNot = nullptr;
    BevelLine* Bevel3 = nullptr;
    QCheckBox* cbPeso = nullptr;
    QLineEdit* editPeso = nullptr;

    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    ClockTimeField* editInicio = nullptr;
    QLabel* Label2 = nullptr;
    ClockTimeField* editFim = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // Keys beyond the buttons: undo and redo of the changes to the intervals
    // anywhere in the window (editPeso keeps its own text undo), and copying
    // the table, with Ctrl+C on the table or Ctrl+Shift+C anywhere.
    QShortcut* scDesfazer = nullptr;
    QShortcut* scRefazer = nullptr;
    QShortcut* scCopiarGrade = nullptr;
    QShortcut* scCopiarTabela = nullptr;
    // Pasting intervals: Ctrl+V on the table, Ctrl+Shift+V anywhere; text
    // dropped on the table goes the same way (unTarvellPaste.cpp).
    QShortcut* scColarGrade = nullptr;
    QShortcut* scColarTabela = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void BuildGridPanel();
    void BuildNightPanel();
    void BuildEntryPanel();
    void SetTabOrder();
    QList<QWidget*> TabOrder() const;
    void BuildShortcuts();
    void ConnectHandlers();

    void FormCreate();
    void GridHorasClick();
    void GridHorasDrawCell(
        StringGrid& Sender, int ACol, int ARow, const QRect& Rect, GridDrawState State, QPainter& Canvas);
    void rbMinutosClick();
    void rbCentesimalClick();
    void editInicioKeyPress(QChar Key);
    void editFimKeyPress(QChar Key);
    void btnAdicionarClick();
    void btnLimparClick();
    void BitBtn1Click();
    void editIniNotExit();
    void editFimNotExit();
    void cbPesoClick();
    void editPesoChange();
    void scDesfazerActivated();
    void scRefazerActivated();
    void CopyTable();
    void BuildPaste();
    void scColarActivated();
    void GridHorasDragDrop(const QString& text);
    void PasteIntervals(const QString& text);
    void InsertPasted(std::vector<ClockPair> intervals);

    void Recalculate(const QString& happened = {});
    QString FailureReason(const std::exception& error) const;
    void WarnInvalidTime();
    EntryTexts EntryFieldTexts() const;
    bool HistoryKeysBelongToFocus() const;
    void CheckFocusedNightField() const;
    void
    FinishHistoryStep(const std::optional<HistoryOutcome>& outcome, const EntryTexts& before, bool undone);
    // Tells a screen reader the results after an act, through `hearer`, the
    // control that has or gets the focus (none: only the lasting descriptions
    // of the start field and the table follow the results). A settings act
    // whose results did not change says nothing.
    void TellResults(QWidget* hearer, const QString& happened = {});
    // After a failed pass: what the act did and why the totals are missing,
    // told through the focused control once the error box gives the focus back.
    void TellFailure(const QString& happened);
    // The results as they stand, put where a screen reader finds them for
    // good: every control's description, the table's name.
    QString CurrentSummary();
    void FieldAbandoned(ClockTimeField* field);
    // Tests and benchmarks that need thousands of rows fill the table in bulk
    // through this, rather than through thousands of Adds.
    friend struct WindowTableAccess;

    IntervalTable table_;
    IntervalHistory history_;
    bool activatedOnce_ = false;
    FocusAnnouncer* announcer_ = nullptr;
    QString toldSummary_;
    // Why the last pass failed, while the totals row is stale; empty otherwise.
    QString passFailure_;
};

} // namespace tarvell::ui

// The one window, reachable program-wide; set before the window is built and
// reset when it goes.
extern tarvell::ui::TfrmTarvell* frmTarvell;
