#include "ui/pictures/Pictures.h"

#include "ui/pictures/KeyedBitmap.h"
#include "ui/pictures/PictureStrip.h"

#include <QPixmap>

namespace tarvell::ui {
namespace {

void AddPicture(QIcon& icon, const QImage& image, QIcon::Mode mode)
{
    for (const int factor : {1, 2, 3}) {
        icon.addPixmap(QPixmap::fromImage(image.scaled(
                           image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)),
                       mode);
    }
}

QIcon ButtonIcon(const char* stripPath, int imageCount)
{
    const std::vector<QImage> images =
        SplitStrip(LoadKeyedBitmap(QString::fromLatin1(stripPath)), imageCount);
    QIcon icon;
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
