#include "ui/fonts/ApplicationFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

#include <array>

namespace tarvell::ui {
namespace {

constexpr std::array<const char*, 2> kFontFiles{
    ":/fonts/LiberationSans-Regular.ttf",
    ":/fonts/LiberationSans-Bold.ttf",
};

// The compiled-in bytes as they stand (the resources are stored uncompressed):
// nothing is copied, and the font engine reads only the pages it needs.
QByteArray FontData(const char* file)
{
    const QResource resource(QString::fromLatin1(file));
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    }
    return resource.uncompressedData();
}

bool RegisterAll()
{
    bool all = true;
    for (const char* file : kFontFiles) {
        if (QFontDatabase::addApplicationFontFromData(FontData(file)) < 0) {
            qWarning("font %s could not be registered", file);
            all = false;
        }
    }
    return all;
}

} // namespace

bool RegisterApplicationFonts()
{
    static const bool registered = RegisterAll();
    return registered;
}

} // namespace tarvell::ui
