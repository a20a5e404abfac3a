#pragma once

#include "table/IntervalTable.h"

#include <string>

namespace tarvell {

// The whole table as a spreadsheet takes it from the clipboard: the header
// row, every interval row and the totals row, columns Start to Total, the
// texts as they stand. Tab-separated lines, each ending in a line break.
std::string TableAsTabSeparated(const IntervalTable& table);

// The same rows as a complete HTML document (UTF-8) with one table, header
// cells in the first row, every text escaped. Beside its text each cell of a
// time or a duration carries its value, so that a spreadsheet pasting it gets
// numbers in any locale: times of day and minutes-mode durations as fractions
// of a day, centesimal durations as decimal hours; header and "Total" stay text.
std::string TableAsHtml(const IntervalTable& table);

// The same rows in Gnumeric's own clipboard format (application/x-gnumeric),
// which Gnumeric takes before any other: every time and duration a number
// with its format, as Gnumeric reads the HTML table's texts in its own
// locale and so takes "04.00" for text in a pt-BR session.
std::string TableAsGnumeric(const IntervalTable& table);

} // namespace tarvell
