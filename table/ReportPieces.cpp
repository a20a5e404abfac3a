/*
 * Cuts one line of report text into ReportPiece records with a PieceScanner whose cursor at_ only
 * moves forward. Run looks at the byte under the cursor: digits go to ReadNumber, which hands
 * colon times to FindWrittenClockTime and other digits to ReadAfterDigits for 07h58, 07.58 or
 * dates; '-' and '_' may start a placeholder; other ASCII punctuation and the UTF-8 separators are
 * stepped over; anything else is a word, classified by ClassifyWord. The free functions above the
 * class only inspect positions and never move the cursor. Pieces go in text order into the
 * caller's vector, which ScanReportPieces clears first.
 */
#include "table/ReportPieces.h"

#include "core/WrittenClockTime.h"

#include <array>
#include <optional>

namespace tarvell {
namespace {

bool IsDigitAt(std::string_view text, std::size_t at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The UTF-8 blanks and dashes that separate words as a space does: no-break
// spaces, en and em dashes, the minus sign.
std::size_t SeparatorLength(std::string_view text, std::size_t at)
{
    static constexpr std::array<std::string_view, 5> kSeparators{
        "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x93", "\xE2\x80\x94", "\xE2\x88\x92"};
    if (text[at] != '\xC2' && text[at] != '\xE2') {
        return 0;
    }
    for (const std::string_view separator : kSeparators) {
        if (text.substr(at, separator.size()) == separator) {
            return separator.size();
        }
    }
    return 0;
}

bool IsWordByte(std::string_view text, std::size_t at)
{
    // Any non-ASCII byte that does not start a separator belongs to a word, so multi-byte letters
    // stay inside it; digits, points and blanks end it.
    return IsAsciiLetter(text[at]) ||
           (static_cast<unsigned char>(text[at]) >= 0x80 && SeparatorLength(text, at) == 0);
}

// Where the sign of the digits at `digits` begins, or npos. A sign stands
// right before the digits, and is a sign, not a dash between two times,
// when a blank, an opening bracket, a colon or the start of the text comes
// before it.
std::size_t SignAt(std::string_view text, std::size_t digits)
{
    std::size_t sign = 0;
    // Example: in "08:00-09:00" the digits at 6 have '-' before them, but '0' precedes that dash,
    // so npos comes back and the dash only joins two times; in "(-00:14" the '(' makes it a sign
    // at 1.
    if (digits >= 1 && (text[digits - 1] == '-' || text[digits - 1] == '+')) {
        sign = digits - 1;
    } else if (digits >= 3 && text.substr(digits - 3, 3) == "\xE2\x88\x92") {
        sign = digits - 3;
    } else {
        return std::string_view::npos;
    }
    if (sign == 0) {
        return sign;
    }
    const char before = text[sign - 1];
    const bool signs = before == ' ' || before == '\t' || before == '(' || before == '[' || before == ':' ||
                       before == '=' || text.substr(0, sign).ends_with("\xC2\xA0");
    return signs ? sign : std::string_view::npos;
}

int TimeMinutes(int hours, int minutes)
{
    // -1 marks a time-shaped value out of range: 25 and 00 give -1, while 8 and 5 give 485.
    return hours <= 23 && minutes <= 59 ? hours * 60 + minutes : -1;
}

int NumberAt(std::string_view text, std::size_t at, std::size_t end)
{
    int value = 0;
    for (std::size_t i = at; i < end; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Two digits at `at` that end there: no digit or letter follows.
bool TwoDigitsEndAt(std::string_view text, std::size_t at)
{
    // Example: "07h58" at the end of the text or before a blank passes at the 5, but "07h58m" and
    // "07h580" fail, so longer numbers and units are not cut into a time.
    return IsDigitAt(text, at) && IsDigitAt(text, at + 1) &&
           (at + 2 == text.size() || (!IsDigitAt(text, at + 2) && !IsAsciiLetter(text[at + 2])));
}

// Groups of at most four digits, split by one kind of separator: the end of
// a date, or nothing.
std::optional<std::size_t> DateEnd(std::string_view text, std::size_t at, std::size_t digitsEnd)
{
    const char separator = text[digitsEnd];
    if (separator != '/' && separator != '-' && separator != '.') {
        return std::nullopt;
    }
    std::size_t groups = 1;
    std::size_t end = digitsEnd;
    // Each pass adds one group after the separator, at most two more, so three groups in all; a
    // group longer than four digits rejects the whole date.
    while (end < text.size() && text[end] == separator && IsDigitAt(text, end + 1) && groups < 3) {
        std::size_t next = end + 1;
        while (IsDigitAt(text, next)) {
            ++next;
        }
        if (next - end - 1 > 4) {
            return std::nullopt;
        }
        end = next;
        ++groups;
    }
    // '/' accepts day and month alone (01/12), while '-' and '.' need three groups, so a range
    // such as 08-12 is no date. Trace: "01/12/2026" reads groups ending at 5 and 10 and returns
    // 10.
    const bool enough = separator == '/' ? groups >= 2 : groups == 3;
    if (!enough || digitsEnd - at > 4 || IsDigitAt(text, end)) {
        return std::nullopt;
    }
    return end;
}

// Each branch of Run advances at_ by at least one byte, so the scan always ends.
class PieceScanner {
public:
    PieceScanner(std::string_view text, std::vector<ReportPiece>& pieces) : text_(text), pieces_(pieces) {}

    void Run()
    {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c >= '0' && c <= '9') {
                ReadNumber();
            } else if (static_cast<unsigned char>(c) < 0x80 && !IsAsciiLetter(c)) {
                if ((c != '-' && c != '_') || !ReadPlaceholder()) {
                    ++at_;
                }
            } else if (const std::size_t separator = SeparatorLength(text_, at_); separator > 0) {
                at_ += separator;
            } else {
                ReadWord();
            }
        }
    }

private:
    void Add(PieceKind kind, std::size_t begin, std::size_t end, int minutes = -1)
    {
        pieces_.push_back({kind, begin, end, minutes, WordKind::Other});
    }

    // A time, signed when a sign stands before it (the piece then begins
    // with the sign).
    void AddTime(PieceKind plain, std::size_t begin, std::size_t end, int minutes)
    {
        const std::size_t sign = SignAt(text_, begin);
        if (sign == std::string_view::npos) {
            Add(plain, begin, end, minutes);
        } else {
            Add(PieceKind::Signed, sign, end, minutes);
        }
    }

    void ReadNumber()
    {
        const std::size_t begin = at_;
        std::size_t runEnd = begin;
        while (runEnd < text_.size() && (IsDigitAt(text_, runEnd) || text_[runEnd] == ':')) {
            ++runEnd;
        }
        std::size_t pieceEnd = runEnd;
        // Trailing colons are dropped, stopping at the digit at begin, so "8:" followed by text is
        // not sent as a clock.
        while (text_[pieceEnd - 1] == ':') {
            --pieceEnd;
        }
        if (text_.substr(begin, pieceEnd - begin).find(':') != std::string_view::npos) {
            const std::optional<WrittenClockTime> found = FindWrittenClockTime(text_, begin);
            // When the written time gives no minutes, the piece keeps -1 as ReportPiece documents.
            AddTime(PieceKind::Clock, begin, found->end, found->minutes.value_or(-1));
            at_ = found->end;
            return;
        }
        std::size_t digitsEnd = begin;
        while (IsDigitAt(text_, digitsEnd)) {
            ++digitsEnd;
        }
        at_ = digitsEnd;
        if (digitsEnd < text_.size()) {
            ReadAfterDigits(begin, digitsEnd);
        }
    }

    // 07h58, 07.58 or a date after the digits at begin..digitsEnd.
    void ReadAfterDigits(std::size_t begin, std::size_t digitsEnd)
    {
        const char next = text_[digitsEnd];
        const bool hourDigits = digitsEnd - begin <= 2;
        const int hours = hourDigits ? NumberAt(text_, begin, digitsEnd) : 0;
        // Trace: "7h05" gives hours 7, minutes 5, 425 minutes and a piece over bytes 0 to 4;
        // "25h00" is still added, with -1.
        if ((next == 'h' || next == 'H') && hourDigits && TwoDigitsEndAt(text_, digitsEnd + 1)) {
            const int minutes = NumberAt(text_, digitsEnd + 1, digitsEnd + 3);
            AddTime(PieceKind::Clock, begin, digitsEnd + 3, TimeMinutes(hours, minutes));
            at_ = digitsEnd + 3;
            return;
        }
        // A second point three bytes on, as in "01.12.2026", sends the text to the date check
        // instead.
        const bool dateFollows = next == '.' && digitsEnd + 3 < text_.size() && text_[digitsEnd + 3] == '.';
        const bool afterPoint = begin > 0 && text_[begin - 1] == '.';
        if (next == '.' && hourDigits && !afterPoint && !dateFollows &&
            TwoDigitsEndAt(text_, digitsEnd + 1)) {
            const int minutes = TimeMinutes(hours, NumberAt(text_, digitsEnd + 1, digitsEnd + 3));
            // A dotted shape that is no time, such as "12.75", adds no piece since it reads as a
            // decimal; the cursor still skips its fraction so "75" is not read again.
            if (minutes >= 0) {
                AddTime(PieceKind::Dotted, begin, digitsEnd + 3, minutes);
            }
            at_ = digitsEnd + 3;
            return;
        }
        if (const std::optional<std::size_t> end = DateEnd(text_, begin, digitsEnd)) {
            Add(PieceKind::Date, begin, *end);
            at_ = *end;
        }
    }

    // --:--, -:-, __:__: an empty punch column.
    bool ReadPlaceholder()
    {
        const auto isFill = [&](std::size_t at) {
            return at < text_.size() && (text_[at] == '-' || text_[at] == '_');
        };
        std::size_t end = at_;
        // One or two fill bytes before the colon, then one or two after it.
        while (isFill(end) && end - at_ < 2) {
            ++end;
        }
        if (end >= text_.size() || text_[end] != ':' || !isFill(end + 1)) {
            return false;
        }
        std::size_t fillEnd = end + 1;
        while (isFill(fillEnd) && fillEnd - end - 1 < 2) {
            ++fillEnd;
        }
        // A third fill byte after, or a fill byte right before the start, rejects the mark, so
        // "---:--" gives no placeholder; when at_ is 0 the probe goes to size(), which isFill
        // refuses.
        if (isFill(fillEnd) || isFill(at_ == 0 ? text_.size() : at_ - 1)) {
            return false;
        }
        Add(PieceKind::Placeholder, at_, fillEnd);
        at_ = fillEnd;
        return true;
    }

    void ReadWord()
    {
        const std::size_t begin = at_;
        while (at_ < text_.size() && IsWordByte(text_, at_)) {
            ++at_;
        }
        // The word ends at the first point, digit or blank, so "Trab." is classified as "Trab".
        const WordKind kind = ClassifyWord(text_.substr(begin, at_ - begin));
        pieces_.push_back({PieceKind::Word, begin, at_, -1, kind});
    }

    std::string_view text_;
    std::vector<ReportPiece>& pieces_;
    std::size_t at_ = 0;
};

} // namespace

void ScanReportPieces(std::string_view text, std::vector<ReportPiece>& pieces)
{
    pieces.clear();
    PieceScanner(text, pieces).Run();
}

} // namespace tarvell
