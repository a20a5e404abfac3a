#include "ui/window/WindowDesign.h"

#include "ui/fonts/ApplicationFonts.h"

namespace tarvell::ui::design {

QFont WindowFont()
{
    // A metric twin of the classic 8-point sans serif of desktop forms: small
    // enough for "00:00" in a 34-pixel field. The program carries it, and
    // names its hinting so that the system's font configuration cannot
    // change a pixel of it.
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace tarvell::ui::design
