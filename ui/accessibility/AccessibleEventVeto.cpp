#include "ui/accessibility/AccessibleEventVeto.h"

#include <QAccessible>

#include <utility>
#include <vector>

namespace tarvell::ui {
namespace {

std::vector<AccessibleEventVeto>& Vetoes()
{
    static std::vector<AccessibleEventVeto> vetoes;
    return vetoes;
}

// Qt hands every notification to the installed handler instead of the
// platform's bridge; one that passes goes on by Qt's own path, with the
// handler out of the way for that one call.
void PassUnlessVetoed(QAccessibleEvent* event)
{
    if (AccessibleEventVetoed(*event)) {
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassUnlessVetoed);
}

} // namespace

void AddAccessibleEventVeto(AccessibleEventVeto veto)
{
    if (Vetoes().empty()) {
        QAccessible::installUpdateHandler(&PassUnlessVetoed);
    }
    Vetoes().push_back(std::move(veto));
}

bool AccessibleEventVetoed(QAccessibleEvent& event)
{
    for (const AccessibleEventVeto& veto : Vetoes()) {
        if (veto(event)) {
            return true;
        }
    }
    return false;
}

} // namespace tarvell::ui
