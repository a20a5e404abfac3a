#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvell::reference {

// The intervals of pasted text and the numbers of the lines left out, read
// the plain way: the text cut into lines, each line into words of digits and
// colons (or digits, an h and digits), each word checked against the written
// forms of a time, and the times of a line paired in order. It knows no
// labels, headers, signs, dates or day marks, so it stands for the reader
// only on text without them.
struct ReferenceReading {
    bool tooLarge = false;
    std::vector<std::pair<std::string, std::string>> intervals;
    std::vector<std::size_t> leftOutLines; // every one, not only the first few
};

ReferenceReading ReferenceReadClipboard(std::string_view text);

} // namespace tarvell::reference

namespace tarvell::reference {

// What the reader makes of report text written with a few words only
// ("Normais", "Saldo", "Entrada", "Saída", "FOLGA", "Seg"), digits, colons,
// blanks, tabs, line ends, h, the minus sign, the slash and the point: each
// line's intervals and its verdict, read the plain way. A line is cut into
// tokens first, then the tokens decide.
enum class ReferenceVerdict { Certain, Uncertain, LeftOut, NoPunches };

struct ReferenceReportReading {
    std::vector<std::pair<std::string, std::string>> intervals;
    std::vector<std::pair<std::size_t, ReferenceVerdict>> lines; // every recorded line, in order
};

ReferenceReportReading ReferenceReadReport(std::string_view text);

} // namespace tarvell::reference
