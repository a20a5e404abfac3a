#pragma once

// Fuzz inputs made of text fields, one a line, so that the seeds stay
// readable and the fuzzer's mutations stay meaningful.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvell::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Splits at the first count - 1 line breaks; the last field keeps the rest,
// line breaks included. Missing fields are empty.
inline std::vector<std::string_view> SplitFields(std::string_view text, std::size_t count)
{
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const std::size_t lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos) {
            break;
        }
        fields.push_back(text.substr(0, lineEnd));
        text.remove_prefix(lineEnd + 1);
    }
    fields.push_back(text);
    fields.resize(count);
    return fields;
}

// All lines of the text.
inline std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t lineEnd = text.find('\n');
        lines.push_back(text.substr(0, lineEnd));
        if (lineEnd == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(lineEnd + 1);
    }
}

} // namespace tarvell::fuzz
