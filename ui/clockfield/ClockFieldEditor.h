#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvell::ui {

// The two kinds of clock-time field. Interval: every digit optional, an
// unfilled digit shows and reads as 0 (mask "!99:99;1;0"). Night: the hour tens
// optional, the other three digits required, an unfilled digit shows as "_" and
// reads as a blank (mask "!90:00;1;_").
enum class ClockFieldKind { Interval, Night };

// The editing rules of one clock-time field HH:MM, without any widget.
//
// Five character positions: hour tens, hour units, the fixed colon, minute
// tens, minute units. Each digit position is filled with a digit or unfilled.
// Digits are overwritten in place and never shift.
//
// The caret and the selection ends are boundaries between characters, 0 to 5.
// The boundary right before the colon is never used: the caret always stands
// before a digit position or at the end, so it steps over the colon.
class ClockFieldEditor {
public:
    static constexpr int kLength = 5;
    static constexpr int kColonPosition = 2;

    explicit ClockFieldEditor(ClockFieldKind kind);

    ClockFieldKind kind() const { return kind_; }

    // What the program reads: unfilled digits as '0' (interval) or ' ' (night).
    std::string text() const;
    // What the field shows: unfilled digits as '0' (interval) or '_' (night).
    std::string displayText() const;
    bool isModified() const { return state_.modified; }
    // Whether the position holds a typed or given digit (the colon counts as filled).
    bool isFilled(int position) const;

    // Replaces the whole text, as a handler does. Digits fill their positions; a
    // blank or the kind's unfilled character leaves a position unfilled. Anything
    // but five such characters around a colon throws std::invalid_argument.
    void setText(std::string_view text);
    // Every digit position unfilled.
    void clear();
    // Takes the current text as the one Esc puts back.
    void rememberText();
    // Esc: with the changed state set, puts back the remembered text, clears the
    // state, selects everything and returns true. Otherwise returns false.
    bool abandonChanges();

    // A typed character. Returns false when it is refused (the caller beeps);
    // a refused character changes nothing.
    bool typeCharacter(char32_t character);
    // A pasted or dropped text (UTF-8). One whole time in a written form
    // (WrittenClockTime: 8:00, 08:00:00, 8:00 PM) replaces the field's digits;
    // any other text is typed character by character, a colon right where the
    // minutes start taken as the separator. Surrounding white space is
    // ignored. All or nothing: returns false, and changes nothing, when any
    // character would be refused.
    bool paste(std::string_view text);
    void backspace();
    void deleteForward();
    // Returns the shown text of the selection and unfills its digits.
    std::string cutSelection();
    std::string selectedText() const;

    int caret() const { return state_.caret; }
    int anchor() const { return state_.anchor; }
    int selectionStart() const;
    int selectionEnd() const;
    bool hasSelection() const { return state_.caret != state_.anchor; }
    void moveLeft(bool extend);
    void moveRight(bool extend);
    void moveHome(bool extend);
    void moveEnd(bool extend);
    // Puts the caret on a boundary (as a click does); the boundary before the
    // colon becomes the one after it.
    void moveTo(int boundary, bool extend);
    void selectAll();

    // The first required position (hour units, minute tens, minute units) that
    // is unfilled; never one for the interval kind.
    std::optional<int> firstUnfilledRequired() const;
    // An unchanged field passes whatever it holds; digits are never judged.
    bool passesCompletenessCheck() const;

private:
    using Cells = std::array<char, kLength>;

    struct State {
        Cells cells;
        int caret = 0;
        int anchor = 0;
        bool modified = false;
    };

    static Cells emptyCells();
    Cells parseCells(std::string_view text) const;
    std::string shown(const Cells& cells) const;
    void replace(const Cells& cells);
    bool typeInto(State& state, char32_t character, bool pasting) const;

    ClockFieldKind kind_;
    State state_;
    Cells remembered_;
};

} // namespace tarvell::ui
