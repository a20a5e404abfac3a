#include "ui/startup/PlatformStart.h"

#include "ui/startup/linux/DisplayCheck.h"
#include "ui/startup/linux/HeldStandardError.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tarvell::ui {
namespace {

// A message Qt gave while the application was being created, kept until it
// is known whether the platform started. Kept as a message rather than passed
// on into the held standard error: Qt's own handler decides once, at its
// first message, whether to write to a console, partly from whether standard
// error is a terminal, and while it is held it is not.
struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> category;
    QString text;
};

struct PlatformStartState {
    DisplayEnvironment environment;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    HeldStandardError* standardError = nullptr;
};

PlatformStartState* platformStart = nullptr;

QStringList PlatformPluginFolders()
{
    QStringList folders;
    const QString forced = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!forced.isEmpty()) {
        folders << forced;
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    return folders;
}

// As Qt finds a platform plugin: by the keys in each plugin's metadata.
PluginState InstalledPluginState(const std::string& name)
{
    const QString key = QString::fromStdString(name);
    for (const QString& folder : PlatformPluginFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            QPluginLoader loader(dir.filePath(file));
            const QJsonArray keys = loader.metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const auto& candidate : keys) {
                if (candidate.toString().compare(key, Qt::CaseInsensitive) == 0) {
                    return loader.load() ? PluginState::Present : PluginState::Unusable;
                }
            }
        }
    }
    return PluginState::Missing;
}

// Ends the program with the one line in place of all that the start wrote.
[[noreturn]] void EndWithLine(HeldStandardError& standardError, const std::string& line)
{
    standardError.drop();
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Every fatal message while the application is created comes from
    // starting the platform: Qt's report that it could start none of the
    // plugins it tried, or a plugin's own (eglfs without a DRM device).
    if (type == QtFatalMsg) {
        const DisplayEnvironment& environment = platformStart->environment;
        EndWithLine(
            *platformStart->standardError,
            text.contains(QStringLiteral("no Qt platform plugin could be initialized"))
                ? NoPlatformMessage(environment, InstalledPluginState)
                : PlatformFailedMessage(environment, text.section(QLatin1Char('\n'), 0, 0).toStdString()));
    }
    platformStart->held.push_back(
        HeldMessage{type,
                    context.category != nullptr ? std::optional<std::string>(context.category) : std::nullopt,
                    text});
}

// Messages of a start that succeeded are Qt's to show after all.
void ReleaseHeldMessages(PlatformStartState& state)
{
    qInstallMessageHandler(state.previous);
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(
            nullptr, 0, nullptr, message.category.has_value() ? message.category->c_str() : nullptr);
        state.previous(message.type, context, message.text);
    }
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    PlatformStartState state{ProcessDisplayEnvironment(argc, argv), nullptr, {}};
    if (const std::optional<std::string> message = NoDisplayMessage(state.environment)) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return nullptr;
    }
    HeldStandardError standardError;
    state.standardError = &standardError;
    platformStart = &state;
    state.previous = qInstallMessageHandler(HoldPlatformMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    // A platform can start without a screen (linuxfb without a frame
    // buffer), and the window could not be shown.
    if (QGuiApplication::screens().isEmpty()) {
        EndWithLine(standardError, NoScreenMessage(QGuiApplication::platformName().toStdString()));
    }
    standardError.release();
    ReleaseHeldMessages(state);
    platformStart = nullptr;
    return app;
}

} // namespace tarvell::ui
