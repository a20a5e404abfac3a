#pragma once

namespace tarvell::ui {

// The two kinds of clock-time field. Interval: every digit optional, an
// unfilled digit shows and reads as 0 (mask "!99:99;1;0"). Night: the hour tens
// optional, the other three digits required, an unfilled digit shows as "_" and
// reads as a blank (mask "!90:00;1;_").
enum class ClockFieldKind { Interval, Night };

} // namespace tarvell::ui
