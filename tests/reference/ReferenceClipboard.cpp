/*
 * Reads pasted text into pairs of clock times independently of the real reader. CutIntoLines
 * splits the text, TimesOf finds each line's times using TimeOf and HalfAfter, and
 * ReferenceReadClipboard pairs them or records the line as left out. Text whose first line is one
 * fixed tab-separated header is read as the program's own table: only the first two cells of each
 * line count, and total lines are skipped. Times come out as zero-padded "HH:MM" text.
 */
#include "tests/reference/ReferenceClipboard.h"

#include <optional>

namespace tarvell::reference {
namespace {

// 16 MiB; a larger text is only flagged, not read.
constexpr std::size_t kLimit = 16u << 20;

// CR, LF and CRLF each end a line. A final line without an ending is kept, but an ending at the
// very end adds no empty line: "a\r\nb" gives two lines, "a\n\n" gives "a" and "", and empty text
// gives none.
std::vector<std::string> CutIntoLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
        lines.push_back(line);
    }
    return lines;
}

bool Digit(char c)
{
    return '0' <= c && c <= '9';
}

bool Letter(char c)
{
    return ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z');
}

// Two decimal digits of a value from 0 to 99: 7 gives "07".
std::string Two(int value)
{
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// A word of digits and colons, its outer colons dropped, read as a time:
// hours of one or two digits, two of minutes, and maybe ":00". `half` is 'a',
// 'p' or 0. Empty when it is not a valid one.
std::optional<std::string> TimeOf(const std::string& word, char half)
{
    // Splits on every colon: "8:15:00" gives "8", "15", "00", and "1::30" gives an empty middle
    // part, which fails the two-digit check. The word holds only digits and colons, so stoi sees
    // only digits.
    std::vector<std::string> parts(1);
    for (const char c : word) {
        if (c == ':') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[0].size() > 2 ||
        parts[1].size() != 2 || (parts.size() == 3 && parts[2] != "00")) {
        return std::nullopt;
    }
    int hour = std::stoi(parts[0]);
    const int minute = std::stoi(parts[1]);
    if (minute >= 60) {
        return std::nullopt;
    }
    if (half != '\0') {
        if (hour == 0 || hour > 12) {
            return std::nullopt;
        }
        // 12 AM becomes 0, 12 PM stays 12, and other PM hours gain 12: 8:15 with 'p' gives
        // "20:15".
        hour = hour == 12 ? 0 : hour;
        hour += half == 'p' ? 12 : 0;
    }
    // Without a half the hour is checked against the 24-hour clock, so "24:00" fails.
    if (hour >= 24) {
        return std::nullopt;
    }
    return Two(hour) + ":" + Two(minute);
}

// 'a', 'p' or 0: the AM or PM that follows position `at` of the line.
char HalfAfter(const std::string& line, std::size_t at, std::size_t& end)
{
    // Skips any run of spaces and the two listed multibyte sequences. It then wants "am" or "pm"
    // in any case, not followed by a letter, so "8:00 amber" takes no half.
    std::size_t i = at;
    for (;;) {
        if (line.compare(i, 1, " ") == 0) {
            i += 1;
        } else if (line.compare(i, 2, "\xC2\xA0") == 0) {
            i += 2;
        } else if (line.compare(i, 3, "\xE2\x80\xAF") == 0) {
            i += 3;
        } else {
            break;
        }
    }
    if (i + 2 > line.size()) {
        return '\0';
    }
    // OR with 0x20 lower-cases ASCII letters, so "PM", "Pm" and "pm" all match.
    const char first = static_cast<char>(line[i] | 0x20);
    const char second = static_cast<char>(line[i + 1] | 0x20);
    if ((first != 'a' && first != 'p') || second != 'm' || (i + 2 < line.size() && Letter(line[i + 2]))) {
        return '\0';
    }
    // end is written only on success; otherwise the caller's value, the end of the word, stands.
    end = i + 2;
    return first;
}

// The line's times in order; false when one of them is not a valid time.
bool TimesOf(const std::string& line, std::vector<std::string>& times)
{
    std::size_t i = 0;
    while (i < line.size()) {
        if (!Digit(line[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        // A word is a run of digits and colons starting at a digit; its trailing colons are cut
        // and remembered.
        while (j < line.size() && (Digit(line[j]) || line[j] == ':')) {
            ++j;
        }
        std::string word = line.substr(i, j - i);
        bool trailingColon = false;
        while (word.back() == ':') {
            word.pop_back();
            trailingColon = true;
        }
        if (word.find(':') == std::string::npos) {
            // 07h58, 7h05: one or two digits, an h, two digits, and no digit or
            // letter after them.
            const bool hForm = !trailingColon && word.size() <= 2 && j + 2 < line.size() &&
                               (line[j] == 'h' || line[j] == 'H') && Digit(line[j + 1]) &&
                               Digit(line[j + 2]) &&
                               (j + 3 == line.size() || (!Digit(line[j + 3]) && !Letter(line[j + 3])));
            if (!hForm) {
                i = j;
                continue;
            }
            const int hour = std::stoi(word);
            const int minute = (line[j + 1] - '0') * 10 + (line[j + 2] - '0');
            // An h form with hour 24 or minute 60 fails the whole line, unlike a plain number,
            // which is passed over.
            if (hour > 23 || minute > 59) {
                return false;
            }
            times.push_back(Two(hour) + ":" + Two(minute));
            i = j + 3;
            continue;
        }
        std::size_t end = j;
        // After a trailing colon no AM or PM is looked for, so "08:00: PM" reads as 08:00.
        const char half = trailingColon ? '\0' : HalfAfter(line, j, end);
        const std::optional<std::string> time = TimeOf(word, half);
        if (!time) {
            return false;
        }
        times.push_back(*time);
        // Resumes after the AM or PM when one was taken, else after the word.
        i = end;
    }
    return true;
}

} // namespace

ReferenceReading ReferenceReadClipboard(std::string_view text)
{
    ReferenceReading reading;
    if (text.size() > kLimit) {
        reading.tooLarge = true;
        return reading;
    }
    const std::vector<std::string> lines = CutIntoLines(text);
    // Read as the program's own table only when the very first line is exactly this header.
    const bool own = !lines.empty() && lines[0] == "Inicio\tFim\tDiurno\tNoturno\tTotal";
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string line = lines[n];
        if (own) {
            // Skips the header, and any line whose first cell is empty and whose second is exactly
            // "Total", either alone or followed by a tab.
            if (n == 0 || (line.rfind("\tTotal", 0) == 0 && (line.size() == 6 || line[6] == '\t'))) {
                continue;
            }
            const std::size_t first = line.find('\t');
            const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
            // Keeps the first two cells. A line with fewer than two tabs is kept whole, since
            // substr with npos takes the rest.
            line = line.substr(0, second);
        }
        std::vector<std::string> times;
        // One invalid time or an odd count leaves the whole line out, numbered from 1. Otherwise
        // times pair first with second, third with fourth.
        if (!TimesOf(line, times) || times.size() % 2 != 0) {
            reading.leftOutLines.push_back(n + 1);
            continue;
        }
        for (std::size_t k = 0; k < times.size(); k += 2) {
            reading.intervals.emplace_back(times[k], times[k + 1]);
        }
    }
    return reading;
}

} // namespace tarvell::reference
