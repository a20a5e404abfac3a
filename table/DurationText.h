#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvell {

enum class DisplayMode { Minutes, Centesimal };

// "%.2d:%.2d" hours and minutes, or "%.2d.%.2d" hours and hundredths.
std::string FormatDuration(std::int64_t minutes, DisplayMode mode);

// The same text written into `buffer` (two signed 64-bit numbers and a
// separator fit), for a caller that copies it on at once.
using DurationBuffer = std::array<char, 48>;
std::string_view FormatDurationInto(std::int64_t minutes, DisplayMode mode, DurationBuffer& buffer);

} // namespace tarvell
