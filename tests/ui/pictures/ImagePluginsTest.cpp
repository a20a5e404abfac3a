// The pictures are all PNG, which Qt reads itself: starting the program,
// showing its window and its boxes loads no image format plugin.

#include "ui/app/ApplicationSetUp.h"
#include "ui/platform/MessageBox.h"
#include "ui/window/unTarvell.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#ifdef _WIN32
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <vector>
#endif

namespace {

#ifdef _WIN32
// The paths of the process's modules in an imageformats folder.
QStringList LoadedImagePlugins()
{
    // There is room for 1024 handles. If the process has more, the resize below keeps only the
    // first 1024.
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    if (EnumProcessModules(GetCurrentProcess(),
                           modules.data(),
                           static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                           &needed) == 0) {
        // A non-empty marker makes the final comparison with an empty list fail instead of
        // passing.
        return {QStringLiteral("(no module list)")};
    }
    // needed is in bytes, so dividing by the handle size gives the module count, capped at the
    // buffer's length.
    modules.resize(std::min<std::size_t>(needed / sizeof(HMODULE), modules.size()));
    QStringList plugins;
    for (const HMODULE module : modules) {
        wchar_t name[MAX_PATH] = {};
        const DWORD length = GetModuleFileNameW(module, name, MAX_PATH);
        const QString path = QString::fromWCharArray(name, static_cast<int>(length));
        // The match is case-insensitive because Windows paths are.
        if (path.contains(QStringLiteral("\\imageformats\\"), Qt::CaseInsensitive)) {
            plugins.append(path);
        }
    }
    return plugins;
}
#else
// The paths of the process's mappings in an imageformats folder.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        // Same non-empty marker, so an unreadable map fails the test.
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            // Each maps line ends in the mapped path, which starts at the first '/'. A library
            // mapped in several segments shows up on several lines, hence the duplicate check.
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path)) {
                plugins.append(path);
            }
        }
    }
    return plugins;
}
#endif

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
    // Grabbing paints the window into a pixmap, so every picture it draws is loaded before the
    // check.
    window.grab();

    tarvell::ui::SetMessageBoxHook({});
    int closed = 0;
    QTimer closer;
    // Every 20 ms the active modal box, if any, is painted and closed, so both boxes below get
    // drawn and dismissed.
    connect(&closer, &QTimer::timeout, this, [&closed] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->grab();
            box->close();
            ++closed;
        }
    });
    closer.start(20);
    // One box per icon kind, so both message icons are drawn.
    for (const QMessageBox::Icon icon : {QMessageBox::Warning, QMessageBox::Critical}) {
        tarvell::ui::ShowMessageBox(
            &window, icon, QStringLiteral("Tarvell"), QStringLiteral("Horário inválido !"));
    }
    QCOMPARE(closed, 2);
    // Any loaded plugin path, or a marker from a failed listing, makes this differ from the empty
    // list.
    QCOMPARE(LoadedImagePlugins(), QStringList());
}

QTEST_MAIN(ImagePluginsTest)
#include "ImagePluginsTest.moc"
