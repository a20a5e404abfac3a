#include "table/ClipboardReader.h"

#include "core/WrittenClockTime.h"
#include "table/TableLayout.h"

#include <cstdint>
#include <optional>

namespace tarvell {
namespace {

// The header line of the program's own copy (TableAsTabSeparated).
std::string OwnHeaderLine()
{
    std::string line;
    for (const std::string_view header : kHeaderTexts) {
        if (!line.empty()) {
            line += '\t';
        }
        line += header;
    }
    return line;
}

// The line that starts at `at`, and where the next one starts: after LF, CR or
// CRLF, or at the end.
struct LineSpan {
    std::string_view text;
    std::size_t next = 0;
};

LineSpan LineAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
        ++end;
    }
    if (end == text.size()) {
        return {text.substr(at), text.size()};
    }
    std::size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') {
        ++next;
    }
    return {text.substr(at, end - at), next};
}

// The first `count` tab-separated columns of a line, the tabs between them kept.
std::string_view LeadingColumns(std::string_view line, int count)
{
    std::size_t end = 0;
    for (int column = 0; column < count; ++column) {
        end = line.find('\t', column == 0 ? 0 : end + 1);
        if (end == std::string_view::npos) {
            return line;
        }
    }
    return line.substr(0, end);
}

bool IsOwnTotalsLine(std::string_view line)
{
    const std::size_t firstTab = line.find('\t');
    if (firstTab != 0) {
        return false;
    }
    const std::string_view rest = line.substr(1);
    return rest.substr(0, rest.find('\t')) == kTotalsLabel;
}

enum class LineVerdict { NoTime, Paired, LeftOut };

// Appends the line's intervals to `intervals` only when every time is valid
// and they pair up.
LineVerdict ReadLine(std::string_view line, std::vector<ClockPair>& intervals)
{
    const std::size_t before = intervals.size();
    int pending = -1; // the minutes of a start that waits for its end
    bool anyTime = false;
    std::size_t at = 0;
    while (const std::optional<WrittenClockTime> found = FindWrittenClockTime(line, at)) {
        anyTime = true;
        at = found->end;
        if (!found->minutes) {
            intervals.resize(before);
            return LineVerdict::LeftOut;
        }
        if (pending < 0) {
            pending = *found->minutes;
            continue;
        }
        intervals.push_back(
            {static_cast<std::uint16_t>(pending), static_cast<std::uint16_t>(*found->minutes)});
        pending = -1;
    }
    if (pending >= 0) {
        intervals.resize(before);
        return LineVerdict::LeftOut;
    }
    return anyTime ? LineVerdict::Paired : LineVerdict::NoTime;
}

// The length of the UTF-8 sequence at `at`, or 0 when it is not a valid one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8Length(std::string_view text, std::size_t at, std::uint32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || surrogate || code > 0x10FFFF ? 0 : length;
}

// What a message box can show of a line: valid UTF-8, control characters as
// blanks, at most kMaxListedCharacters characters and an ellipsis.
std::string ListedText(std::string_view line)
{
    std::string shown;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        if (characters == kMaxListedCharacters) {
            shown += "\xE2\x80\xA6";
            break;
        }
        std::uint32_t code = 0;
        const std::size_t length = Utf8Length(line, at, code);
        if (length == 0) {
            shown += "\xEF\xBF\xBD"; // U+FFFD for a byte that starts no character
            ++at;
        } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            shown += ' ';
            at += length;
        } else {
            shown.append(line.substr(at, length));
            at += length;
        }
        ++characters;
    }
    return shown;
}

} // namespace

ClipboardReading ReadClipboardIntervals(std::string_view text)
{
    ClipboardReading reading;
    if (text.size() > kMaxClipboardBytes) {
        reading.tooLarge = true;
        return reading;
    }
    const bool ownCopy = LineAt(text, 0).text == OwnHeaderLine();
    std::size_t number = 0;
    for (std::size_t at = 0; at < text.size();) {
        const LineSpan line = LineAt(text, at);
        at = line.next;
        ++number;
        std::string_view scanned = line.text;
        if (ownCopy) {
            if (number == 1 || IsOwnTotalsLine(line.text)) {
                continue;
            }
            scanned = LeadingColumns(line.text, 2);
        }
        if (ReadLine(scanned, reading.intervals) != LineVerdict::LeftOut) {
            continue;
        }
        ++reading.leftOutCount;
        if (reading.leftOut.size() < kMaxListedLines) {
            reading.leftOut.push_back({number, ListedText(line.text)});
        }
    }
    return reading;
}

} // namespace tarvell
