#pragma once

#include <cstdint>

#include "core/DayNightSplit.h"
#include "core/ExtendedFloat.h"

namespace tarvell {

// The night settings once converted. SplitDayNight converts them in every
// call; a caller that splits many intervals with the same settings may convert
// them once and split minutes directly.
struct NightRule {
    std::int32_t start = 0; // NS, minutes since midnight, not range-checked
    std::int32_t end = 0;   // NE
    bool weightingOn = false;
    extended::Value factor; // meaningful only when weightingOn
};

// The weight factor 1 + weight / 10000, each step rounded as the extended
// format rounds it.
extended::Value WeightFactor(std::int32_t weight);

// factor * minutes rounded to the extended format, then to the nearest
// integer, ties to even.
std::int64_t WeightedMinutes(const extended::Value& factor, std::int32_t minutes);

// Converts in the order night start, night end, then the weight (only when the
// weighting is on). Throws ConversionError for the first text that fails.
NightRule ConvertNightPeriod(const NightPeriod& night);

// Splits the interval start..end given in minutes since midnight; an end
// before the start runs past midnight. Starts and ends outside 0..1440 are
// held to that range, so day + night never exceeds one day.
DayNightSplit SplitMinutes(std::int32_t start, std::int32_t end, const NightRule& rule);

} // namespace tarvell
