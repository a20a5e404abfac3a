/*
 * Reads report text into recorded lines with verdicts, plus their intervals. Tokens cuts each line
 * into words, dates, times, signed or dotted times and blank placeholders, each token carrying its
 * tab column. A tab line holding only words, whose Entrada and Saída columns pair up, becomes the
 * current header. While a header holds, UnderHeader judges lines cell by cell; otherwise PunchCard
 * judges the line's token sequence. A line without tabs ends the header, and only Certain and
 * Uncertain lines add intervals.
 */
#include "tests/reference/ReferenceClipboard.h"

#include <algorithm>
#include <optional>

namespace tarvell::reference {
namespace {

// Word is a run of letters, and Time is a colon or h form with minutes -1 when invalid. Signed is
// a time right after a sign, Dotted an H.MM form, and Blank a placeholder such as "--:--".
enum class Tok { Word, Date, Time, Signed, Dotted, Blank };
enum class Say { Other, Duration, Entry, Exit, DayOff };

struct Token {
    Tok kind = Tok::Word;
    int minutes = -1; // -1: shaped like a time, but none
    Say say = Say::Other;
    // The number of tabs before the token, which is the cell it lies in.
    std::size_t column = 0;
};

bool IsDigitChar(char c)
{
    return '0' <= c && c <= '9';
}

bool IsLetterChar(char c)
{
    // Any byte from 0x80 up counts as a letter, so a word with non-ASCII characters stays one word
    // for SayOf.
    return ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

// Cuts lines as the clipboard reader does: CR, LF or CRLF end a line, and a final ending adds no
// empty line.
std::vector<std::string> ReportLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += text[i];
        }
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
        lines.push_back(line);
    }
    return lines;
}

Say SayOf(const std::string& word)
{
    if (word == "Normais" || word == "Saldo") {
        return Say::Duration;
    }
    if (word == "Entrada") {
        return Say::Entry;
    }
    if (word == "Sa\xC3\xAD"
                "da") {
        return Say::Exit;
    }
    return word == "FOLGA" ? Say::DayOff : Say::Other;
}

