/*
 * Overrides a single style hint, the tooltip wake-up delay, and hands every other hint to the
 * proxied platform style.
 */
#include "ui/platform/TarvellStyle.h"

namespace tarvell::ui {

int TarvellStyle::styleHint(StyleHint hint,
                            const QStyleOption* option,
                            const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_ToolTip_WakeUpDelay) {
        return kToolTipWakeUpMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace tarvell::ui
