#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvell {

// The night settings exactly as the window holds them, still unconverted.
struct NightPeriod {
    std::string nightStart;
    std::string nightEnd;
    bool weightingOn = false;
    std::string weight;
};

struct DayNightSplit {
    std::int32_t dayMinutes = 0;
    std::int32_t nightMinutes = 0; // weighted when the weighting is on
};

// Splits the interval start..end (an end before the start runs past midnight).
// Throws ConversionError for a night or weight text that does not convert.
DayNightSplit SplitDayNight(std::string_view start, std::string_view end, const NightPeriod& night);

} // namespace tarvell
