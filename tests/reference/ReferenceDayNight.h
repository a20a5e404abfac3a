#pragma once

#include <cstdint>

namespace tarvell::reference {

struct ReferenceSplit {
    std::int64_t day = 0;
    std::int64_t night = 0; // not weighted
};

// Counts minute by minute which minutes of the interval start..end (0-1439,
// an end before the start running past midnight, equal ends lasting 0) lie in
// the night nightStart..nightEnd. A night that runs past midnight covers
// [0, end) and [start, 1440); any other covers [start, end) of the same day.
ReferenceSplit ReferenceSplitMinutes(int start, int end, std::int64_t nightStart, std::int64_t nightEnd);

// weight / 10000 + 1 in the hardware's 80-bit extended type.
long double ReferenceWeightFactor(std::int32_t weight);

// The weighted night minutes computed by the hardware's 80-bit extended type:
// (weight / 10000 + 1) * night, then to the nearest integer, ties to even.
std::int64_t ReferenceWeightedMinutes(std::int32_t weight, std::int64_t night);

} // namespace tarvell::reference
