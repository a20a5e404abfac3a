#include "ui/window/unTarvell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvell"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    tarvell::ui::TfrmTarvell window;
    window.show();
    QApplication::exec();
    return 0;
}
