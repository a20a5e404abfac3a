#pragma once

#include "table/Interval.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvell {

enum class LineVerdict : std::uint8_t {
    Certain,   // its intervals are what a clerk reads in it
    Uncertain, // its intervals rest on a guess: the user sees them before they go in
    LeftOut,   // gives none, and the user is told why
    NoPunches, // gives none and is no fault: a day off, empty punch columns, a totals line
};

// One pasted line that holds a time, a date with a day mark, or a placeholder.
struct PastedLine {
    std::uint32_t number = 0; // counted from 1
    std::uint32_t begin = 0;  // where the line stands in the pasted text
    std::uint32_t length = 0;
    std::uint32_t dateBegin = 0; // the line's first date as written; length 0 when none
    std::uint32_t dateLength = 0;
    std::uint32_t firstInterval = 0; // its intervals in ClipboardReading::intervals
    std::uint32_t intervalCount = 0;
    std::uint32_t note = kNoNote; // why it is not certain, in ClipboardReading::notes
    LineVerdict verdict = LineVerdict::Certain;

    static constexpr std::uint32_t kNoNote = 0xFFFFFFFF;
};

struct ClipboardReading {
    // Refused whole: longer than kMaxClipboardBytes.
    bool tooLarge = false;
    // In the order they were written, line by line.
    std::vector<ClockPair> intervals;
    // Every line that holds something time-shaped or a day mark, in order;
    // lines of other text and the header lines are not among them.
    std::vector<PastedLine> lines;
    // The notes of the lines (Brazilian Portuguese, UTF-8): what was not
    // taken as a punch, or why a line gives no interval.
    std::vector<std::string> notes;
    std::size_t uncertainCount = 0;
    std::size_t leftOutCount = 0;

    // Every line's intervals are certain and no line is left out: the paste
    // can go in without asking.
    bool Certain() const { return uncertainCount == 0 && leftOutCount == 0; }
};

inline constexpr std::size_t kMaxClipboardBytes = std::size_t{16} * 1024 * 1024;
inline constexpr std::size_t kMaxListedCharacters = 120;

// The punches of pasted text (UTF-8, or anything): a time-clock report, a
// timesheet, a spreadsheet's block or the program's own copy. Lines end with
// LF, CRLF or CR.
//
// In a tab-separated block under a header line that names entry and exit
// columns ("Entrada"/"Saída", "E1 S1", "Início"/"Fim", "In"/"Out"), each
// entry column pairs with the exit column after it and no other column is
// read; a pair with one side empty is a missing punch. Elsewhere a line's
// punches are its clock times in order, the first with the second, the third
// with the fourth; dates, weekdays and other words are passed over, and so
// are times after a duration label ("Normais", "Extras", "Saldo") up to the
// next entry or exit label, and signed times (-00:14). A line whose punches
// needed such a label, a sign or a dotted time (07.58) is uncertain. A line
// with an odd number of punches, a time that is none (25:00), a punch beside
// a placeholder (--:--) or only durations is left out. A day mark (FOLGA,
// Feriado) without punches gives nothing, and is no fault.
ClipboardReading ReadClipboardIntervals(std::string_view text);

// What a list can show of a line: valid UTF-8, control characters as blanks,
// at most kMaxListedCharacters characters and an ellipsis.
std::string ListedText(std::string_view line);

} // namespace tarvell
