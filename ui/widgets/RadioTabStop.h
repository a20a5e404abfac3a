#pragma once

#include <QList>

class QRadioButton;

namespace tarvell::ui {

// Of a group of radio buttons only the checked one is a Tab stop; the others
// still take the focus by a click.
void KeepCheckedRadioAsTabStop(const QList<QRadioButton*>& group);

} // namespace tarvell::ui
