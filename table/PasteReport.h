#pragma once

#include "table/ClipboardReader.h"

#include <string>
#include <string_view>

namespace tarvell {

// What the user is told at once after a paste (UTF-8): that the text was
// too large, or that it held nothing to read. Empty when the paste goes in
// as it is or is shown for confirmation first.
std::string PasteReportText(const ClipboardReading& reading);

// The first lines of the confirmation of a paste that is not certain: how
// many intervals from how many lines would go in, and how many lines are in
// doubt or left out.
std::string ConfirmationHeadline(const ClipboardReading& reading);

// One line of the confirmation: its number, its date, the intervals it
// gives (or that it gives none) and its note; `text` is the pasted text.
std::string ConfirmationLine(const ClipboardReading& reading, const PastedLine& line, std::string_view text);

} // namespace tarvell
