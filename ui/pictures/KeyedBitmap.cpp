/*
 * Makes bitmaps with a transparent key colour: LoadKeyedBitmap reads a file strictly as PNG, warns
 * when it fails, and passes the result, null or not, to KeyedBitmap.
 */
#include "ui/pictures/KeyedBitmap.h"

#include <QImageReader>
#include <QtDebug>

namespace tarvell::ui {

QImage KeyedBitmap(const QImage& bitmap)
{
    if (bitmap.isNull()) {
        return {};
    }
    QImage keyed = bitmap.convertToFormat(QImage::Format_ARGB32);
    // The key is the bottom-left pixel with its alpha masked off, so a pixel 0xFFFF00FF matches a
    // key 0x00FF00FF and becomes fully transparent black.
    const QRgb key = keyed.pixel(0, keyed.height() - 1) & RGB_MASK;
    const int width = keyed.width();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((line[x] & RGB_MASK) == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return keyed;
}

QImage ReadPngPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage LoadKeyedBitmap(const QString& path)
{
    const QImage bitmap = ReadPngPicture(path);
    if (bitmap.isNull()) {
        qWarning("picture %s could not be read", qUtf8Printable(path));
    }
    return KeyedBitmap(bitmap);
}

} // namespace tarvell::ui
