// The floor for the program's start-up: a bare Qt Widgets window of the
// program's size that shows one line of text, so that, like the program, it
// starts the font machinery. It reports its first paint through the same
// probe as the program.
#include "ui/startup/FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

// The program window's client size.
constexpr int kWidth = 379;
constexpr int kHeight = 355;

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarvell::ui::InstallFirstPaintProbeIfAsked();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(kWidth, kHeight);
    auto* label = new QLabel(QStringLiteral("Início"), &window);
    label->move(8, 9);
    window.show();
    QApplication::exec();
    return 0;
}
