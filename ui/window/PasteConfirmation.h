#pragma once

#include "table/ClipboardReader.h"

#include <QByteArray>
#include <QDialog>

class QLabel;
class QListView;
class QPushButton;

namespace tarvell::ui {

// Shows what a paste that is not certain would add, before it does: every
// line with its date and the intervals it gives, and the lines that give
// none with the reason. Enter (Colar) accepts, Esc (Cancelar) adds nothing.
// A paste that would add nothing has only Fechar.
class PasteConfirmation : public QDialog {
    Q_OBJECT

public:
    // `text` is the pasted text as UTF-8, which the reading's lines point into.
    PasteConfirmation(ClipboardReading reading, QByteArray text, QWidget* parent);

    // The intervals to add once the user has accepted.
    const std::vector<ClockPair>& Intervals() const { return reading_.intervals; }

    QLabel* lblResumo = nullptr;
    QListView* lstLinhas = nullptr;
    QPushButton* btnColar = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ClipboardReading reading_;
    QByteArray text_;
};

} // namespace tarvell::ui
