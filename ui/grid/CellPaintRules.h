#pragma once

#include "ui/platform/PixelGeometry.h"

#include <vector>

namespace tarvell::ui {

// The state set handed to the cell painting: gdSelected, gdFocused, gdFixed.
struct GridDrawState {
    bool selected = false; // the cell lies in the current row
    bool focused = false;  // column 0 of the current row while the grid is the window's active control
    bool fixed = false;    // the cell lies in the header row
    friend bool operator==(const GridDrawState&, const GridDrawState&) = default;
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kHeaderBackground{166, 202, 240};
inline constexpr Rgb kRowBackground{255, 255, 255};
inline constexpr Rgb kSeparatorLine{0, 0, 0};

// Sky blue for the header row, white for every row below it.
Rgb CellBackground(int row);
// The totals row, always the last one, is the only bold row.
bool IsBoldRow(int row, int rowCount);
// A black line along the top of the first interval row and of the totals row
// frames the interval rows.
bool HasTopLine(int row, int rowCount);

// Texts end 2 pixels left of the cell's right edge (the first pixel outside
// the cell) and start 2 pixels below its top.
inline constexpr int kTextInset = 2;
int TextLeft(int cellRight, int textWidth);
int TextTop(int cellTop);

// The dotted focus mark: every other pixel along the inside edge of the cell,
// starting at its top-left pixel, each pixel once, so that inverting them all
// twice leaves the cell as it was.
std::vector<PixelPoint> FocusDots(const PixelRect& cell);

} // namespace tarvell::ui
