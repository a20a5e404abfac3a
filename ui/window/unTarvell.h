#pragma once

#include <QWidget>

namespace tarvell::ui {

// The one window of the program.
class TfrmTarvell : public QWidget {
    Q_OBJECT

public:
    explicit TfrmTarvell(QWidget* parent = nullptr);
};

} // namespace tarvell::ui

// The one window, reachable program-wide; set before the window is built.
extern tarvell::ui::TfrmTarvell* frmTarvell;
