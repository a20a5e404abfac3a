#pragma once

#include <QIcon>
#include <QPushButton>
#include <QSize>

namespace tarvell::ui {

// A push button that shows only a picture, centred, and that Enter clicks
// while it has the focus, as Space does.
class PictureButton : public QPushButton {
public:
    PictureButton(const QIcon& picture, QSize pictureSize, QWidget* parent = nullptr);
};

} // namespace tarvell::ui
