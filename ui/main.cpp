#include "ui/app/ApplicationSetUp.h"
#include "ui/platform/FirstPaintProbe.h"
#include "ui/window/unTarvell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!tarvell::ui::FindDisplay(argc, argv)) {
        return 1;
    }
    QApplication app(argc, argv);
    tarvell::ui::SetUpApplication(app);
    tarvell::ui::InstallFirstPaintProbeIfAsked();

    tarvell::ui::TfrmTarvell window;
    window.show();
    QApplication::exec();
    return 0;
}
