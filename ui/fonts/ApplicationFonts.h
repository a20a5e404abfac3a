#pragma once

namespace tarvell::ui {

// The family of the fonts the program carries, and so of the window's font.
inline constexpr const char* kWindowFontFamily = "Liberation Sans";

// Registers the fonts the program carries with Qt's font database, once; the
// system's own fonts of that family no longer matter. Returns whether all of
// them could be registered.
bool RegisterApplicationFonts();

} // namespace tarvell::ui
