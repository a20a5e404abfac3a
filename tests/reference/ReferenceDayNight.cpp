/*
 * Splits an interval of clock minutes into day and night minutes by testing each minute in turn.
 * It then weights night minutes in the extended long double, whose 64-bit mantissa the
 * static_assert demands.
 */
#include "tests/reference/ReferenceDayNight.h"

#include <cmath>
#include <limits>

namespace tarvell::reference {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference weighting needs the x87 80-bit extended long double");

constexpr int kMinutesPerDay = 1440;

// A night whose end comes before its start wraps midnight: 1320 to 300 counts minute 100 but not
// 600. Equal ends give no night at all.
bool IsNightMinute(std::int64_t minute, std::int64_t nightStart, std::int64_t nightEnd)
{
    if (nightEnd < nightStart) {
        return minute < nightEnd || minute >= nightStart;
    }
    return minute >= nightStart && minute < nightEnd;
}

} // namespace

ReferenceSplit ReferenceSplitMinutes(int start, int end, std::int64_t nightStart, std::int64_t nightEnd)
{
    // Start 1380 and end 60 give 1440 - 1380 + 60 = 120 minutes, 1380 to 1439 then 0 to 59.
    const int length = start <= end ? end - start : kMinutesPerDay - start + end;
    ReferenceSplit split;
    for (int step = 0; step < length; ++step) {
        const int minute = (start + step) % kMinutesPerDay;
        if (IsNightMinute(minute, nightStart, nightEnd)) {
            ++split.night;
        } else {
            ++split.day;
        }
    }
    return split;
}

long double ReferenceWeightFactor(std::int32_t weight)
{
    // volatile keeps every step a separately rounded extended operation.
    volatile long double share = static_cast<long double>(weight) / 10000.0L;
    volatile long double factor = share + 1.0L;
    return factor;
}

std::int64_t ReferenceWeightedMinutes(std::int32_t weight, std::int64_t night)
{
    volatile long double factor = ReferenceWeightFactor(weight);
    volatile long double product = factor * static_cast<long double>(night);
    // nearbyint follows the current rounding mode, to nearest even by default: weight 5000 and 3
    // night minutes give 1.5 * 3 = 4.5, which becomes 4.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(product)));
}

} // namespace tarvell::reference
