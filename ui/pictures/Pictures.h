#pragma once

#include <QIcon>

namespace tarvell::ui {

// The compiled-in picture files.
namespace picture_files {
inline constexpr char kAddButton[] = ":/pictures/btnAdicionar.png";   // two 18 x 18 images
inline constexpr char kClearButton[] = ":/pictures/btnLimpar.png";    // two 18 x 18 images
inline constexpr char kCloseButton[] = ":/pictures/BitBtn1.png";      // one 32 x 32 image
inline constexpr char kProgramIcon32[] = ":/pictures/tarvell-32.png"; // with alpha
inline constexpr char kProgramIcon48[] = ":/pictures/tarvell-48.png"; // with alpha
} // namespace picture_files

// The button pictures, their bottom-left colour transparent. The tick and the
// cross carry their own embossed image for the Disabled mode; the exit door
// leaves that mode to Qt. Each picture also holds copies enlarged two and
// three times pixel by pixel, which Qt picks on dense screens instead of
// blurring the small image.
QIcon AddButtonIcon();
QIcon ClearButtonIcon();
QIcon CloseButtonIcon();

// The program icon at 32 and 48 pixels.
QIcon ProgramIcon();

} // namespace tarvell::ui
