#pragma once

#include <QImage>
#include <QString>

namespace tarvell::ui {

// The bitmap with every pixel of its bottom-left pixel's colour made fully
// transparent, so that the button face shows through; all other pixels keep
// their colour. Colours are compared without their alpha, since bitmaps carry
// none. A null image stays null.
QImage KeyedBitmap(const QImage& bitmap);

// Reads a picture file, all of which are PNG, as PNG: a reader left to guess
// the format would load every image format plugin to ask it first. A file
// that does not load gives a null image.
QImage ReadPngPicture(const QString& path);

// Reads the bitmap file (a resource path such as ":/pictures/BitBtn1.png") and
// keys it as above; a file that does not load gives a null image.
QImage LoadKeyedBitmap(const QString& path);

} // namespace tarvell::ui
