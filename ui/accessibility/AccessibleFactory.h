#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QString>

namespace tarvell::ui {

// Makes an `Accessible` for a widget of exactly the class `Widget`; a class
// derived from it keeps what Qt or its own factory makes of it.
template <typename Widget, typename Accessible>
QAccessibleInterface* CreateAccessibleFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<Widget*>(object);
    if (widget != nullptr && className == QLatin1String(Widget::staticMetaObject.className())) {
        return new Accessible(widget);
    }
    return nullptr;
}

// Registers that factory with Qt's accessibility, ahead of Qt's own; safe to
// call more than once.
template <typename Widget, typename Accessible>
void InstallAccessibleFor()
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessibleFor<Widget, Accessible>);
        return true;
    }();
    (void)installed;
}

} // namespace tarvell::ui
