#pragma once

#include <cstdint>
#include <string_view>

namespace tarvell {

// Converts a text to a signed 32-bit integer: leading blanks, one optional sign,
// decimal digits or a hexadecimal form ($, x, X, 0x, 0X). Throws ConversionError.
std::int32_t ParseInteger(std::string_view text);

} // namespace tarvell
