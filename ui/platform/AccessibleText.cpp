/*
 * Helpers for the text that assistive technology asks for.
 */
#include "ui/platform/AccessibleText.h"

#include <algorithm>

namespace tarvell::ui {

QString TextRange(const QString& text, int startOffset, int endOffset)
{
    const int start = std::clamp(startOffset, 0, static_cast<int>(text.size()));
    // The end is clamped to at least the start, so a reversed range gives an empty string.
    const int end = std::clamp(endOffset, start, static_cast<int>(text.size()));
    return text.mid(start, end - start);
}

void WholeTextAttributeRun(int offset, int length, int* startOffset, int* endOffset)
{
    // Offsets 0 to length, both ends included, get the run 0..length: offset 3 of a 5-character
    // text gives 0..5, while offset 6 or -1 gives -1..-1.
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
}

} // namespace tarvell::ui
