#include "ui/startup/PlatformStart.h"

#include <QApplication>
#include <QString>

#include <windows.h>

#include <cstdlib>
#include <string>

namespace tarvell::ui {
namespace {

QtMessageHandler previousHandler = nullptr;

// Where the program's own platforms\qwindows.dll lies: beside the .exe,
// where Qt looks first.
std::wstring PluginPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"platforms\\qwindows.dll";
}

// The one line that tells why the program cannot start.
std::string NoPlatformLine()
{
    if (GetFileAttributesW(PluginPath().c_str()) == INVALID_FILE_ATTRIBUTES) {
        return "Tarvell cannot start: the Qt platform plugin platforms\\qwindows.dll is missing "
               "beside Tarvell.exe.";
    }
    return "Tarvell cannot start: the Qt platform plugin platforms\\qwindows.dll beside Tarvell.exe "
           "does not load.";
}

[[noreturn]] void EndWithBox(const std::string& line)
{
    const QString text = QString::fromStdString(line);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Tarvell", MB_OK | MB_ICONERROR);
    std::_Exit(1);
}

void WatchPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The only fatal message while the application is created: Qt could
    // start no platform plugin.
    if (type == QtFatalMsg && text.contains(QStringLiteral("no Qt platform plugin could be initialized"))) {
        EndWithBox(NoPlatformLine());
    }
    previousHandler(type, context, text);
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(WatchPlatformMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return app;
}

} // namespace tarvell::ui
