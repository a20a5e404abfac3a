#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace tarvell::ui {

// Centres a window on the desktop (the area of all monitors) by its outer
// size, frame included, when it is first shown. A window manager's frame is
// known only after the window is mapped, so the window is centred by its
// client size at the show and once more when the frame turns up, unless
// something else has moved it by then. Without a window manager there is no
// frame and the first placement stands. Owned by the window.
class DesktopCentring : public QObject {
public:
    explicit DesktopCentring(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    bool frameKnown() const;
    void centre();
    void stopWatching();

    QWidget* window_;
    // Where the client area went at the show, while the frame is awaited.
    std::optional<QPoint> placedAt_;
};

} // namespace tarvell::ui
