/*
 * Implements the reference integer rule as a straight left-to-right scan. It skips blanks, one
 * sign and a base prefix, reads the digits into a capped magnitude, and checks that magnitude
 * against the limit of the base, with hex keeping the 32-bit pattern. The other two functions
 * build the expected refusal text and a readable byte dump for failure reports.
 */
#include "tests/reference/ReferenceParseInteger.h"

#include <algorithm>
#include <cstdio>

namespace tarvell::reference {
namespace {

// Far above every limit of the rule, so that capping the magnitude there
// changes no verdict and the arithmetic cannot overflow.
constexpr std::uint64_t kMagnitudeCap = std::uint64_t{1} << 40;

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Only the first base entries are tried, so in base 10 letters give -1; hex accepts either case.
int DigitValue(char c, int base)
{
    const std::string_view digits = "0123456789abcdef";
    const std::string_view upperDigits = "0123456789ABCDEF";
    for (int value = 0; value < base; ++value) {
        const auto index = static_cast<std::size_t>(value);
        if (c == digits[index] || c == upperDigits[index]) {
            return value;
        }
    }
    return -1;
}

// The 32-bit two's complement pattern of a value, read back as signed.
std::int32_t Wrap32(std::int64_t value)
{
    // Keeps the low 32 bits and subtracts 2^32 when the top bit is set: 0xFFFFFFFF gives -1, and
    // 0x80000000 gives INT32_MIN.
    const auto pattern = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) & 0xFFFFFFFFu);
    return pattern >= 0x80000000u
               ? static_cast<std::int32_t>(static_cast<std::int64_t>(pattern) - (std::int64_t{1} << 32))
               : static_cast<std::int32_t>(pattern);
}

} // namespace

std::optional<std::int32_t> ReferenceParseInteger(std::string_view text)
{
    std::string_view rest = text;
    // Only spaces are skipped; a tab stays and later fails as a digit.
    while (StartsWith(rest, " ")) {
        rest.remove_prefix(1);
    }
    bool minus = false;
    if (StartsWith(rest, "-") || StartsWith(rest, "+")) {
        minus = rest.front() == '-';
        rest.remove_prefix(1);
    }
    int base = 10;
    // "0x" is tested before the one-character prefixes, and a lone "0" stays a decimal digit.
    if (StartsWith(rest, "0x") || StartsWith(rest, "0X")) {
        base = 16;
        rest.remove_prefix(2);
    } else if (StartsWith(rest, "$") || StartsWith(rest, "x") || StartsWith(rest, "X")) {
        base = 16;
        rest.remove_prefix(1);
    }
    // A sign or prefix with nothing after it is refused, as is empty or all-blank text.
    if (rest.empty()) {
        return std::nullopt;
    }

    // Refusing on a digit limit reached before the last digit is the same as
    // refusing on the exact value, so the whole magnitude is read first.
    std::uint64_t magnitude = 0;
    for (const char c : rest) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = std::min(magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit),
                             kMagnitudeCap);
    }

    if (base == 16) {
        if (magnitude > 0xFFFFFFFFu) {
            return std::nullopt;
        }
        // Hex negation acts on the pattern. "-$FFFFFFFF" reads -1 and negates to 1; "-$80000000"
        // negates INT32_MIN to 2^31, which wraps back to INT32_MIN.
        const std::int64_t signedValue = Wrap32(static_cast<std::int64_t>(magnitude));
        return Wrap32(minus ? -signedValue : signedValue);
    }
    const std::uint64_t limit = minus ? 2147483648u : 2147483647u;
    if (magnitude > limit) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(minus ? -value : value);
}

std::string ReferenceConversionMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

// Shows at most 200 bytes, writing the quote, the backslash and any byte outside 0x20 to 0x7E as
// \xHH. It then adds "..." when the text was cut, and the full byte count.
std::string Printable(std::string_view text)
{
    constexpr std::size_t kShown = 200;
    std::string out = "\"";
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    out += text.size() > kShown ? "\"..." : "\"";
    out += " (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace tarvell::reference
