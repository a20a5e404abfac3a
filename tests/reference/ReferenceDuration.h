#pragma once

#include <cstdint>
#include <string>

namespace tarvell::reference {

// The duration text written independently: "%.2d:%.2d" hours and minutes, or
// "%.2d.%.2d" hours and the remaining minutes divided by 0.6 in 80-bit
// extended arithmetic, rounded to nearest.
std::string ReferenceDuration(std::int64_t minutes, bool centesimal);

} // namespace tarvell::reference
