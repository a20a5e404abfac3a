#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvell {

// A time of day as timesheets, punch clocks and spreadsheets write it: H:MM or
// HH:MM, optionally with :00 seconds, optionally followed by AM or PM (12-hour
// clock, 12:00 AM being midnight). Only ASCII digits count, so look-alikes such
// as full-width digits are never read as a time.
struct WrittenClockTime {
    std::size_t begin = 0; // the piece of text it takes, AM/PM included
    std::size_t end = 0;
    // Minutes since midnight; empty when the piece has the shape of a time but
    // is none (25:00, 08:00:30, 13:00 PM, 123:45).
    std::optional<int> minutes;
};

// The next piece of `text` from `from` on that is written like a time: a run of
// digits and colons that holds a colon (colons at its ends aside). Runs
// without a colon (dates such as 01/12/2026, numbers) are passed over.
std::optional<WrittenClockTime> FindWrittenClockTime(std::string_view text, std::size_t from);

// The minutes of `text` when, blanks around it aside, it is one valid time.
std::optional<int> ReadWrittenClockTime(std::string_view text);

// "HH:MM" for 0..1439 minutes, as the entry fields and the table hold it.
std::string ClockTimeText(int minutes);

} // namespace tarvell
