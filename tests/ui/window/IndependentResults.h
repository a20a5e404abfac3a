#pragma once

// The results the window must show, computed a second way: minute by minute
// for the split, with the hardware's 80-bit long double for the weighting and
// the hundredths, and printf for the texts.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace tarvell::ui::testing {

static_assert(std::numeric_limits<long double>::digits == 64, "needs the x87 80-bit long double");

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
    volatile long double share = static_cast<long double>(weight) / 10000.0L;
    volatile long double factor = share + 1.0L;
    volatile long double product = factor * static_cast<long double>(night);
    return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(product)));
}

inline ExpectedMinutes
ExpectedSplit(const std::string& start, const std::string& end, const ExpectedSettings& s)
{
    const int from = MinutesOfDigits(start);
    const int to = MinutesOfDigits(end);
    const int length = from <= to ? to - from : 1440 - from + to;
    ExpectedMinutes result;
    for (int step = 0; step < length; ++step) {
        const int minute = (from + step) % 1440;
        const bool night = s.nightEnd < s.nightStart ? (minute < s.nightEnd || minute >= s.nightStart)
                                                     : (minute >= s.nightStart && minute < s.nightEnd);
        ++(night ? result.night : result.day);
    }
    if (s.weightingOn) {
        result.night = WeightedNight(result.night, s.weight);
    }
    return result;
}

inline std::string ExpectedDuration(std::int64_t minutes, bool centesimal)
{
    const long long hours = minutes / 60;
    long long second = minutes % 60;
    if (centesimal) {
        volatile long double hundredths = static_cast<long double>(second) / 0.6L;
        second = static_cast<long long>(std::nearbyint(static_cast<long double>(hundredths)));
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2lld%c%.2lld", hours, centesimal ? '.' : ':', second);
    return text;
}

} // namespace tarvell::ui::testing
