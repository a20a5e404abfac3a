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

    // The whole message. what() is the same text, but as a C string it ends at
    // the first zero byte a given text may hold.
    const std::string& Message() const noexcept { return message_; }

private:
    struct FullMessage {
        std::string text;
    };
    explicit ConversionError(FullMessage message);

    std::string message_;
};

} // namespace tarvell
