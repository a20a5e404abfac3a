#pragma once

class QVBoxLayout;
class QWidget;

namespace tarvell::ui {

// Panels docked to the bottom edge of a parent at their own heights, under a
// client that fills the rest, all at the parent's full width: a column with
// no margins and no spacing in which only the client stretches. The parent
// keeps no minimum size from it and can be made smaller than its panels.
QVBoxLayout* MakeDockColumn(QWidget* parent);

// The child that takes the height the docked panels leave; added first.
void AddClient(QVBoxLayout* column, QWidget* client);

// A panel of a fixed height below what the column holds so far.
void AddDockedBelow(QVBoxLayout* column, QWidget* panel, int height);

} // namespace tarvell::ui
