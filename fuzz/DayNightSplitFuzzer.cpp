// SplitDayNight with arbitrary texts: either a split or ConversionError naming
// the first text that must fail (start, end, night start, night end, then the
// weight while the weighting is on). For interval ends inside the day the
// split must match a minute-by-minute count, and the weighting the hardware's
// extended arithmetic.
//
// Input: start, end, night start, night end, weighting ("1" is on) and the
// weight text, one a line; the weight takes the rest of the input.

#include "core/ConversionError.h"
#include "core/DayNightSplit.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/InputFields.h"
#include "tests/reference/ReferenceClockTime.h"
#include "tests/reference/ReferenceDayNight.h"
#include "tests/reference/ReferenceParseInteger.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace tarvell::fuzz;
using namespace tarvell::reference;

namespace {

struct Case {
    std::string_view start;
    std::string_view end;
    tarvell::NightPeriod night;

    std::string Describe() const
    {
        return "start " + Printable(start) + ", end " + Printable(end) + ", night " +
               Printable(night.nightStart) + " to " + Printable(night.nightEnd) + ", weighting " +
               (night.weightingOn ? "on" : "off") + ", weight " + Printable(night.weight);
    }
};

// What the split must give: converted values, or the text a refusal names.
struct Expected {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t nightStart = 0;
    std::int64_t nightEnd = 0;
    std::optional<std::int32_t> weight;
    std::optional<std::string> refused;
};

Expected Expect(const Case& c)
{
    Expected e;
    std::int64_t* const targets[] = {&e.start, &e.end, &e.nightStart, &e.nightEnd};
    const std::string_view texts[] = {c.start, c.end, c.night.nightStart, c.night.nightEnd};
    for (std::size_t i = 0; i < 4; ++i) {
        const ReferenceClockMinutes converted = ReferenceClockTimeToMinutes(texts[i]);
        if (!converted.minutes) {
            e.refused = std::string(converted.refusedPiece);
            return e;
        }
        *targets[i] = *converted.minutes;
    }
    if (c.night.weightingOn) {
        e.weight = ReferenceParseInteger(c.night.weight);
        if (!e.weight) {
            e.refused = c.night.weight;
        }
    }
    return e;
}

bool WithinDay(std::int64_t minutes)
{
    return minutes >= 0 && minutes <= 1439;
}

void CheckSplit(const Case& c, const Expected& e, const tarvell::DayNightSplit& split)
{
    TARVELL_FUZZ_CHECK(!e.refused, "no failure for " + c.Describe());
    if (!WithinDay(e.start) || !WithinDay(e.end)) {
        return; // the table only ever holds valid clock times
    }
    const ReferenceSplit ref =
        ReferenceSplitMinutes(static_cast<int>(e.start), static_cast<int>(e.end), e.nightStart, e.nightEnd);
    const std::string got =
        " gave " + std::to_string(split.dayMinutes) + " and " + std::to_string(split.nightMinutes);
    TARVELL_FUZZ_CHECK(split.dayMinutes == ref.day, c.Describe() + got);
    const std::int64_t night =
        c.night.weightingOn ? ReferenceWeightedMinutes(*e.weight, ref.night) : ref.night;
    TARVELL_FUZZ_CHECK(split.nightMinutes == night,
                       c.Describe() + got + ", night should be " + std::to_string(night));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto fields = SplitFields(AsText(data, size), 6);
    Case c;
    c.start = fields[0];
    c.end = fields[1];
    c.night.nightStart = fields[2];
    c.night.nightEnd = fields[3];
    c.night.weightingOn = fields[4] == "1";
    c.night.weight = fields[5];

    const Expected expected = Expect(c);
    try {
        CheckSplit(c, expected, tarvell::SplitDayNight(c.start, c.end, c.night));
    } catch (const tarvell::ConversionError& error) {
        TARVELL_FUZZ_CHECK(expected.refused.has_value(), "failed for " + c.Describe());
        TARVELL_FUZZ_CHECK(error.Message() == ReferenceConversionMessage(*expected.refused),
                           c.Describe() + ": message " + Printable(error.Message()));
    }
    return 0;
}
