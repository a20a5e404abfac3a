#include "ui/startup/PlatformStart.h"

#include <QApplication>
#include <QString>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <optional>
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

const char* const kPluginMissing =
    "O Tarvell não pode iniciar: falta o plugin de plataforma platforms\\qwindows.dll "
    "ao lado de Tarvell.exe.";
const char* const kPluginBroken =
    "O Tarvell não pode iniciar: o plugin de plataforma platforms\\qwindows.dll ao "
    "lado de Tarvell.exe não carrega.";

// The one line that tells the user, in the program's language, why the
// windows platform cannot start, or nothing while its plugin loads. Loading
// it here, before Qt does, matters: where Qt itself finds no platform it
// shows a box of its own, in English and naming its plugins, before its
// fatal message reaches the program.
std::optional<std::string> PluginProblem()
{
    const std::wstring path = PluginPath();
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return kPluginMissing;
    }
    HMODULE plugin = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (plugin == nullptr) {
        return kPluginBroken;
    }
    FreeLibrary(plugin);
    return std::nullopt;
}

// Whether Qt starts its default platform, windows: no -platform argument
// and no QT_QPA_PLATFORM names another (the tests run the window offscreen).
bool StartsWindowsPlatform(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return false;
        }
    }
    return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

[[noreturn]] void EndWithBox(const std::string& line)
{
    const QString text = QString::fromStdString(line);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Tarvell", MB_OK | MB_ICONERROR);
    std::_Exit(1);
}

void WatchPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The only fatal message while the application is created: a plugin that
    // loads but whose platform does not start. Qt has shown its own box by then.
    if (type == QtFatalMsg && text.contains(QStringLiteral("no Qt platform plugin could be initialized"))) {
        EndWithBox(kPluginBroken);
    }
    previousHandler(type, context, text);
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    if (StartsWindowsPlatform(argc, argv)) {
        if (const std::optional<std::string> problem = PluginProblem()) {
            EndWithBox(*problem);
        }
    }
    previousHandler = qInstallMessageHandler(WatchPlatformMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return app;
}

} // namespace tarvell::ui
