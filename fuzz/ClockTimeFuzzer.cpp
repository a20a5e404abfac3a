// IsValidClockTime and ClockTimeToMinutes on any text: neither crashes, the
// conversion equals hours * 60 + minutes of its two pieces read on their own,
// and a refused piece is named in the message, the hour piece first.

#include "core/ClockTime.h"
#include "core/ConversionError.h"
#include "fuzz/FuzzCheck.h"
#include "tests/reference/ReferenceClockTime.h"
#include "tests/reference/ReferenceParseInteger.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using tarvell::reference::Printable;
using tarvell::reference::ReferenceClockMinutes;
using tarvell::reference::ReferenceClockTimeToMinutes;
using tarvell::reference::ReferenceConversionMessage;

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The five-character texts of the entry fields, digits in all four places:
// there the byte-order test must mean 00-23 hours and 00-59 minutes.
void CheckDigitTime(std::string_view text, bool valid)
{
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[3]) ||
        !IsDigit(text[4])) {
        return;
    }
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    TARVELL_FUZZ_CHECK(valid == (hours <= 23 && minutes <= 59), "validity of " + Printable(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool valid = tarvell::IsValidClockTime(text);
    CheckDigitTime(text, valid);

    const ReferenceClockMinutes expected = ReferenceClockTimeToMinutes(text);
    try {
        const std::int32_t value = tarvell::ClockTimeToMinutes(text);
        TARVELL_FUZZ_CHECK(expected.minutes.has_value(), "converted " + Printable(text));
        TARVELL_FUZZ_CHECK(value == *expected.minutes, Printable(text) + " gave " + std::to_string(value));
        if (valid && text.size() == 5) {
            TARVELL_FUZZ_CHECK(value >= 0 && value <= 1439, "valid " + Printable(text) + " outside the day");
        }
    } catch (const tarvell::ConversionError& error) {
        TARVELL_FUZZ_CHECK(!expected.minutes.has_value(), "refused " + Printable(text));
        TARVELL_FUZZ_CHECK(error.Message() == ReferenceConversionMessage(expected.refusedPiece),
                           Printable(text) + ": message " + Printable(error.Message()));
    }
    return 0;
}
