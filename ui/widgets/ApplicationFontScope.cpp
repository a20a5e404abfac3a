#include "ui/widgets/ApplicationFontScope.h"

#include <QGuiApplication>

namespace tarvell::ui {

// QGuiApplication's, not QApplication's: that one also forgets the fonts set
// for classes of widgets.
ApplicationFontScope::ApplicationFontScope(const QFont& font) : previous_(QGuiApplication::font())
{
    QGuiApplication::setFont(font);
}

ApplicationFontScope::~ApplicationFontScope()
{
    QGuiApplication::setFont(previous_);
}

} // namespace tarvell::ui
