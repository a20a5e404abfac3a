/*
 * Computes the rectangles of bottom-docked and client children inside an area in two passes.
 */
#include "ui/widgets/AlignRules.h"

#include <algorithm>

namespace tarvell::ui {

std::vector<PixelRect> ArrangeAligned(PixelRect area, const std::vector<AlignedChild>& children)
{
    std::vector<PixelRect> rects(children.size());
    int bottom = area.top + area.height;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].align == Align::Bottom) {
            // Each bottom child moves the running bottom up by its height. For example, with an
            // area at top 0 and height 100 and bottoms of 20 and 30, they land at 80 and 50.
            bottom -= children[i].height;
            rects[i] = PixelRect{area.left, bottom, area.width, children[i].height};
        }
    }
    // In that example the client gets 50. Bottoms taller than the area clamp it to 0, and every
    // Client child gets this same rectangle.
    const int clientHeight = std::max(0, bottom - area.top);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].align == Align::Client) {
            rects[i] = PixelRect{area.left, area.top, area.width, clientHeight};
        }
    }
    return rects;
}

} // namespace tarvell::ui
