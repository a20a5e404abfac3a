#include "ui/fonts/ApplicationFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace tarvell::ui {
namespace {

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

bool Register(const char* file)
{
    if (QFontDatabase::addApplicationFontFromData(FontData(file)) < 0) {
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
