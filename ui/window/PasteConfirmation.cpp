/*
 * Builds a modal dialog that lists each line of a clipboard reading and lets the user accept or
 * cancel the paste. The dialog holds the reading and the UTF-8 text. The list's model keeps a
 * reference to the first and a view into the second instead of copies, and builds each row's text
 * only when asked, through ConfirmationLine. Which buttons appear depends on whether the reading
 * has any intervals. After the dialog is shown, the current row moves to the first line that is
 * uncertain or left out.
 */
#include "ui/window/PasteConfirmation.h"

#include "table/PasteReport.h"

#include <QAbstractListModel>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace tarvell::ui {
namespace {

// The lines of a reading, each made into its text only when the list shows
// it: a month's paste has a few dozen lines, a hostile one a million.
class ConfirmationLines : public QAbstractListModel {
public:
    // The string_view spans the QByteArray's bytes and stays valid only while that array is
    // neither changed nor freed.
    ConfirmationLines(const ClipboardReading& reading, const QByteArray& text, QObject* parent)
        : QAbstractListModel(parent), reading_(reading),
          text_(text.constData(), static_cast<std::size_t>(text.size()))
    {
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A list has rows only under the invisible root, so any valid parent has none.
        return parent.isValid() ? 0 : static_cast<int>(reading_.lines.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Display, accessible text and tooltip all get the same sentence, so a screen reader and
        // the hover text say what is shown.
        if (!index.isValid() ||
            (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)) {
            return {};
        }
        // Rows map one to one onto reading_.lines, so a valid index from this model is always in
        // range.
        const PastedLine& line = reading_.lines[static_cast<std::size_t>(index.row())];
        return QString::fromStdString(ConfirmationLine(reading_, line, text_));
    }

private:
    const ClipboardReading& reading_;
    std::string_view text_;
};

int FirstLineInDoubt(const ClipboardReading& reading)
{
    for (std::size_t k = 0; k < reading.lines.size(); ++k) {
        if (reading.lines[k].verdict == LineVerdict::Uncertain ||
            reading.lines[k].verdict == LineVerdict::LeftOut) {
            return static_cast<int>(k);
        }
    }
    // With no line in doubt, the first line becomes current. With no lines at all, index(0, 0) is
    // invalid and no row is made current.
    return 0;
}

} // namespace

PasteConfirmation::PasteConfirmation(ClipboardReading reading, QByteArray text, QWidget* parent)
    : QDialog(parent), reading_(std::move(reading)), text_(std::move(text))
{
    setObjectName(QStringLiteral("frmColar"));
    setWindowTitle(QStringLiteral("Colar intervalos"));
    // The dialog deletes itself after closing, so a caller takes Intervals() while handling its
    // result and keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(640, 360);

    // A Colar button exists only when the reading has intervals to add; otherwise btnColar stays
    // null.
    const bool anything = !reading_.intervals.empty();
    const QString headline = QString::fromStdString(ConfirmationHeadline(reading_));
    const QString keys = anything ? QStringLiteral("Enter cola estes intervalos, Esc cancela.")
                                  : QStringLiteral("Enter ou Esc fecha.");
    lblResumo = new QLabel(headline + QLatin1Char('\n') + keys, this);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setTextFormat(Qt::PlainText);
    lblResumo->setWordWrap(true);
    // The accessible description joins the headline and the keys with a space instead of the
    // label's line break.
    setAccessibleDescription(headline + QLatin1Char(' ') + keys);

    lstLinhas = new QListView(this);
    lstLinhas->setObjectName(QStringLiteral("lstLinhas"));
    lstLinhas->setAccessibleName(QStringLiteral("Linhas coladas"));
    lstLinhas->setUniformItemSizes(true);
    lstLinhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstLinhas->setModel(new ConfirmationLines(reading_, text_, lstLinhas));
    lblResumo->setBuddy(lstLinhas);

    auto* buttons = new QDialogButtonBox(this);
    if (anything) {
        btnColar = buttons->addButton(QStringLiteral("Colar"), QDialogButtonBox::AcceptRole);
        btnColar->setObjectName(QStringLiteral("btnColar"));
    }
    btnCancelar = buttons->addButton(anything ? QStringLiteral("Cancelar") : QStringLiteral("Fechar"),
                                     QDialogButtonBox::RejectRole);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    (anything ? btnColar : btnCancelar)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblResumo);
    layout->addWidget(lstLinhas, 1);
    layout->addWidget(buttons);
    // Focus starts on the list, so the arrow keys walk the lines at once.
    lstLinhas->setFocus(Qt::OtherFocusReason);
}

// The current line is set once the list is on screen and has the focus: a
// screen reader speaks a list's current item when it changes, not one that
// was current before the list was shown (Orca 43 with Qt 6.4).
void PasteConfirmation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The zero-delay timer defers the choice until the show has been handled, and it uses the list
    // as its context.
    QTimer::singleShot(0, lstLinhas, [this] {
        lstLinhas->setCurrentIndex(lstLinhas->model()->index(FirstLineInDoubt(reading_), 0));
    });
}

} // namespace tarvell::ui
