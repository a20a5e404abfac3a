#include "ui/window/unTarvell.h"

tarvell::ui::TfrmTarvell* frmTarvell = nullptr;

namespace tarvell::ui {

TfrmTarvell::TfrmTarvell(QWidget* parent) : QWidget(parent)
{
    frmTarvell = this;
    setWindowTitle(QStringLiteral("Tarvell"));
    resize(379, 355);
}

} // namespace tarvell::ui
