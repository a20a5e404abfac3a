/*
 * Keeps the focus policies of a radio group in step with which button is checked.
 */
#include "ui/widgets/RadioTabStop.h"

#include <QRadioButton>

namespace tarvell::ui {
namespace {

void UpdateTabStops(const QList<QRadioButton*>& group)
{
    for (QRadioButton* button : group) {
        // ClickFocus leaves a button out of the Tab chain but still lets a click focus it.
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void KeepCheckedRadioAsTabStop(const QList<QRadioButton*>& group)
{
    UpdateTabStops(group);
    for (QRadioButton* button : group) {
        // Each lambda holds its own copy of the list, and a toggle on any one button updates the
        // whole group.
        QObject::connect(button, &QRadioButton::toggled, button, [group] { UpdateTabStops(group); });
    }
}

} // namespace tarvell::ui
