#pragma once

#include <string>

namespace tarvell {

// The start and end texts of one interval row, each a clock time HH:MM.
struct Interval {
    std::string start;
    std::string end;
    friend bool operator==(const Interval&, const Interval&) = default;
};

} // namespace tarvell
