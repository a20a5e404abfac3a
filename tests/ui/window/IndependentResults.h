#pragma once

// The results the window must show, computed a second way: minute by minute
// for the split, with the hardware's 80-bit long double for the weighting and
// the hundredths, and printf for the texts (tests/reference/).

#include "tests/reference/ReferenceDayNight.h"
#include "tests/reference/ReferenceDuration.h"

#include <cstdint>
#include <string>

namespace tarvell::ui::testing {

struct ExpectedSettings {
    int nightStart = 22 * 60;
    int nightEnd = 5 * 60;
    bool weightingOn = true;
    std::int32_t weight = 1428;
    bool centesimal = false;
};

struct ExpectedMinutes {
    std::int64_t day = 0;
    std::int64_t night = 0; // weighted when the weighting is on
};

// "HH:MM" with digits in all four places.
inline int MinutesOfDigits(const std::string& clock)
{
    return ((clock[0] - '0') * 10 + (clock[1] - '0')) * 60 + (clock[3] - '0') * 10 + (clock[4] - '0');
}

inline std::int64_t WeightedNight(std::int64_t night, std::int32_t weight)
{
    return reference::ReferenceWeightedMinutes(weight, night);
}

inline ExpectedMinutes
ExpectedSplit(const std::string& start, const std::string& end, const ExpectedSettings& s)
{
    const int from = MinutesOfDigits(start);
    const int to = MinutesOfDigits(end);
    const reference::ReferenceSplit split =
        reference::ReferenceSplitMinutes(from, to, s.nightStart, s.nightEnd);
    ExpectedMinutes result{split.day, split.night};
    if (s.weightingOn) {
        result.night = WeightedNight(result.night, s.weight);
    }
    return result;
}

inline std::string ExpectedDuration(std::int64_t minutes, bool centesimal)
{
    return reference::ReferenceDuration(minutes, centesimal);
}

} // namespace tarvell::ui::testing
