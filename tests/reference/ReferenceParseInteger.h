#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvell::reference {

// The text-to-integer rule written a second time, as plainly as possible and
// without looking at the real one, so that the fuzzer can compare the two: no
// value means the text must be refused.
std::optional<std::int32_t> ReferenceParseInteger(std::string_view text);

// The message a refused text must carry, built independently of ConversionError.
std::string ReferenceConversionMessage(std::string_view text);

// Readable form of a text that may hold any bytes, for failure reports.
std::string Printable(std::string_view text);

} // namespace tarvell::reference
