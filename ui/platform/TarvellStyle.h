#pragma once

#include <QProxyStyle>

namespace tarvell::ui {

// The platform style with the program's timings: tooltips appear after the
// pointer rests 500 ms on a control.
class TarvellStyle : public QProxyStyle {
public:
    static constexpr int kToolTipWakeUpMs = 500;
    static constexpr int kToolTipDurationMs = 2500;

    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint,
                  const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace tarvell::ui
