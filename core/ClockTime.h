#pragma once

#include <cstdint>
#include <string_view>

namespace tarvell {

// A clock time is the text HH:MM; the colon is never read. Only the hour piece
// (positions 1-2) and the minutes piece (positions 4-5) are looked at.
bool IsValidClockTime(std::string_view text);

// Hours * 60 + minutes, with no bounds (99:99 gives 6039). Throws ConversionError.
std::int32_t ClockTimeToMinutes(std::string_view text);

} // namespace tarvell
