#pragma once

namespace tarvell::ui {

class ClockTimeField;

// Paints the field as a sunken one-line edit: the style's panel, the five
// characters in the field's font, the selection and the caret while focused.
void PaintClockField(ClockTimeField& field);

} // namespace tarvell::ui