std::string TwoOf(int value)
{
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Minutes of the day as "HH:MM": 495 gives "08:15".
std::string ClockOf(int minutes)
{
    return TwoOf(minutes / 60) + ":" + TwoOf(minutes % 60);
}

// Minutes of the day, or -1 for hours over 23 or minutes over 59, so 24:00 gives -1.
int Valid(int hours, int minutes)
{
    return hours < 24 && minutes < 60 ? hours * 60 + minutes : -1;
}

// The tokens of a line, from left to right.
class Tokens {
public:
    // Holds a reference to the line, which must outlive Run.
    explicit Tokens(const std::string& line) : s_(line) {}

    std::vector<Token> Run()
    {
        // Tabs advance the column, and digits start Number, which always moves i_ forward. Fills
        // are tried as placeholders before letters, and any other byte, blanks included, is
        // skipped.
        while (i_ < s_.size()) {
            if (s_[i_] == '\t') {
                ++column_;
                ++i_;
            } else if (IsDigitChar(s_[i_])) {
                Number();
            } else if (Placeholder()) {
                continue;
            } else if (IsLetterChar(s_[i_])) {
                std::string word;
                while (i_ < s_.size() && IsLetterChar(s_[i_])) {
                    word += s_[i_++];
                }
                Push(Tok::Word, -1, SayOf(word));
            } else {
                ++i_;
            }
        }
        return out_;
    }

private:
    void Push(Tok kind, int minutes, Say say = Say::Other) { out_.push_back({kind, minutes, say, column_}); }

    bool At(std::size_t k, char c) const { return k < s_.size() && s_[k] == c; }
    bool DigitAt(std::size_t k) const { return k < s_.size() && IsDigitChar(s_[k]); }
    bool Fill(std::size_t k) const { return At(k, '-') || At(k, '_'); }

    // "--:--" and "_:-" give Blank. In "---:--" the third fill stands where a colon should be, and
    // every later start has a fill before it, so nothing is pushed and the fills are skipped one
    // by one.
    bool Placeholder()
    {
        // One or two fills, a colon, one or two fills, with no fill around.
        if (!Fill(i_) || (i_ > 0 && Fill(i_ - 1))) {
            return false;
        }
        std::size_t k = i_;
        std::size_t fills = 0;
        while (Fill(k) && fills < 2) {
            ++k, ++fills;
        }
        if (!At(k, ':') || !Fill(k + 1)) {
            return false;
        }
        ++k;
        fills = 0;
        while (Fill(k) && fills < 2) {
            ++k, ++fills;
        }
        if (Fill(k)) {
            return false;
        }
        Push(Tok::Blank, -1);
        i_ = k;
        return true;
    }

    bool SignBefore(std::size_t start) const
    {
        // A sign right before the digits counts only at the line start or after a blank, tab, '(',
        // '[', ':' or '='. So "=-01:30" is Signed, while "a-01:30" is a plain Time.
        if (start == 0 || (s_[start - 1] != '-' && s_[start - 1] != '+')) {
            return false;
        }
        if (start == 1) {
            return true;
        }
        const char before = s_[start - 2];
        return before == ' ' || before == '\t' || before == '(' || before == '[' || before == ':' ||
               before == '=';
    }

    void Time(Tok plain, std::size_t start, int minutes)
    {
        Push(SignBefore(start) ? Tok::Signed : plain, minutes);
    }

    void Number()
    {
        const std::size_t start = i_;
        std::size_t k = i_;
        // The run of digits and colons; its trailing colons are trimmed and later skipped by Run.
        while (DigitAt(k) || At(k, ':')) {
            ++k;
        }
        std::string run = s_.substr(start, k - start);
        std::size_t trimmed = run.size();
        while (run[trimmed - 1] == ':') {
            --trimmed;
        }
        if (run.substr(0, trimmed).find(':') != std::string::npos) {
            // H:MM or HH:MM, maybe with :00; anything else is a time that is none.
            const std::string piece = run.substr(0, trimmed);
            std::vector<std::string> parts(1);
            for (const char c : piece) {
                if (c == ':') {
                    parts.emplace_back();
                } else {
                    parts.back().push_back(c);
                }
            }
            int minutes = -1;
            // Needs two parts, or three ending in "00", with hours of 1 or 2 digits and minutes of
            // exactly 2. "8:15" gives 495, while "123:45" and "12:34:56" give -1.
            if ((parts.size() == 2 || (parts.size() == 3 && parts[2] == "00")) && !parts[0].empty() &&
                parts[0].size() <= 2 && parts[1].size() == 2) {
                minutes = Valid(std::stoi(parts[0]), std::stoi(parts[1]));
            }
            Time(Tok::Time, start, minutes);
            i_ = start + trimmed;
            return;
        }
        std::size_t end = start;
        while (DigitAt(end)) {
            ++end;
        }
        i_ = end;
        const std::size_t digits = end - start;
        // Longer digit runs get hours 0, but then neither the h form nor the dotted form is taken.
        const int hours = digits <= 2 ? std::stoi(s_.substr(start, digits)) : 0;
        // Exactly two digits, not followed by a third digit or an ASCII letter; a non-ASCII byte
        // may follow.
        const auto twoDigitsEnd = [&](std::size_t at) {
            return DigitAt(at) && DigitAt(at + 1) && !DigitAt(at + 2) &&
                   !(at + 2 < s_.size() && IsLetterChar(s_[at + 2]) &&
                     static_cast<unsigned char>(s_[at + 2]) < 0x80);
        };
        // "7h05" gives a Time of 425; out-of-range values give a Time of -1.
        if ((At(end, 'h') || At(end, 'H')) && digits <= 2 && twoDigitsEnd(end + 1)) {
            Time(Tok::Time, start, Valid(hours, std::stoi(s_.substr(end + 1, 2))));
            i_ = end + 3;
            return;
        }
        // The dotted form must not sit in a chain of points. "8.30" gives Dotted 510, "9.75" is
        // consumed but pushes nothing, and "12.34.56" fails here and is tried as a date.
        if (At(end, '.') && digits <= 2 && !(start > 0 && s_[start - 1] == '.') && !At(end + 3, '.') &&
            twoDigitsEnd(end + 1)) {
            const int minutes = Valid(hours, std::stoi(s_.substr(end + 1, 2)));
            if (minutes >= 0) {
                Time(Tok::Dotted, start, minutes);
            }
            i_ = end + 3;
            return;
        }
        // Digits that Date does not take are dropped, since i_ is already past them.
        Date(start, end);
    }

    void Date(std::size_t start, std::size_t end)
    {
        // The first group has at most 4 digits, and the byte after it sets the separator for the
        // whole date.
        if (end >= s_.size() || end - start > 4) {
            return;
        }
        const char separator = s_[end];
        if (separator != '/' && separator != '-' && separator != '.') {
            return;
        }
        std::size_t groups = 1;
        std::size_t k = end;
        while (groups < 3 && At(k, separator) && DigitAt(k + 1)) {
            std::size_t next = k + 1;
            while (DigitAt(next)) {
                ++next;
            }
            if (next - k - 1 > 4) {
                return;
            }
            k = next;
            ++groups;
        }
        // A slash needs two or three groups, while '-' and '.' need exactly three: "12/31" is a
        // date and "12-31" is not.
        if ((separator == '/' ? groups < 2 : groups != 3) || DigitAt(k)) {
            return;
        }
        Push(Tok::Date, -1);
        i_ = k;
    }

    const std::string& s_;
    std::size_t i_ = 0;
    std::size_t column_ = 0;
    std::vector<Token> out_;
};

struct Verdict {
    std::optional<ReferenceVerdict> verdict; // none: the line is not recorded
    // Minute pairs, entry then exit.
    std::vector<std::pair<int, int>> pairs;
};

Verdict PunchCard(const std::vector<Token>& tokens)
{
    bool duration = false;
    bool dayOff = false;
    bool doubt = false;
    bool anyTime = false;
    bool anyDuration = false;
    bool invalid = false;
    std::vector<int> slots;
    for (const Token& t : tokens) {
        if (t.kind == Tok::Word) {
            // Normais or Saldo switches the times after them to durations, and Entrada or Saída
            // switches back; the mode lasts until the next such word.
            duration = t.say == Say::Duration                        ? true
                       : (t.say == Say::Entry || t.say == Say::Exit) ? false
                                                                     : duration;
            dayOff = dayOff || t.say == Say::DayOff;
            continue;
        }
        if (t.kind == Tok::Date) {
            continue;
        }
        anyTime = true;
        // A placeholder keeps an empty slot among punches but is passed over among durations.
        if (t.kind == Tok::Blank) {
            if (!duration) {
                slots.push_back(-1);
            }
        } else if (duration || t.kind == Tok::Signed) {
            anyDuration = true;
            doubt = true;
        } else if (t.minutes < 0) {
            invalid = true;
        } else {
            slots.push_back(t.minutes);
            doubt = doubt || t.kind == Tok::Dotted;
        }
    }
    // A line with no time of any kind is recorded only when it has FOLGA, and then as NoPunches.
    if (!anyTime) {
        return {dayOff ? std::optional(ReferenceVerdict::NoPunches) : std::nullopt, {}};
    }
    if (invalid) {
        return {ReferenceVerdict::LeftOut, {}};
    }
    std::size_t punches = 0;
    for (const int slot : slots) {
        punches += slot >= 0 ? 1 : 0;
    }
    // A line of durations only, without FOLGA, is LeftOut; blanks alone, or a day off, give
    // NoPunches.
    if (punches == 0) {
        return {!dayOff && anyDuration ? ReferenceVerdict::LeftOut : ReferenceVerdict::NoPunches, {}};
    }
    // Slots pair in order, so an odd count cannot pair.
    if (slots.size() % 2 == 1) {
        return {ReferenceVerdict::LeftOut, {}};
    }
    Verdict v{doubt ? ReferenceVerdict::Uncertain : ReferenceVerdict::Certain, {}};
    for (std::size_t k = 0; k + 1 < slots.size(); k += 2) {
        // One time with one blank is LeftOut, and two blanks are skipped. "08:00 --:-- 13:00
        // 17:00" is LeftOut, while "--:-- --:-- 13:00 17:00" gives one interval.
        if ((slots[k] < 0) != (slots[k + 1] < 0)) {
            return {ReferenceVerdict::LeftOut, {}};
        }
        if (slots[k] >= 0) {
            v.pairs.emplace_back(slots[k], slots[k + 1]);
        }
    }
    return v;
}

// The header's entry and exit columns, or none when the line is no header.
std::optional<std::vector<std::pair<std::size_t, std::size_t>>> Header(const std::string& line,
                                                                       const std::vector<Token>& tokens)
{
    // A header has a tab and only word tokens, so any digit, placeholder or date disqualifies it.
    if (line.find('\t') == std::string::npos) {
        return std::nullopt;
    }
    for (const Token& t : tokens) {
        if (t.kind != Tok::Word) {
            return std::nullopt;
        }
    }
    // A cell is named by its first known word; "Seg", "FOLGA" name nothing.
    std::vector<Say> columns;
    for (const Token& t : tokens) {
        // Tokens come in column order, so the last resize covers the last column with a word;
        // cells without words stay Other.
        columns.resize(t.column + 1, Say::Other);
    }
    std::vector<bool> named(columns.size(), false);
    for (const Token& t : tokens) {
        // The first known word names the cell, so "Saldo Entrada" is a duration column, not an
        // entry.
        if (!named[t.column] && t.say != Say::Other) {
            columns[t.column] = t.say;
            named[t.column] = true;
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    bool open = false;
    std::size_t entry = 0;
    // Entry and exit columns must alternate, starting with an entry and ending closed.
    // "Entrada\tSaída\tEntrada\tSaída" gives pairs (0, 1) and (2, 3), while two entries in a row
    // or an exit first means no header.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] == Say::Entry) {
            if (open) {
                return std::nullopt;
            }
            open = true;
            entry = c;
        } else if (columns[c] == Say::Exit) {
            if (!open) {
                return std::nullopt;
            }
            pairs.emplace_back(entry, c);
            open = false;
        }
    }
    if (pairs.empty() || open) {
        return std::nullopt;
    }
    return pairs;
}

Verdict UnderHeader(const std::string& line,
                    const std::vector<Token>& tokens,
                    const std::vector<std::pair<std::size_t, std::size_t>>& pairs,
                    std::size_t headerCells)
{
    bool something = false;
    bool dayOff = false;
    bool nonZero = false;
    for (const Token& t : tokens) {
        // A line with only plain words is not recorded, but FOLGA alone still counts.
        something = something || t.kind != Tok::Word || t.say == Say::DayOff;
        dayOff = dayOff || t.say == Say::DayOff;
        const bool time = t.kind == Tok::Time || t.kind == Tok::Signed || t.kind == Tok::Dotted;
        // An invalid time has minutes -1, which counts as nonzero here.
        nonZero = nonZero || (time && t.minutes != 0);
    }
    if (!something) {
        return {};
    }
    // A day mark over merged cells: the columns no longer match the header.
    const std::size_t cells = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
    // FOLGA in a line of 2 cells under a header of 5 gives NoPunches when the line has no time or
    // only 00:00, else LeftOut.
    if (dayOff && cells < headerCells) {
        return {nonZero ? ReferenceVerdict::LeftOut : ReferenceVerdict::NoPunches, {}};
    }
    // Counts the time tokens in one column and keeps the last one's minutes. A signed or invalid
    // time gives -1, words, dates and placeholders count as nothing, and a dotted time sets the
    // shared flag.
    const auto cell = [&](std::size_t column, int& minutes, bool& dotted) {
        int times = 0;
        for (const Token& t : tokens) {
            if (t.column != column || t.kind == Tok::Word || t.kind == Tok::Date || t.kind == Tok::Blank) {
                continue;
            }
            if (t.kind == Tok::Signed || t.minutes < 0) {
                return -1;
            }
            ++times;
            minutes = t.minutes;
            dotted = dotted || t.kind == Tok::Dotted;
        }
        return times;
    };
    Verdict v{ReferenceVerdict::Certain, {}};
    bool dotted = false;
    for (const auto& [entry, exit] : pairs) {
        int start = -1;
        int end = -1;
        const int entries = cell(entry, start, dotted);
        const int exits = cell(exit, end, dotted);
        // Each header pair needs both cells empty or both holding exactly one time; anything else
        // leaves the line out. Times in other columns are not looked at.
        if (entries < 0 || exits < 0 || entries > 1 || exits > 1 || entries != exits) {
            return {ReferenceVerdict::LeftOut, {}};
        }
        if (entries == 1) {
            v.pairs.emplace_back(start, end);
        }
    }
    // A dotted time makes the line Uncertain even with no pair; NoPunches holds only with no pair
    // and no dotted time.
    if (v.pairs.empty() && !dotted) {
        v.verdict = ReferenceVerdict::NoPunches;
    }
    if (dotted) {
        v.verdict = ReferenceVerdict::Uncertain;
    }
    return v;
}

} // namespace

