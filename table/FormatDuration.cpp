#include "table/DurationText.h"

#include "core/ExtendedFloat.h"

#include <array>
#include <charconv>

namespace tarvell {
namespace {

// rest / 0.6 in extended arithmetic, 0.6 being the extended value nearest to
// it, rounded to the nearest integer: one entry for every rest -59..59.
constexpr std::array<std::int8_t, 119> BuildHundredths()
{
    const extended::Value sixTenths = extended::Divide(extended::FromInteger(6), extended::FromInteger(10));
    std::array<std::int8_t, 119> table{};
    for (int rest = -59; rest <= 59; ++rest) {
        const extended::Value hundredths = extended::Divide(extended::FromInteger(rest), sixTenths);
        const int index = rest + 59;
        table[static_cast<std::size_t>(index)] =
            static_cast<std::int8_t>(extended::RoundToInteger(hundredths));
    }
    return table;
}

constexpr std::array<std::int8_t, 119> kHundredths = BuildHundredths();
static_assert(kHundredths[59 + 59] == 98 && kHundredths[59 - 59] == -98 && kHundredths[59 + 5] == 8);

// "%.2d" without printf: a minus sign for negatives, then at least two digits
// of the magnitude. Unsigned magnitude, so INT64_MIN needs no special case.
char* AppendTwoDigits(char* out, char* end, std::int64_t value)
{
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    if (magnitude < 10) {
        *out++ = '0';
    }
    return std::to_chars(out, end, magnitude).ptr;
}

} // namespace

std::string FormatDuration(std::int64_t minutes, DisplayMode mode)
{
    DurationBuffer buffer{};
    return std::string(FormatDurationInto(minutes, mode, buffer));
}

std::string_view FormatDurationInto(std::int64_t minutes, DisplayMode mode, DurationBuffer& buffer)
{
    const std::int64_t hours = minutes / 60; // truncates toward zero
    const auto rest = static_cast<int>(minutes - hours * 60);
    const bool centesimal = mode == DisplayMode::Centesimal;

    // Two signed 64-bit numbers and a separator: at most 41 characters.
    char* const end = buffer.data() + buffer.size();
    char* out = AppendTwoDigits(buffer.data(), end, hours);
    *out++ = centesimal ? '.' : ':';
    const int hundredthsIndex = rest + 59;
    out =
        AppendTwoDigits(out, end, centesimal ? kHundredths[static_cast<std::size_t>(hundredthsIndex)] : rest);
    return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
}

} // namespace tarvell
