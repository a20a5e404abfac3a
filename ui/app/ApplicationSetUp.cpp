#include "ui/app/ApplicationSetUp.h"

#include "ui/fonts/ApplicationFonts.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/MessageBox.h"
#include "ui/startup/AfterFirstPaint.h"
#include "ui/widgets/TarvellStyle.h"

#include <QApplication>

namespace tarvell::ui {

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(TARVELL_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvell.Tarvell"));
    RegisterApplicationFont(FontFace::Regular);
    // Neither shows in the window's first frame: nothing is bold before the
    // first added interval, and the icon is the window manager's to draw.
    static const bool deferred = [] {
        AfterFirstPaint::run([] {
            RegisterApplicationFont(FontFace::Bold);
            QApplication::setWindowIcon(ProgramIcon());
        });
        return true;
    }();
    (void)deferred;
    if (dynamic_cast<TarvellStyle*>(app.style()) == nullptr) {
        QApplication::setStyle(new TarvellStyle);
    }
}

} // namespace tarvell::ui
