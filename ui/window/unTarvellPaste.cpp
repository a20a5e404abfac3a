// Pasting intervals into the table: from the clipboard with Ctrl+V on the
// table or Ctrl+Shift+V anywhere in the window, and from text dropped on it.

#include "ui/window/unTarvell.h"

#include "table/ClipboardReader.h"
#include "table/PasteReport.h"
#include "table/TableOperations.h"
#include "ui/platform/GuardedCall.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/SafeConnect.h"
#include "ui/window/GridTextDrop.h"
#include "ui/window/PasteConfirmation.h"
#include "ui/window/SpokenResults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvell::ui {
namespace {

ClipboardReading ReadPastedText(const QString& text, QByteArray& utf8)
{
    // Every UTF-16 unit is at least one UTF-8 byte: a text this long is
    // refused before it is converted at all.
    if (static_cast<std::size_t>(text.size()) > kMaxClipboardBytes) {
        ClipboardReading refused;
        refused.tooLarge = true;
        return refused;
    }
    utf8 = text.toUtf8();
    return ReadClipboardIntervals(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace

void TfrmTarvell::BuildPaste()
{
    scColarGrade = new QShortcut(GridHoras);
    scColarGrade->setObjectName(QStringLiteral("scColarGrade"));
    scColarGrade->setKeys(QKeySequence::keyBindings(QKeySequence::Paste));
    scColarGrade->setContext(Qt::WidgetShortcut);
    scColarTabela = new QShortcut(this);
    scColarTabela->setObjectName(QStringLiteral("scColarTabela"));
    scColarTabela->setKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    scColarTabela->setContext(Qt::WindowShortcut);
    SafeConnect(scColarGrade, &QShortcut::activated, this, [this] { scColarActivated(); });
    SafeConnect(scColarTabela, &QShortcut::activated, this, [this] { scColarActivated(); });
    new GridTextDrop(GridHoras,
                     [this](const QString& text) { GuardedCall(this, [&] { GridHorasDragDrop(text); }); });
}

void TfrmTarvell::scColarActivated()
{
    PasteIntervals(QGuiApplication::clipboard()->text());
}

void TfrmTarvell::GridHorasDragDrop(const QString& text)
{
    PasteIntervals(text);
}

// A certain paste goes in at once; any other is shown line by line first,
// and goes in only when the user accepts it.
void TfrmTarvell::PasteIntervals(const QString& text)
{
    // A night field with unfilled digits keeps the paste out, as it keeps out
    // undo and redo.
    CheckFocusedNightField();
    QByteArray utf8;
    ClipboardReading reading = ReadPastedText(text, utf8);
    if (const std::string report = PasteReportText(reading); !report.empty()) {
        ShowMessageBox(this,
                       QMessageBox::Warning,
                       QString::fromLatin1(kApplicationTitle),
                       QString::fromStdString(report));
        return;
    }
    if (reading.Certain()) {
        InsertPasted(std::move(reading.intervals));
        return;
    }
    auto* confirmation = new PasteConfirmation(std::move(reading), std::move(utf8), this);
    SafeConnect(confirmation, &QDialog::accepted, this, [this, confirmation] {
        InsertPasted(confirmation->Intervals());
    });
    confirmation->open();
}

// All of one paste is one act: one batch into the table, one undo step, one
// pass. The entry fields and the focus stay as they were.
void TfrmTarvell::InsertPasted(std::vector<ClockPair> intervals)
{
    if (intervals.empty()) {
        return;
    }
    const int count = static_cast<int>(intervals.size());
    std::vector<int> rows = InsertIntervals(table_, intervals);
    history_.RecordPaste(std::move(rows), std::move(intervals));
    // A failed pass is reported as every failed pass is, and the pasted rows
    // stay.
    try {
        Recalculate(PastedNotice(count));
        TellResults(focusWidget(), PastedNotice(count));
    } catch (...) {
        ReportCurrentException(this);
    }
}

} // namespace tarvell::ui
