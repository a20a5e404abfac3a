#include "ui/widgets/PictureButton.h"

namespace tarvell::ui {

PictureButton::PictureButton(const QIcon& picture, QSize pictureSize, QWidget* parent) : QPushButton(parent)
{
    setIcon(picture);
    setIconSize(pictureSize);
    // Outside a dialog a push button ignores Enter unless it is auto-default.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace tarvell::ui
