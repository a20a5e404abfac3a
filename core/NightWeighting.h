#pragma once

#include <cstdint>

#include "core/ExtendedFloat.h"

namespace tarvell {

// The weight factor 1 + weight / 10000, each step rounded as the extended
// format rounds it.
extended::Value WeightFactor(std::int32_t weight);

// factor * minutes rounded to the extended format, then to the nearest
// integer, ties to even.
std::int64_t WeightedMinutes(const extended::Value& factor, std::int32_t minutes);

} // namespace tarvell
