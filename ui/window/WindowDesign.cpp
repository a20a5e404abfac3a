#include "ui/window/WindowDesign.h"

namespace tarvell::ui::design {

QFont WindowFont()
{
    // A metric twin of the classic 8-point sans serif of desktop forms: small
    // enough for "00:00" in a 34-pixel field.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace tarvell::ui::design
