#pragma once

#include "table/Interval.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvell {

// A line of pasted text whose times do not pair into valid intervals.
struct LeftOutLine {
    std::size_t number = 0; // counted from 1
    std::string text;       // shortened, control characters as blanks, valid UTF-8
    friend bool operator==(const LeftOutLine&, const LeftOutLine&) = default;
};

struct ClipboardReading {
    // Refused whole: longer than kMaxClipboardBytes.
    bool tooLarge = false;
    // In the order they were written, line by line.
    std::vector<ClockPair> intervals;
    // The first kMaxListedLines lines left out, and how many there were in all.
    std::vector<LeftOutLine> leftOut;
    std::size_t leftOutCount = 0;
};

inline constexpr std::size_t kMaxClipboardBytes = std::size_t{16} * 1024 * 1024;
inline constexpr std::size_t kMaxListedLines = 5;
inline constexpr std::size_t kMaxListedCharacters = 60;

// The intervals that pasted text (UTF-8, or anything) holds. Lines end with LF,
// CRLF or CR. In each line the times are paired in order, the way a punch card
// holds entry and exit times; text that is not a time is passed over and a
// line without any time is skipped. A line adds nothing when its times do not
// all pair into valid intervals (an odd count, a time that is none), and is
// listed. Text that starts with the header line of the program's own copy
// gives only its start and end columns, and its totals line is skipped.
ClipboardReading ReadClipboardIntervals(std::string_view text);

} // namespace tarvell
