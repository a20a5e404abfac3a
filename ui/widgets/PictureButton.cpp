#include "ui/widgets/PictureButton.h"

namespace tarvell::ui {

PictureButton::PictureButton(const QIcon& picture, QSize pictureSize, QWidget* parent) : QPushButton(parent)
{
    setIcon(picture);
    setIconSize(pictureSize);
    // Outside a dialog a push button ignores Enter unless it is auto-default
    // (QPushButton::keyPressEvent in Qt 6.4.2, by design).
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace tarvell::ui
