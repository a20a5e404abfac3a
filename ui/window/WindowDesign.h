#pragma once

#include "ui/fonts/ApplicationFonts.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// The window's design sizes, in pixels at 96 dots per inch.
namespace tarvell::ui::design {

inline constexpr QSize kClientSize{379, 355};
inline constexpr int kPanel2Height = 55;
inline constexpr int kPanel3Height = 28;
inline constexpr int kPanel4Height = 30;

inline constexpr QPoint kLabel4At{8, 8};
inline constexpr QRect kEditIniNotRect{96, 4, 34, 21};
inline constexpr QPoint kLabel5At{136, 8};
inline constexpr QRect kEditFimNotRect{152, 4, 34, 21};
inline constexpr QRect kCbPesoRect{224, 8, 89, 17};
inline constexpr QRect kEditPesoRect{320, 4, 49, 21};

inline constexpr int kColumnWidths[] = {50, 50, 80, 90, 80, 20};

// The font of the window and every control in it: a metric twin of the
// classic 8-point sans serif of desktop forms, small
// enough for "00:00" in a 34-pixel field. The program carries it, and names
// its hinting so that the system's font configuration cannot change a pixel
// of it.
inline QFont WindowFont()
{
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace tarvell::ui::design
