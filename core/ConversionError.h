#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvell {

// The one failure of a text-to-number conversion. The message quotes the whole
// text as it was given, whatever bytes it holds.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
};

} // namespace tarvell
