/*
 * Builds and sets up the application, returning 1 if it cannot start, then shows the main window
 * and runs the event loop, returning 0 whatever exec reports.
 */
#include "ui/app/ApplicationSetUp.h"
#include "ui/startup/FirstPaintProbe.h"
#include "ui/startup/PlatformStart.h"
#include "ui/window/unTarvell.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> app = tarvell::ui::StartApplication(argc, argv);
    if (app == nullptr) {
        return 1;
    }
    tarvell::ui::SetUpApplication(*app);
    tarvell::ui::InstallFirstPaintProbeIfAsked();

    tarvell::ui::TfrmTarvell window;
    window.show();
    QApplication::exec();
    return 0;
}