ReferenceReportReading ReferenceReadReport(std::string_view text)
{
    ReferenceReportReading reading;
    std::optional<std::vector<std::pair<std::size_t, std::size_t>>> header;
    std::size_t headerCells = 0;
    const std::vector<std::string> lines = ReportLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::vector<Token> tokens = Tokens(lines[n]).Run();
        // A line without tabs ends the header and is judged as a punch card. A tab line that is a
        // header replaces the current one and is not recorded, and other tab lines keep the
        // current one.
        if (lines[n].find('\t') == std::string::npos) {
            header.reset();
        } else if (auto named = Header(lines[n], tokens)) {
            header = named;
            headerCells = static_cast<std::size_t>(std::count(lines[n].begin(), lines[n].end(), '\t')) + 1;
            continue;
        }
        const Verdict v = header ? UnderHeader(lines[n], tokens, *header, headerCells) : PunchCard(tokens);
        if (!v.verdict) {
            continue;
        }
        // Line numbers count from 1 over all lines, headers and unrecorded lines included.
        reading.lines.emplace_back(n + 1, *v.verdict);
        if (*v.verdict == ReferenceVerdict::Certain || *v.verdict == ReferenceVerdict::Uncertain) {
            for (const auto& [start, end] : v.pairs) {
                reading.intervals.emplace_back(ClockOf(start), ClockOf(end));
            }
        }
    }
    return reading;
}

} // namespace tarvell::reference
