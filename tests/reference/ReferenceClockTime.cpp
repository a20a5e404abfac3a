/*
 * Converts clock-time text to minutes by cutting fixed positions and reading each piece with
 * ReferenceParseInteger, hour first. "08:30" gives 8 * 60 + 30 = 510, and "ab:30" is refused
 * naming "ab".
 */
#include "tests/reference/ReferenceClockTime.h"

#include "tests/reference/ReferenceParseInteger.h"

namespace tarvell::reference {

std::string_view ReferenceHourPiece(std::string_view text)
{
    return text.size() >= 2 ? text.substr(0, 2) : text;
}

std::string_view ReferenceMinutesPiece(std::string_view text)
{
    if (text.size() <= 3) {
        return {};
    }
    // Texts of up to 3 characters have no minutes piece, and the empty piece is refused; 4
    // characters give one digit, so "12:5" reads 5.
    return text.size() == 4 ? text.substr(3, 1) : text.substr(3, 2);
}

ReferenceClockMinutes ReferenceClockTimeToMinutes(std::string_view text)
{
    const std::string_view hourPiece = ReferenceHourPiece(text);
    const std::optional<std::int32_t> hours = ReferenceParseInteger(hourPiece);
    if (!hours) {
        return {std::nullopt, hourPiece};
    }
    const std::string_view minutesPiece = ReferenceMinutesPiece(text);
    const std::optional<std::int32_t> minutes = ReferenceParseInteger(minutesPiece);
    if (!minutes) {
        return {std::nullopt, minutesPiece};
    }
    return {std::int64_t{*hours} * 60 + *minutes, {}};
}

} // namespace tarvell::reference
