#include "core/ClockTime.h"

#include "core/ParseInteger.h"

namespace tarvell {
namespace {

// A piece takes only the characters that exist at its positions, so short
// texts have short or empty pieces.
std::string_view HourPiece(std::string_view text)
{
    return text.substr(0, 2);
}

std::string_view MinutesPiece(std::string_view text)
{
    return text.size() > 3 ? text.substr(3, 2) : std::string_view{};
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr std::int32_t DigitValue(char c)
{
    return c - '0';
}

} // namespace

bool IsValidClockTime(std::string_view text)
{
    // Byte-wise text order (std::string_view compares as unsigned char), not
    // numbers: this is what lets "12:3" pass and "12:0" fail.
    const std::string_view hours = HourPiece(text);
    const std::string_view minutes = MinutesPiece(text);
    return hours >= "00" && hours <= "23" && minutes >= "00" && minutes <= "59";
}

std::int32_t ClockTimeToMinutes(std::string_view text)
{
    // The table's own texts: four digits where the pieces are. ParseInteger
    // would read them to the same numbers; this spares a pass its two calls.
    if (text.size() >= 5 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[3]) && IsDigit(text[4])) {
        return (DigitValue(text[0]) * 10 + DigitValue(text[1])) * 60 + DigitValue(text[3]) * 10 +
               DigitValue(text[4]);
    }
    // Hours first, so that a faulty hour piece is the one reported.
    const std::int32_t hours = ParseInteger(HourPiece(text));
    const std::int32_t minutes = ParseInteger(MinutesPiece(text));
    // Pieces of at most two characters give -9..99, far from any overflow.
    return hours * 60 + minutes;
}

} // namespace tarvell
