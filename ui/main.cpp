#include "ui/platform/ApplicationSetUp.h"
#include "ui/window/unTarvell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!tarvell::ui::FindDisplay(argc, argv)) {
        return 1;
    }
    QApplication app(argc, argv);
    tarvell::ui::SetUpApplication(app);

    tarvell::ui::TfrmTarvell window;
    window.show();
    QApplication::exec();
    return 0;
}
