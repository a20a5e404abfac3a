/*
 * Overrides a few indicator metrics and the tooltip wake-up hint of the proxied style, and passes
 * every other request on.
 */
#include "ui/widgets/TarvellStyle.h"

namespace tarvell::ui {

int TarvellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // Check box and radio indicators are both 13 pixels square.
        return 13;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        // There are 4 pixels between a mark and its caption.
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int TarvellStyle::styleHint(StyleHint hint,
                            const QStyleOption* option,
                            const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // Only the tooltip wake-up delay changes here; every other hint comes from the base style.
    if (hint == QStyle::SH_ToolTip_WakeUpDelay) {
        return kToolTipWakeUpMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace tarvell::ui
