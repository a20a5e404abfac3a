#include "ui/clockfield/FocusControl.h"

#include "ui/clockfield/ClockTimeField.h"

#include <QWidget>

namespace tarvell::ui {

void FocusControl(QWidget* target)
{
    if (target == nullptr) {
        return;
    }
    QWidget* current = target->window()->focusWidget();
    if (auto* field = qobject_cast<ClockTimeField*>(current); field != nullptr && field != target) {
        field->checkComplete();
    }
    if (auto* targetField = qobject_cast<ClockTimeField*>(target);
        targetField != nullptr && current == target) {
        // Already focused, so no focus event will select the text.
        targetField->selectAll();
    }
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace tarvell::ui
