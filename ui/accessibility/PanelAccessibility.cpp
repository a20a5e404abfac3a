#include "ui/accessibility/PanelAccessibility.h"

#include "ui/accessibility/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace tarvell::ui {
namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QFrame* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
};

} // namespace

// Only the plain class: a label or a scroll area is a QFrame too, and keeps
// what Qt makes of it.
void InstallPanelAccessibility()
{
    InstallAccessibleFor<QFrame, PanelAccessible>();
}

} // namespace tarvell::ui
