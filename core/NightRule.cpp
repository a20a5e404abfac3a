#include "core/NightRule.h"

#include "core/ClockTime.h"
#include "core/ParseInteger.h"

#include <algorithm>

namespace tarvell {
namespace {

constexpr std::int32_t kDayEnd = 1440;

// Minutes of [a, b] that lie in [p, q].
constexpr std::int32_t Overlap(std::int32_t a, std::int32_t b, std::int32_t p, std::int32_t q)
{
    return std::max(0, std::min(b, q) - std::max(a, p));
}

// Night minutes of the piece [a, b], 0 <= a <= b <= 1440.
std::int32_t NightMinutesOf(std::int32_t a, std::int32_t b, const NightRule& rule)
{
    if (rule.end < rule.start) {
        // The night runs past midnight: [0, NE) in the morning, [NS, 1440) in the evening.
        return Overlap(a, b, 0, rule.end) + Overlap(a, b, rule.start, kDayEnd);
    }
    // A night that starts no later than it ends is [NS, NE) of the same day,
    // empty when both are equal; nothing is counted twice.
    return Overlap(a, b, rule.start, rule.end);
}

} // namespace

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

NightRule ConvertNightPeriod(const NightPeriod& night)
{
    NightRule rule;
    rule.start = ClockTimeToMinutes(night.nightStart);
    rule.end = ClockTimeToMinutes(night.nightEnd);
    rule.weightingOn = night.weightingOn;
    if (night.weightingOn) {
        rule.factor = WeightFactor(ParseInteger(night.weight));
    }
    return rule;
}

DayNightSplit SplitMinutes(std::int32_t start, std::int32_t end, const NightRule& rule)
{
    const std::int32_t s = std::clamp(start, 0, kDayEnd);
    const std::int32_t e = std::clamp(end, 0, kDayEnd);
    std::int32_t length = 0;
    std::int32_t night = 0;
    if (s <= e) {
        length = e - s; // equal ends last 0 minutes, never a whole day
        night = NightMinutesOf(s, e, rule);
    } else {
        length = kDayEnd - s + e;
        night = NightMinutesOf(0, e, rule) + NightMinutesOf(s, kDayEnd, rule);
    }
    DayNightSplit split;
    split.dayMinutes = length - night;
    // At most 1440 night minutes times a factor below 2^18 fits 32 bits.
    split.nightMinutes =
        rule.weightingOn ? static_cast<std::int32_t>(WeightedMinutes(rule.factor, night)) : night;
    return split;
}

} // namespace tarvell
