#pragma once

namespace tarvell::ui {

// A rectangle of pixels without Qt: left and top inside, right() and bottom()
// just outside, as the cell rectangles handed to the painting are read.
struct GridBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }

    friend bool operator==(const GridBox&, const GridBox&) = default;
};

// The part two boxes share; empty when they do not overlap.
GridBox Intersect(const GridBox& a, const GridBox& b);

} // namespace tarvell::ui
