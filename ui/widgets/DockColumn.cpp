#include "ui/widgets/DockColumn.h"

#include <QVBoxLayout>
#include <QWidget>

namespace tarvell::ui {

QVBoxLayout* MakeDockColumn(QWidget* parent)
{
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    return column;
}

// Ignored: neither the child's size hint nor its minimum takes part, so the
// client gets exactly what is left and the panels exactly their heights.
void AddClient(QVBoxLayout* column, QWidget* client)
{
    client->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    column->addWidget(client, 1);
}

void AddDockedBelow(QVBoxLayout* column, QWidget* panel, int height)
{
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    panel->setFixedHeight(height);
    column->addWidget(panel, 0);
}

} // namespace tarvell::ui
