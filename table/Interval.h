#pragma once

#include "core/WrittenClockTime.h"

#include <cstdint>
#include <string>

namespace tarvell {

// The start and end texts of one interval row, each a clock time HH:MM.
struct Interval {
    std::string start;
    std::string end;
    friend bool operator==(const Interval&, const Interval&) = default;
};

// An interval as minutes since midnight, each 0..1439: how a paste carries its
// intervals, in a sixteenth of the room of two texts.
struct ClockPair {
    std::uint16_t start = 0;
    std::uint16_t end = 0;
    friend bool operator==(const ClockPair&, const ClockPair&) = default;
};

inline Interval TextsOf(ClockPair pair)
{
    return {ClockTimeText(pair.start), ClockTimeText(pair.end)};
}

} // namespace tarvell
