#include "core/ParseInteger.h"

#include "core/ConversionError.h"

#include <cstddef>

namespace tarvell {
namespace {

// Byte tests by code, never through <cctype>: the locale must not matter, and a
// byte of 0x80 or above is never a digit or a blank.
constexpr bool IsBlank(char c)
{
    return c == ' ';
}

constexpr int DecimalDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

constexpr int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

constexpr bool IsHexMark(char c)
{
    return c == '$' || c == 'x' || c == 'X';
}

// Reads the digits from `pos` to the end of the text. Returns false when a
// byte is not a digit, when there is no digit, or when a further digit would
// come after a value above `limitBeforeDigit`. Unsigned throughout: the value
// never exceeds 32 bits, and nothing can overflow.
template <std::uint32_t Base, typename DigitOf>
bool ReadDigits(std::string_view text,
                std::size_t pos,
                std::uint32_t limitBeforeDigit,
                DigitOf digitOf,
                std::uint32_t& value)
{
    if (pos >= text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = pos; i < text.size(); ++i) {
        const int digit = digitOf(text[i]);
        if (digit < 0 || (i > pos && value > limitBeforeDigit)) {
            return false;
        }
        value = value * Base + static_cast<std::uint32_t>(digit);
    }
    return true;
}

std::int32_t FromBitPattern(std::uint32_t pattern)
{
    // Two's complement reading of the pattern, well defined since C++20.
    return static_cast<std::int32_t>(pattern);
}

} // namespace

std::int32_t ParseInteger(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    std::size_t hexStart = 0;
    if (pos < text.size() && IsHexMark(text[pos])) {
        hexStart = pos + 1;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        hexStart = pos + 2;
    }

    std::uint32_t value = 0;
    if (hexStart != 0) {
        if (!ReadDigits<16>(text, hexStart, 0x0FFFFFFFu, HexDigit, value)) {
            throw ConversionError(text);
        }
        return FromBitPattern(negative ? 0u - value : value);
    }

    constexpr std::uint32_t kLargestPositive = 2147483647u;
    if (!ReadDigits<10>(text, pos, 214748364u, DecimalDigit, value) ||
        value > (negative ? kLargestPositive + 1u : kLargestPositive)) {
        throw ConversionError(text);
    }
    return FromBitPattern(negative ? 0u - value : value);
}

} // namespace tarvell
