#include "core/WrittenClockTime.h"

#include <algorithm>
#include <array>

namespace tarvell {
namespace {

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsTimeCharacter(char c)
{
    return IsAsciiDigit(c) || c == ':';
}

int TwoDigits(std::string_view text, std::size_t at)
{
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The blanks that may stand between a time and its AM/PM: a space, and the
// no-break spaces that locale-aware formatting puts there (U+00A0, U+202F).
std::size_t BlankLength(std::string_view text, std::size_t at)
{
    static constexpr std::array<std::string_view, 3> kBlanks{" ", "\xC2\xA0", "\xE2\x80\xAF"};
    for (const std::string_view blank : kBlanks) {
        if (text.substr(at, blank.size()) == blank) {
            return blank.size();
        }
    }
    return 0;
}

enum class HalfDay { None, Am, Pm };

struct Suffix {
    HalfDay half = HalfDay::None;
    std::size_t end = 0;
};

// AM or PM (any case) after `at`, blanks allowed before it, as a word of its own.
Suffix ReadHalfDay(std::string_view text, std::size_t at)
{
    std::size_t position = at;
    for (std::size_t blank = BlankLength(text, position); blank > 0; blank = BlankLength(text, position)) {
        position += blank;
    }
    if (text.size() - position < 2) {
        return {HalfDay::None, at};
    }
    const char first = static_cast<char>(text[position] | 0x20);
    const char second = static_cast<char>(text[position + 1] | 0x20);
    const bool wordEnds = position + 2 == text.size() || !IsAsciiLetter(text[position + 2]);
    if (second != 'm' || !wordEnds || (first != 'a' && first != 'p')) {
        return {HalfDay::None, at};
    }
    return {first == 'a' ? HalfDay::Am : HalfDay::Pm, position + 2};
}

// H:MM, HH:MM, each optionally with :00 seconds; the hour read on the clock
// that `half` names. The piece holds digits and colons, with a colon inside.
std::optional<int> MinutesOf(std::string_view piece, HalfDay half)
{
    const std::size_t colon = piece.find(':');
    const std::string_view hourDigits = piece.substr(0, colon);
    const std::string_view minuteDigits = piece.substr(colon + 1, 2);
    const std::string_view seconds = piece.substr(std::min(piece.size(), colon + 3));
    const bool shaped = hourDigits.size() <= 2 && minuteDigits.find(':') == std::string_view::npos &&
                        minuteDigits.size() == 2 && (seconds.empty() || seconds == ":00");
    if (!shaped) {
        return std::nullopt;
    }
    const int hours = hourDigits.size() == 2 ? TwoDigits(hourDigits, 0) : hourDigits[0] - '0';
    const int minutes = TwoDigits(minuteDigits, 0);
    if (minutes > 59) {
        return std::nullopt;
    }
    if (half == HalfDay::None) {
        return hours <= 23 ? std::optional<int>(hours * 60 + minutes) : std::nullopt;
    }
    if (hours < 1 || hours > 12) {
        return std::nullopt;
    }
    const int hourOfDay = (hours % 12) + (half == HalfDay::Pm ? 12 : 0);
    return hourOfDay * 60 + minutes;
}

} // namespace

std::optional<WrittenClockTime> FindWrittenClockTime(std::string_view text, std::size_t from)
{
    std::size_t at = from;
    while (at < text.size()) {
        if (!IsAsciiDigit(text[at])) {
            ++at;
            continue;
        }
        // A run begins here unless digits or colons went before, which only
        // colons can be (the scan steps over whole runs): those are trimmed.
        std::size_t runEnd = at;
        while (runEnd < text.size() && IsTimeCharacter(text[runEnd])) {
            ++runEnd;
        }
        std::size_t pieceEnd = runEnd;
        while (text[pieceEnd - 1] == ':') {
            --pieceEnd;
        }
        const std::string_view piece = text.substr(at, pieceEnd - at);
        if (piece.find(':') == std::string_view::npos) {
            at = runEnd;
            continue;
        }
        Suffix suffix{HalfDay::None, pieceEnd};
        if (pieceEnd == runEnd) {
            suffix = ReadHalfDay(text, pieceEnd);
        }
        return WrittenClockTime{at, suffix.end, MinutesOf(piece, suffix.half)};
    }
    return std::nullopt;
}

std::optional<int> ReadWrittenClockTime(std::string_view text)
{
    const auto isBlank = [&](std::size_t at) { return text[at] == ' ' || text[at] == '\t'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(first)) {
        ++first;
    }
    while (last > first && isBlank(last - 1)) {
        --last;
    }
    const std::string_view trimmed = text.substr(first, last - first);
    const std::optional<WrittenClockTime> found = FindWrittenClockTime(trimmed, 0);
    if (!found || found->begin != 0 || found->end != trimmed.size()) {
        return std::nullopt;
    }
    return found->minutes;
}

std::string ClockTimeText(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    return std::string{static_cast<char>('0' + hours / 10),
                       static_cast<char>('0' + hours % 10),
                       ':',
                       static_cast<char>('0' + rest / 10),
                       static_cast<char>('0' + rest % 10)};
}

} // namespace tarvell
