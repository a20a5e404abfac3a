#include "ui/app/ApplicationSetUp.h"

#include "ui/app/AfterFirstPaint.h"
#include "ui/fonts/ApplicationFonts.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/DisplayCheck.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/TarvellStyle.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace tarvell::ui {
namespace {

bool HasPlatformArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}

} // namespace

bool FindDisplay(int argc, char** argv)
{
    const std::optional<std::string> message = NoDisplayMessage(DisplayEnvironment{
        std::getenv("QT_QPA_PLATFORM"),
        std::getenv("DISPLAY"),
        std::getenv("WAYLAND_DISPLAY"),
        HasPlatformArgument(argc, argv),
    });
    if (message.has_value()) {
        std::fprintf(stderr, "%s\n", message->c_str());
    }
    return !message.has_value();
}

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
        AfterFirstPaint::Run([] {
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
