/*
 * Computes the night weight factor and weighted minutes with the integer model of extended
 * arithmetic, so each rounding step matches that format on every target.
 */
#include "core/NightWeighting.h"

namespace tarvell {

extended::Value WeightFactor(std::int32_t weight)
{
    const extended::Value share =
        extended::Divide(extended::FromInteger(weight), extended::FromInteger(10000));
    return extended::Add(share, extended::FromInteger(1));
}

std::int64_t WeightedMinutes(const extended::Value& factor, std::int32_t minutes)
{
    return extended::RoundToInteger(extended::Multiply(factor, extended::FromInteger(minutes)));
}

} // namespace tarvell
