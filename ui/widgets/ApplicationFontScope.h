#pragma once

#include <QFont>

namespace tarvell::ui {

// Makes a font the application's for as long as it lives, and then gives
// the application its own back. The fonts the application keeps for classes
// of widgets (the platform's menu and tooltip fonts) stay as they are.
class ApplicationFontScope {
public:
    explicit ApplicationFontScope(const QFont& font);
    ~ApplicationFontScope();
    ApplicationFontScope(const ApplicationFontScope&) = delete;
    ApplicationFontScope& operator=(const ApplicationFontScope&) = delete;

private:
    QFont previous_;
};

} // namespace tarvell::ui
