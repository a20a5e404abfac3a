// ParseInteger against the plain second implementation: the same value for
// every text it accepts, ConversionError with the whole text for every other.

#include "core/ConversionError.h"
#include "core/ParseInteger.h"
#include "fuzz/FuzzCheck.h"
#include "tests/reference/ReferenceParseInteger.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

using tarvell::reference::Printable;
using tarvell::reference::ReferenceConversionMessage;
using tarvell::reference::ReferenceParseInteger;

namespace {

// Known answers of the rule, so that a fault in the second implementation
// cannot hide behind the same fault in the first.
void CheckReferenceOnKnownTexts()
{
    // The table pins the rule itself: leading spaces are skipped but a trailing space, a tab or a
    // zero byte refuses; a sign may precede a hex prefix ($, x, X, 0x or 0X); hex texts are read
    // as 32 bits, so "$FFFFFFFF" gives -1 and "$100000000" is refused; decimal texts take exactly
    // the int32 range, with any number of leading zeros.
    const std::pair<std::string_view, std::optional<std::int32_t>> known[] = {
        {"1428", 1428},
        {"  1428", 1428},
        {"1428 ", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"05", 5},
        {"-5", -5},
        {"+5", 5},
        {"-0", 0},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"$594", 1428},
        {"x594", 1428},
        {"X594", 1428},
        {"0x594", 1428},
        {"0X594", 1428},
        {"$FFFFFFFF", -1},
        {"-$1", -1},
        {"$100000000", std::nullopt},
        {"-$80000000", -2147483647 - 1},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"0", 0},
        {"000000000000002147483647", 2147483647},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", std::nullopt},
        {"14,28", std::nullopt},
        {"14.28", std::nullopt},
        {"\t5", std::nullopt},
        {std::string_view("5\0", 2), std::nullopt},
    };
    // A wrong answer aborts with the text shown through Printable, so a faulty reference stops the
    // run before any fuzz input is judged against it.
    for (const auto& [text, expected] : known) {
        TARVELL_FUZZ_CHECK(ReferenceParseInteger(text) == expected, "reference wrong on " + Printable(text));
    }
}

} // namespace

// libFuzzer calls this once before the first input, so the known answers are checked once per run
// rather than on every input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CheckReferenceOnKnownTexts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The reference answer is taken before the call under test, so either outcome of ParseInteger,
    // a value or a throw, can be compared with it.
    const std::optional<std::int32_t> expected = ReferenceParseInteger(text);
    try {
        const std::int32_t value = tarvell::ParseInteger(text);
        TARVELL_FUZZ_CHECK(expected.has_value(),
                           "accepted " + Printable(text) + " as " + std::to_string(value));
        // A failed check at 336 has already aborted, so *expected is read only when the reference
        // holds a value.
        TARVELL_FUZZ_CHECK(value == *expected,
                           Printable(text) + " gave " + std::to_string(value) + ", not " +
                               std::to_string(*expected));
    } catch (const tarvell::ConversionError& error) {
        TARVELL_FUZZ_CHECK(!expected.has_value(), "refused " + Printable(text));
        // The expected message is built from the whole input text, not from a piece of it.
        const std::string message = ReferenceConversionMessage(text);
        TARVELL_FUZZ_CHECK(error.Message() == message, "message " + Printable(error.Message()));
        // what() is the same message, cut at the first zero byte.
        TARVELL_FUZZ_CHECK(std::string(error.what()) == message.substr(0, message.find('\0')),
                           "what() " + Printable(error.what()));
    }
    // Every input returns 0; a broken invariant ends the run through abort instead.
    return 0;
}
