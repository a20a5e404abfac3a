/*
 * Computes the corner that centres a window, or its client area inside a frame, on a desktop
 * rectangle.
 */
#include "ui/widgets/CenteredOrigin.h"

#include <algorithm>

namespace tarvell::ui {

PixelPoint CenteredOrigin(PixelRect desktop, int outerWidth, int outerHeight)
{
    // The halves round toward zero. A 1920-wide desktop and a 1000-wide window give x 460, and a
    // window wider than the desktop gives 0.
    const int x = std::max(0, (desktop.width - outerWidth) / 2);
    const int y = std::max(0, (desktop.height - outerHeight) / 2);
    return PixelPoint{desktop.left + x, desktop.top + y};
}

PixelPoint CenteredClientOrigin(PixelRect desktop, int clientWidth, int clientHeight, FrameMargins frame)
{
    const PixelPoint outer = CenteredOrigin(
        desktop, clientWidth + frame.left + frame.right, clientHeight + frame.top + frame.bottom);
    // Adding the left and top frame widths puts the client inside the centred frame.
    return PixelPoint{outer.x + frame.left, outer.y + frame.top};
}

} // namespace tarvell::ui
