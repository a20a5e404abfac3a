#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvell::reference {

// The intervals of pasted text and the numbers of the lines left out, read
// the plain way: the text cut into lines, each line into words of digits and
// colons, each word checked against the written forms of a time.
struct ReferenceReading {
    bool tooLarge = false;
    std::vector<std::pair<std::string, std::string>> intervals;
    std::vector<std::size_t> leftOutLines; // every one, not only the first few
};

ReferenceReading ReferenceReadClipboard(std::string_view text);

} // namespace tarvell::reference
