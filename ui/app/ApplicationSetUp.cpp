#include "ui/app/ApplicationSetUp.h"

#include "ui/fonts/ApplicationFonts.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/TarvellStyle.h"

#include <QApplication>

namespace tarvell::ui {

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(TARVELL_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvell.Tarvell"));
    QApplication::setWindowIcon(ProgramIcon());
    RegisterApplicationFonts();
    if (dynamic_cast<TarvellStyle*>(app.style()) == nullptr) {
        QApplication::setStyle(new TarvellStyle);
    }
}

} // namespace tarvell::ui
