#include "ui/clockfield/FocusControl.h"

#include "ui/clockfield/ClockTimeField.h"

#include <QPointer>
#include <QWidget>

namespace tarvell::ui {
namespace {

// The one field a focus is on its way to. A later move elsewhere makes its
// expectation stale: it would otherwise select its text at a later click.
QPointer<ClockTimeField>& ExpectingField()
{
    static QPointer<ClockTimeField> field;
    return field;
}

} // namespace

void AnnounceFocus(QWidget* target, Qt::FocusReason reason)
{
    auto* field = qobject_cast<ClockTimeField*>(target);
    QPointer<ClockTimeField>& expecting = ExpectingField();
    if (expecting != nullptr && expecting != field) {
        expecting->cancelExpectedFocus();
    }
    expecting = field;
    if (field != nullptr) {
        field->expectFocus(reason);
    }
}

void FocusControl(QWidget* target)
{
    if (target == nullptr) {
        return;
    }
    QWidget* current = target->window()->focusWidget();
    if (auto* field = qobject_cast<ClockTimeField*>(current); field != nullptr && field != target) {
        field->checkComplete();
    }
    AnnounceFocus(target, Qt::OtherFocusReason);
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace tarvell::ui
