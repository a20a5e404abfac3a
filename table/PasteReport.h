#pragma once

#include "table/ClipboardReader.h"

#include <string>

namespace tarvell {

// What the user is told after a paste (UTF-8): that the text was too large,
// that it held no interval, or which lines were left out. Empty when every
// line with times went in.
std::string PasteReportText(const ClipboardReading& reading);

} // namespace tarvell
