#pragma once

#include "ui/platform/PixelGeometry.h"

namespace tarvell::ui {

// The widths of a window manager's frame around a window's client area.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Top-left corner that centres a window of the outer size on the desktop,
// never left of or above the desktop's origin.
PixelPoint CenteredOrigin(PixelRect desktop, int outerWidth, int outerHeight);

// Where the client area goes so that the client with its frame around it is
// centred as above; with no frame, the client itself is centred.
PixelPoint CenteredClientOrigin(PixelRect desktop, int clientWidth, int clientHeight, FrameMargins frame);

} // namespace tarvell::ui
