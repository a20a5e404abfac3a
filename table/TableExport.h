#pragma once

#include "table/IntervalTable.h"

#include <string>

namespace tarvell {

// The whole table as a spreadsheet takes it from the clipboard: the header
// row, every interval row and the totals row, columns Start to Total, the
// texts as they stand. Tab-separated lines, each ending in a line break.
std::string TableAsTabSeparated(const IntervalTable& table);

// The same rows as an HTML table (header cells in the first row), for word
// processors; every text is escaped.
std::string TableAsHtml(const IntervalTable& table);

} // namespace tarvell
