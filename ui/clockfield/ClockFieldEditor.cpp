/*
 * Implements the editing rules of an HH:MM field without a widget. Five cells hold digits, the
 * fixed colon or an unfilled marker, and State bundles them with the caret, the anchor and the
 * modified flag. Typing and pasting both go through typeInto; paste runs it on a copy, so a
 * refused character leaves the field as it was. setText and clear replace both the cells and the
 * remembered text, while rememberText alone sets what abandonChanges puts back. The completeness
 * check looks only at the required night positions, and only after a change.
 */
#include "ui/clockfield/ClockFieldEditor.h"

#include "core/WrittenClockTime.h"

#include <algorithm>
#include <stdexcept>

namespace tarvell::ui {
namespace {

// A NUL byte marks an unfilled cell; shown() and text() replace it with the kind's blank before
// any caller sees it.
constexpr char kUnfilled = '\0';
constexpr int kEnd = ClockFieldEditor::kLength;
constexpr int kMinuteTens = ClockFieldEditor::kColonPosition + 1;

// True for positions 0, 1, 3 and 4; the colon and anything out of range are not digit positions.
bool IsDigitPosition(int position)
{
    return position >= 0 && position < kEnd && position != ClockFieldEditor::kColonPosition;
}

bool IsAsciiDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

bool IsRequired(ClockFieldKind kind, int position)
{
    // Night requires positions 1, 3 and 4; the hour tens and every interval position are optional.
    return kind == ClockFieldKind::Night && position != 0 && IsDigitPosition(position);
}

int NextBoundary(int boundary)
{
    if (boundary >= kEnd) {
        return kEnd;
    }
    // Steps one boundary right and jumps from 1 to 3, because boundary 2 (before the colon) is
    // never used; 5 stays 5.
    return boundary + 1 == ClockFieldEditor::kColonPosition ? kMinuteTens : boundary + 1;
}

int PreviousBoundary(int boundary)
{
    if (boundary <= 0) {
        return 0;
    }
    // Steps back from 3 to 1, again skipping boundary 2; 0 stays 0.
    return boundary - 1 == ClockFieldEditor::kColonPosition ? boundary - 2 : boundary - 1;
}

int NormalisedBoundary(int boundary)
{
    // Out-of-range values go to the ends and boundary 2 becomes 3: for example -1 gives 0, 9 gives
    // 5 and 2 gives 3.
    const int clamped = std::clamp(boundary, 0, kEnd);
    return clamped == ClockFieldEditor::kColonPosition ? kMinuteTens : clamped;
}

bool IsSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

ClockFieldEditor::ClockFieldEditor(ClockFieldKind kind)
    : kind_(kind), state_{emptyCells()}, remembered_(emptyCells())
{
}

ClockFieldEditor::Cells ClockFieldEditor::emptyCells()
{
    return Cells{kUnfilled, kUnfilled, ':', kUnfilled, kUnfilled};
}

std::string ClockFieldEditor::shown(const Cells& cells) const
{
    const char blank = kind_ == ClockFieldKind::Interval ? '0' : '_';
    std::string shown(cells.begin(), cells.end());
    std::replace(shown.begin(), shown.end(), kUnfilled, blank);
    return shown;
}

bool ClockFieldEditor::isFilled(int position) const
{
    return position >= 0 && position < kEnd && state_.cells[static_cast<std::size_t>(position)] != kUnfilled;
}

std::string ClockFieldEditor::displayText() const
{
    return shown(state_.cells);
}

std::string ClockFieldEditor::text() const
{
    const char blank = kind_ == ClockFieldKind::Interval ? '0' : ' ';
    std::string read(state_.cells.begin(), state_.cells.end());
    std::replace(read.begin(), read.end(), kUnfilled, blank);
    return read;
}

ClockFieldEditor::Cells ClockFieldEditor::parseCells(std::string_view text) const
{
    const char shownBlank = kind_ == ClockFieldKind::Interval ? '0' : '_';
    // Only five bytes with ':' at index 2 pass. The colon cell comes from emptyCells and is not
    // copied from the text.
    if (text.size() != static_cast<std::size_t>(kLength) || text[kColonPosition] != ':') {
        throw std::invalid_argument("not a clock-time text: '" + std::string(text) + "'");
    }
    Cells cells = emptyCells();
    for (int position = 0; position < kLength; ++position) {
        const char character = text[static_cast<std::size_t>(position)];
        if (!IsDigitPosition(position)) {
            continue;
        }
        if (IsAsciiDigit(static_cast<unsigned char>(character))) {
            cells[static_cast<std::size_t>(position)] = character;
        } else if (character != ' ' && character != shownBlank) {
            throw std::invalid_argument("not a clock-time text: '" + std::string(text) + "'");
        }
    }
    return cells;
}

void ClockFieldEditor::replace(const Cells& cells)
{
    // The flag is cleared only when the shown text changes; setting the text the field already
    // shows keeps a pending change marked.
    if (shown(cells) != displayText()) {
        state_.modified = false;
    }
    state_.cells = cells;
    remembered_ = cells;
    state_.caret = 0;
    state_.anchor = 0;
}

void ClockFieldEditor::setText(std::string_view text)
{
    replace(parseCells(text));
}

void ClockFieldEditor::clear()
{
    replace(emptyCells());
}

void ClockFieldEditor::rememberText()
{
    remembered_ = state_.cells;
}

bool ClockFieldEditor::abandonChanges()
{
    if (!state_.modified) {
        return false;
    }
    state_.cells = remembered_;
    state_.modified = false;
    selectAll();
    return true;
}

int ClockFieldEditor::selectionStart() const
{
    return std::min(state_.caret, state_.anchor);
}

int ClockFieldEditor::selectionEnd() const
{
    return std::max(state_.caret, state_.anchor);
}

namespace {

// Unfills the digit positions in [start, end); returns how many there were.
template <typename Cells>
int UnfillRange(Cells& cells, int start, int end)
{
    int digits = 0;
    for (int position = start; position < end; ++position) {
        if (IsDigitPosition(position)) {
            cells[static_cast<std::size_t>(position)] = kUnfilled;
            ++digits;
        }
    }
    return digits;
}

int DigitPositionsIn(int start, int end)
{
    int digits = 0;
    for (int position = start; position < end; ++position) {
        digits += IsDigitPosition(position) ? 1 : 0;
    }
    return digits;
}

bool Accepts(char32_t character, int caret, bool pasting)
{
    // Nothing goes in at the end boundary, so a fifth digit typed after the minute units is
    // refused.
    if (caret >= kEnd) {
        return false;
    }
    if (IsAsciiDigit(character)) {
        return true;
    }
    // A colon is taken as a jump from the hours to the minutes, or while pasting at boundary 3 as
    // the separator itself. For example, pasting "8:30" at 0 puts 8 in cell 0 (caret 1); the ':'
    // jumps to 3; then 3 and 0 fill the minutes.
    return character == U':' &&
           (caret < ClockFieldEditor::kColonPosition || (pasting && caret == kMinuteTens));
}

} // namespace

bool ClockFieldEditor::typeInto(State& state, char32_t character, bool pasting) const
{
    const int start = std::min(state.caret, state.anchor);
    const int end = std::max(state.caret, state.anchor);
    if (!Accepts(character, start, pasting)) {
        return false;
    }
    // A selection over two or more digits is unfilled first; over one digit or none, a typed digit
    // just overwrites the cell at its start.
    if (DigitPositionsIn(start, end) > 1) {
        UnfillRange(state.cells, start, end);
        state.modified = true;
    }
    state.caret = start;
    if (IsAsciiDigit(character)) {
        state.cells[static_cast<std::size_t>(start)] = static_cast<char>(character);
        state.caret = NextBoundary(start);
        state.modified = true;
    } else if (start < kColonPosition) {
        state.caret = kMinuteTens;
    }
    state.anchor = state.caret;
    return true;
}

bool ClockFieldEditor::typeCharacter(char32_t character)
{
    return typeInto(state_, character, false);
}

bool ClockFieldEditor::paste(std::string_view text)
{
    // One whole time as timesheets and spreadsheets write it (8:00, 08:00:00,
    // 8:00 PM) goes in as its HH:MM typed over the whole field.
    if (const std::optional<int> minutes = ReadWrittenClockTime(Trimmed(text))) {
        // The time is typed over a whole-field selection, so all four digits are unfilled and
        // refilled wherever the caret was. The colon of the HH:MM arrives at boundary 3, where
        // pasting accepts it.
        State whole = state_;
        whole.caret = 0;
        whole.anchor = kEnd;
        for (const char character : ClockTimeText(*minutes)) {
            typeInto(whole, static_cast<unsigned char>(character), true);
        }
        state_ = whole;
        return true;
    }
    // Any other text is typed into a copy that replaces the state only when every byte is
    // accepted. A byte above 0x7f is neither a digit nor a colon, so any non-ASCII character
    // refuses the whole paste.
    State trial = state_;
    for (const char byte : Trimmed(text)) {
        if (!typeInto(trial, static_cast<unsigned char>(byte), true)) {
            return false;
        }
    }
    state_ = trial;
    return true;
}

void ClockFieldEditor::backspace()
{
    if (hasSelection()) {
        deleteForward();
        return;
    }
    if (state_.caret == 0) {
        return;
    }
    // The caret steps back, over the colon if needed, and unfills the cell it lands before; for
    // example, caret 3 goes to 1 and unfills the hour units.
    state_.caret = PreviousBoundary(state_.caret);
    state_.anchor = state_.caret;
    state_.cells[static_cast<std::size_t>(state_.caret)] = kUnfilled;
    state_.modified = true;
}

void ClockFieldEditor::deleteForward()
{
    const int start = selectionStart();
    // Without a selection one position is cleared. At caret 5 the range is empty, nothing is
    // unfilled and modified is left alone.
    const int end = hasSelection() ? selectionEnd() : std::min(start + 1, kEnd);
    if (UnfillRange(state_.cells, start, end) > 0) {
        state_.modified = true;
    }
    state_.caret = start;
    state_.anchor = start;
}

std::string ClockFieldEditor::selectedText() const
{
    const auto start = static_cast<std::size_t>(selectionStart());
    const auto length = static_cast<std::size_t>(selectionEnd() - selectionStart());
    return displayText().substr(start, length);
}

std::string ClockFieldEditor::cutSelection()
{
    if (!hasSelection()) {
        return {};
    }
    std::string cut = selectedText();
    deleteForward();
    return cut;
}

void ClockFieldEditor::moveLeft(bool extend)
{
    // An unextended arrow with a selection collapses it to the selection's start or end instead of
    // stepping.
    if (!extend && hasSelection()) {
        moveTo(selectionStart(), false);
        return;
    }
    moveTo(PreviousBoundary(state_.caret), extend);
}

void ClockFieldEditor::moveRight(bool extend)
{
    if (!extend && hasSelection()) {
        moveTo(selectionEnd(), false);
        return;
    }
    moveTo(NextBoundary(state_.caret), extend);
}

void ClockFieldEditor::moveHome(bool extend)
{
    moveTo(0, extend);
}

void ClockFieldEditor::moveEnd(bool extend)
{
    moveTo(kEnd, extend);
}

void ClockFieldEditor::moveTo(int boundary, bool extend)
{
    state_.caret = NormalisedBoundary(boundary);
    if (!extend) {
        state_.anchor = state_.caret;
    }
}

void ClockFieldEditor::selectAll()
{
    state_.anchor = 0;
    state_.caret = kEnd;
}

std::optional<int> ClockFieldEditor::firstUnfilledRequired() const
{
    for (int position = 0; position < kLength; ++position) {
        if (IsRequired(kind_, position) && state_.cells[static_cast<std::size_t>(position)] == kUnfilled) {
            return position;
        }
    }
    return std::nullopt;
}

bool ClockFieldEditor::passesCompletenessCheck() const
{
    // An unmodified field always passes, so a field entered and left without edits is not held
    // back even with required digits empty.
    return !state_.modified || !firstUnfilledRequired().has_value();
}

} // namespace tarvell::ui
