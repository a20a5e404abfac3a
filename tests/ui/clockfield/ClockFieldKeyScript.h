#pragma once

#include "ui/clockfield/ClockFieldEditor.h"

#include <string_view>

namespace tarvell::ui::testing {

// Plays a script of editing acts on an editor, separated by blanks:
//   a single character  typed (refusals are counted)
//   Space               a typed blank
//   Left Right Home End, with Shift in front (ShiftLeft ...) to select
//   Bksp Del Cut All Esc Clear
//   Focus               the focus arrives by keyboard: text remembered, all selected
//   Click=N             caret put on boundary N
//   Set=TEXT            a handler sets TEXT
//   Paste=TEXT          TEXT pasted; "\s" stands for a blank, "\n" for a line break
// Returns how many acts were refused (each a beep).
int PlayScript(ClockFieldEditor& editor, std::string_view script);

} // namespace tarvell::ui::testing
