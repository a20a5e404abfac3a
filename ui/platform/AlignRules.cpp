/*
 * Layout arithmetic for docking children in an area and for centring a window on a desktop.
 */
#include "ui/platform/AlignRules.h"

#include <algorithm>

namespace tarvell::ui {

std::vector<PixelRect> ArrangeAligned(PixelRect area, const std::vector<AlignedChild>& children)
{
    std::vector<PixelRect> rects(children.size());
    // Bottom children stack upward from the area's bottom in list order, the first one lowest;
    // other alignments keep a default PixelRect.
    int bottom = area.top + area.height;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].align == Align::Bottom) {
            bottom -= children[i].height;
            rects[i] = PixelRect{area.left, bottom, area.width, children[i].height};
        }
    }
    // Every Client child gets the same space left above: area height 100 with bottoms of 20 and 30
    // gives height 50, and 0 when they overflow.
    const int clientHeight = std::max(0, bottom - area.top);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].align == Align::Client) {
            rects[i] = PixelRect{area.left, area.top, area.width, clientHeight};
        }
    }
    return rects;
}

PixelPoint CenteredOrigin(PixelRect desktop, int outerWidth, int outerHeight)
{
    // A window larger than the desktop is put at its top-left edge rather than beyond it.
    const int x = std::max(0, (desktop.width - outerWidth) / 2);
    const int y = std::max(0, (desktop.height - outerHeight) / 2);
    return PixelPoint{desktop.left + x, desktop.top + y};
}

} // namespace tarvell::ui
