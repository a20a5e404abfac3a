#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvell::reference {

// Characters 1-2 and 4-5 of a clock-time text, or as many as it has.
std::string_view ReferenceHourPiece(std::string_view text);
std::string_view ReferenceMinutesPiece(std::string_view text);

// hours * 60 + minutes of the two pieces read by the second integer rule, or
// the piece that must be named in the refusal (the hour piece first).
struct ReferenceClockMinutes {
    std::optional<std::int64_t> minutes;
    std::string_view refusedPiece;
};
ReferenceClockMinutes ReferenceClockTimeToMinutes(std::string_view text);

} // namespace tarvell::reference
