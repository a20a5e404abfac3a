#include "ui/widgets/ApplicationFontScope.h"

#include <QGuiApplication>

namespace tarvell::ui {

// QGuiApplication's, not QApplication's: QApplication::setFont() without a
// class name also empties its table of the fonts set for classes of widgets
// (Qt 6.4.2, by design rather than a bug, so no upgrade removes this).
ApplicationFontScope::ApplicationFontScope(const QFont& font) : previous_(QGuiApplication::font())
{
    QGuiApplication::setFont(font);
}

ApplicationFontScope::~ApplicationFontScope()
{
    QGuiApplication::setFont(previous_);
}

} // namespace tarvell::ui
