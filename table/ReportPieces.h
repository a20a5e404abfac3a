#pragma once

#include "table/ReportWords.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tarvell {

enum class PieceKind {
    Word,        // a run of letters; `word` tells its kind
    Date,        // 01/12/2026, 01/12, 2026-12-01, 01-12-2026, 01.12.2026
    Clock,       // a time of day as written: 08:00, 8:00 PM, 08:00:00, 07h58, 7h05
    Signed,      // a clock-shaped time with a sign before it: -00:14, +01:00 (a duration)
    Dotted,      // 07.58: a time or a decimal number, never certain
    Placeholder, // --:--, the mark of an empty punch column
};

struct ReportPiece {
    PieceKind kind = PieceKind::Word;
    std::size_t begin = 0;
    std::size_t end = 0;
    // Minutes since midnight of a Clock, Signed or Dotted piece; -1 when its
    // shape is a time's but it is none (25:00, 08:60, 176:00).
    int minutes = -1;
    WordKind word = WordKind::Other;
};

// The pieces of one line or cell of a report that tell something about its
// punches, in order; everything else (numbers, blanks, punctuation,
// connectors such as "-" and "–") is passed over. `pieces` is cleared first.
void ScanReportPieces(std::string_view text, std::vector<ReportPiece>& pieces);

} // namespace tarvell
