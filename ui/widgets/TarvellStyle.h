#pragma once

#include <QProxyStyle>

namespace tarvell::ui {

// The platform style with the program's timings and metrics: tooltips appear
// after the pointer rests 500 ms on a control, and check and radio marks are
// as small as the 8-point captions beside them, so "Minutos" fits its 57 pixels.
class TarvellStyle : public QProxyStyle {
public:
    static constexpr int kToolTipWakeUpMs = 500;
    static constexpr int kToolTipDurationMs = 2500;

    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric,
                    const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint,
                  const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace tarvell::ui
