#pragma once

#include <QString>

namespace tarvell::ui {

// The part of `text` from `startOffset` to `endOffset`, both clamped to it,
// as assistive technology asks for a range of an editable text.
QString TextRange(const QString& text, int startOffset, int endOffset);

// One run without attributes over a whole text of `length` characters, for
// every offset within it. Qt 6.4's own line edit reports an empty run at each
// offset, and Orca, which builds the line it speaks from the runs, then drops
// the last character ("00:0", "142").
void WholeTextAttributeRun(int offset, int length, int* startOffset, int* endOffset);

} // namespace tarvell::ui
