/*
 * Builds the program's icons from compiled-in pictures. A button icon loads its strip through
 * LoadKeyedBitmap, cuts it with SplitStrip, and adds the first image as Normal and the second, if
 * there is one, as Disabled. Each image added goes in with copies enlarged two and three times by
 * pixel replication. The program icon adds each of its two PNG files as read, skipping any that
 * fails to load.
 */
#include "ui/pictures/Pictures.h"

#include "ui/pictures/KeyedBitmap.h"
#include "ui/pictures/PictureStrip.h"

#include <QPixmap>

#include <cstring>

namespace tarvell::ui {
namespace {

// Each pixel becomes a block of factor x factor pixels: what Qt's fast
// scaling gives for a whole factor, at a tenth of its cost.
QImage EnlargedPixelByPixel(const QImage& image, int factor)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage enlarged(source.size() * factor, QImage::Format_ARGB32);
    const int width = enlarged.width();
    const auto lineBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(enlarged.scanLine(y * factor));
        for (int x = 0; x < width; ++x) {
            // Each enlarged pixel takes source column x / factor: with factor 3, enlarged columns
            // 0, 1 and 2 all copy source column 0.
            first[x] = from[x / factor];
        }
        // The other factor - 1 lines of each block are byte copies of the first line, already
        // filled.
        for (int copy = 1; copy < factor; ++copy) {
            std::memcpy(enlarged.scanLine((y * factor) + copy), first, lineBytes);
        }
    }
    return enlarged;
}

void AddPicture(QIcon& icon, const QImage& image, QIcon::Mode mode)
{
    icon.addPixmap(QPixmap::fromImage(image), mode);
    for (const int factor : {2, 3}) {
        icon.addPixmap(QPixmap::fromImage(EnlargedPixelByPixel(image, factor)), mode);
    }
}

QIcon ButtonIcon(const char* stripPath, int imageCount)
{
    const std::vector<QImage> images =
        SplitStrip(LoadKeyedBitmap(QString::fromLatin1(stripPath)), imageCount);
    QIcon icon;
    // A strip that failed to load gives no images, and so an empty icon.
    if (!images.empty()) {
        AddPicture(icon, images[0], QIcon::Normal);
    }
    if (images.size() > 1) {
        AddPicture(icon, images[1], QIcon::Disabled);
    }
    return icon;
}

} // namespace

QIcon AddButtonIcon()
{
    return ButtonIcon(picture_files::kAddButton, 2);
}

QIcon ClearButtonIcon()
{
    return ButtonIcon(picture_files::kClearButton, 2);
}

QIcon CloseButtonIcon()
{
    return ButtonIcon(picture_files::kCloseButton, 1);
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char* file : {picture_files::kProgramIcon32, picture_files::kProgramIcon48}) {
        const QImage image = ReadPngPicture(QString::fromLatin1(file));
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

} // namespace tarvell::ui
