#include "core/DayNightSplit.h"

#include "core/ClockTime.h"
#include "core/NightRule.h"

namespace tarvell {

DayNightSplit SplitDayNight(std::string_view start, std::string_view end, const NightPeriod& night)
{
    // The order of the conversions decides which error a user sees.
    const std::int32_t s = ClockTimeToMinutes(start);
    const std::int32_t e = ClockTimeToMinutes(end);
    return SplitMinutes(s, e, ConvertNightPeriod(night));
}

} // namespace tarvell
