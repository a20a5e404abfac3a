#pragma once

namespace tarvell::ui {

// The family of the fonts the program carries, and so of the window's font.
inline constexpr const char* kWindowFontFamily = "Liberation Sans";

enum class FontFace { Regular, Bold };

// Registers one face the program carries with Qt's font database, once; the
// system's own faces of that family no longer matter. Returns whether it
// could be registered. A face costs about as much to register as to paint a
// few controls, so the program registers the bold face, which the window
// first needs for the totals of an added interval, after its first paint.
bool RegisterApplicationFont(FontFace face);

// Both faces; whether both could be registered.
bool RegisterApplicationFonts();

} // namespace tarvell::ui
