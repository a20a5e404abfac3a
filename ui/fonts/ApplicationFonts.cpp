#include "ui/fonts/ApplicationFonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QString>

#include <memory>
#include <vector>

namespace tarvell::ui {
namespace {

#ifdef TARVELL_SYSTEM_FONT_DIR
const char* FontFile(FontFace face)
{
    return face == FontFace::Bold ? TARVELL_SYSTEM_FONT_DIR "/LiberationSans-Bold.ttf"
                                  : TARVELL_SYSTEM_FONT_DIR "/LiberationSans-Regular.ttf";
}

// The system's file mapped, as the compiled-in bytes are, until the program
// ends (after the application and its font database): the font engine reads
// only the pages it needs.
QByteArray FontData(const char* file)
{
    static std::vector<std::unique_ptr<QFile>> mappedFiles;
    auto mapped = std::make_unique<QFile>(QString::fromLocal8Bit(file));
    if (!mapped->open(QIODevice::ReadOnly)) {
        return {};
    }
    const uchar* bytes = mapped->map(0, mapped->size());
    if (bytes == nullptr) {
        return mapped->readAll();
    }
    const auto size = static_cast<qsizetype>(mapped->size());
    mappedFiles.push_back(std::move(mapped));
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size);
}
#else
const char* FontFile(FontFace face)
{
    return face == FontFace::Bold ? ":/fonts/LiberationSans-Bold.ttf" : ":/fonts/LiberationSans-Regular.ttf";
}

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
#endif

bool Register(const char* file)
{
    const QByteArray data = FontData(file);
    if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0) {
        qWarning("font %s could not be registered", file);
        return false;
    }
    return true;
}

} // namespace

bool RegisterApplicationFont(FontFace face)
{
    if (face == FontFace::Bold) {
        static const bool bold = Register(FontFile(FontFace::Bold));
        return bold;
    }
    static const bool regular = Register(FontFile(FontFace::Regular));
    return regular;
}

bool RegisterApplicationFonts()
{
    const bool regular = RegisterApplicationFont(FontFace::Regular);
    const bool bold = RegisterApplicationFont(FontFace::Bold);
    return regular && bold;
}

} // namespace tarvell::ui
