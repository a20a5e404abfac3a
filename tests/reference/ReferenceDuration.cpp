/*
 * Writes a minute count as hours and minutes, or as hours and hundredths: 90 gives "01:30" or
 * "01.50", since 30 / 0.6 = 50.
 */
#include "tests/reference/ReferenceDuration.h"

#include <cmath>
#include <cstdio>

namespace tarvell::reference {

std::string ReferenceDuration(std::int64_t minutes, bool centesimal)
{
    const long long hours = minutes / 60; // truncates toward zero
    long long second = minutes % 60;      // sign of the dividend
    if (centesimal) {
        volatile long double hundredths = static_cast<long double>(second) / 0.6L;
        second = static_cast<long long>(std::nearbyint(static_cast<long double>(hundredths)));
    }
    char text[64];
    // %.2lld pads to two digits but sets no upper limit: 6000 gives "100:00".
    std::snprintf(text, sizeof text, "%.2lld%c%.2lld", hours, centesimal ? '.' : ':', second);
    return text;
}

} // namespace tarvell::reference
