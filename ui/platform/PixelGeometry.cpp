/*
 * Computes the overlap of two pixel rectangles from the larger left and top edges and the smaller
 * right and bottom edges.
 */
#include "ui/platform/PixelGeometry.h"

#include <algorithm>

namespace tarvell::ui {

PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.right(), b.right());
    const int bottom = std::min(a.bottom(), b.bottom());
    // Rectangles that only touch count as disjoint: {0,0,4,4} and {4,0,4,4} give right 4 = left 4,
    // so the result is the zero rectangle.
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

} // namespace tarvell::ui
