// The pictures are all PNG, which Qt reads itself: starting the program,
// showing its window and its boxes loads no image format plugin.

#include "ui/app/ApplicationSetUp.h"
#include "ui/platform/MessageBox.h"
#include "ui/window/unTarvell.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path)) {
                plugins.append(path);
            }
        }
    }
    return plugins;
}

} // namespace

class ImagePluginsTest : public QObject {
    Q_OBJECT

private slots:
    void noImageFormatPluginIsLoaded();
};

void ImagePluginsTest::noImageFormatPluginIsLoaded()
{
    tarvell::ui::SetUpApplication(*qApp);
    tarvell::ui::TfrmTarvell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();

    tarvell::ui::SetMessageBoxHook({});
    int closed = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&closed] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->grab();
            box->close();
            ++closed;
        }
    });
    closer.start(20);
    for (const QMessageBox::Icon icon : {QMessageBox::Warning, QMessageBox::Critical}) {
        tarvell::ui::ShowMessageBox(
            &window, icon, QStringLiteral("Tarvell"), QStringLiteral("Horário inválido !"));
    }
    QCOMPARE(closed, 2);
    QCOMPARE(LoadedImagePlugins(), QStringList());
}

QTEST_MAIN(ImagePluginsTest)
#include "ImagePluginsTest.moc"
