#include "ui/platform/PanelAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace tarvell::ui {
namespace {

QAccessibleInterface* CreatePanelAccessible(const QString& className, QObject* object)
{
    // Only the plain class: a label or a scroll area is a QFrame too, and
    // keeps what Qt makes of it.
    auto* frame = qobject_cast<QFrame*>(object);
    if (frame != nullptr && className == QLatin1String(QFrame::staticMetaObject.className())) {
        return new QAccessibleWidget(frame, QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

void InstallPanelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(CreatePanelAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace tarvell::ui
