#pragma once

namespace tarvell::ui {

// A point and a rectangle of pixels without Qt, for the widgets' Qt-free
// rules; QtPixels.h converts them.
struct PixelPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Left and top inside, right() and bottom() just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The part two rectangles share; empty when they do not overlap.
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

} // namespace tarvell::ui
