/*
 * Builds a message quoting the failed text once, then hands it to both the runtime_error base,
 * which gives what(), and message_.
 */
#include "core/ConversionError.h"

#include <utility>

namespace tarvell {
namespace {

std::string MessageFor(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    return message;
}

} // namespace

// The base is built before message_, so it copies the text before the move empties it.
ConversionError::ConversionError(std::string_view text) : ConversionError(FullMessage{MessageFor(text)}) {}

ConversionError::ConversionError(FullMessage message)
    : std::runtime_error(message.text), message_(std::move(message.text))
{
}

} // namespace tarvell
