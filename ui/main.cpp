#include "ui/app/ApplicationSetUp.h"
#include "ui/platform/FirstPaintProbe.h"
#include "ui/platform/PlatformStart.h"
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
