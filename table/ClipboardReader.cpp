/*
 * Reads pasted text into intervals of minutes, one verdict per line and a shared list of notes.
 * ReadClipboardIntervals refuses text over kMaxClipboardBytes and otherwise runs a Reader, which
 * splits the text at LF, CR or CRLF, scans each line into ReportPieces, and reads it either as a
 * punch card, with times taken in order and paired, or by columns under a tab-separated header of
 * entry and exit words. A header stays in force until a line without a tab. Each recorded line
 * becomes a PastedLine that points into the flat intervals vector by first index and count.
 * ListedText makes the display text of a cell or line.
 */
#include "table/ClipboardReader.h"

#include "core/WrittenClockTime.h"
#include "table/ReportPieces.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tarvell {
namespace {

// The line that starts at `at`, and where the next one starts: after LF, CR or
// CRLF, or at the end.
struct LineSpan {
    std::string_view text;
    std::size_t next = 0;
};

// For "a\r\nb" at 0 the scan stops at index 1, the CRLF check moves next to 3 and the line is "a";
// a last line with no break returns next equal to the size, which ends the loop in Run, so a
// trailing break adds no empty line.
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

// Piece offsets are relative to the line, not to the whole text.
std::string_view PieceText(std::string_view line, const ReportPiece& piece)
{
    return line.substr(piece.begin, piece.end - piece.begin);
}

void AppendListed(std::string& list, std::string_view item)
{
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

// Only a count of exactly 1 takes the singular word.
std::string CountedPunches(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// What one line gives, before it is recorded.
struct LineOutcome {
    LineVerdict verdict = LineVerdict::Certain;
    bool recorded = true; // false for a line with no time-shaped text and no day mark
    std::string note;
    // The first date piece of the line; ReadOneLine turns its offsets into offsets within the
    // whole text.
    const ReportPiece* date = nullptr;
};

// The date is cleared here; callers that keep a date save it and put it back after.
LineOutcome LeftOut(std::string note)
{
    return {LineVerdict::LeftOut, true, std::move(note), nullptr};
}

// With a day mark the note starts with the mark's own text; otherwise it is the fixed suffix
// alone.
LineOutcome NoPunches(const ReportPiece* dayMark, std::string_view line)
{
    if (dayMark != nullptr) {
        return {LineVerdict::NoPunches,
                true,
                std::string(PieceText(line, *dayMark)) + ", sem marcações",
                nullptr};
    }
    return {LineVerdict::NoPunches, true, "sem marcações", nullptr};
}

// One entry or exit column's cell in a line under a header.
struct PunchCell {
    int times = 0;
    // Stays -1 until a time is taken; a cell with more than one time keeps only the last, but such
    // a cell refuses the line anyway.
    int minutes = -1;
    bool dotted = false;
    const ReportPiece* bad = nullptr; // a time that is none, or a signed one
};

// A header line's entry and exit columns, paired in order.
struct ColumnPair {
    std::size_t entry = 0;
    std::size_t exit = 0;
};

struct BlockHeader {
    std::vector<ColumnPair> pairs;
    // Indexed by column, so a column's name can be put into a note.
    std::vector<std::string> names; // of every column, as the header says it
};

// N tabs give N + 1 cells, empty ones included: "a\t\tb" gives "a", "", "b".
std::vector<std::string_view> SplitCells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t at = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', at)) {
        cells.push_back(line.substr(at, tab - at));
        at = tab + 1;
    }
    cells.push_back(line.substr(at));
    return cells;
}

// A line of words only, split by tabs, whose cells name entry and exit
// columns alternately, entry first.
std::optional<BlockHeader> ReadHeader(std::string_view line)
{
    BlockHeader header;
    constexpr std::size_t kNone = std::string_view::npos;
    // openEntry holds an entry column still waiting for its exit: a second entry before an exit,
    // or an exit with none open, refuses the header. Cells of other kinds are skipped for pairing
    // but still named, so entry, exit, other gives one pair (0, 1) and three names.
    std::size_t openEntry = kNone;
    const std::vector<std::string_view> cells = SplitCells(line);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        header.names.push_back(ListedText(cells[column]));
        const WordKind kind = ClassifyHeaderCell(cells[column]);
        if (kind == WordKind::Entry) {
            if (openEntry != kNone) {
                return std::nullopt;
            }
            openEntry = column;
        } else if (kind == WordKind::Exit) {
            if (openEntry == kNone) {
                return std::nullopt;
            }
            header.pairs.push_back({openEntry, column});
            openEntry = kNone;
        }
    }
    // At least one pair is needed, and an entry left without an exit refuses the header.
    if (header.pairs.empty() || openEntry != kNone) {
        return std::nullopt;
    }
    return header;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    ClipboardReading Run()
    {
        // Counts LF only, so this is a capacity hint: CR-only breaks make more lines and
        // unrecorded lines use fewer slots.
        reading_.lines.reserve(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1);
        // Numbers start at 1 and count every line, headers and unrecorded lines included, so they
        // match the line's position in the text.
        std::uint32_t number = 0;
        for (std::size_t at = 0; at < text_.size();) {
            const LineSpan line = LineAt(text_, at);
            ++number;
            ReadOneLine(number, at, line.text);
            at = line.next;
        }
        return std::move(reading_);
    }

private:
    void ReadOneLine(std::uint32_t number, std::size_t begin, std::string_view line)
    {
        ScanReportPieces(line, pieces_);
        const bool tabbed = line.find('\t') != std::string_view::npos;
        // A line without a tab ends any header block; later tabbed lines are read as punch cards
        // until a new header is accepted.
        if (!tabbed) {
            header_.reset();
        } else if (OnlyWords()) {
            if (std::optional<BlockHeader> header = ReadHeader(line)) {
                header_ = std::move(header);
                return;
            }
        }
        // Where this line's intervals begin in the shared vector, so they can be counted or
        // dropped afterwards.
        const std::size_t firstInterval = reading_.intervals.size();
        LineOutcome outcome = header_ ? ReadUnderHeader(line) : ReadPunchCard(line);
        if (!outcome.recorded) {
            return;
        }
        // Both readers add intervals pair by pair and may still refuse the line at a later pair,
        // so the intervals a left-out or no-punch line added are cut back here.
        if (outcome.verdict == LineVerdict::LeftOut || outcome.verdict == LineVerdict::NoPunches) {
            reading_.intervals.resize(firstInterval);
        }
        PastedLine pasted;
        pasted.number = number;
        // Offsets and lengths are kept as 32-bit values; the size cap on the text keeps them
        // within range.
        pasted.begin = static_cast<std::uint32_t>(begin);
        pasted.length = static_cast<std::uint32_t>(line.size());
        if (outcome.date != nullptr) {
            pasted.dateBegin = static_cast<std::uint32_t>(begin + outcome.date->begin);
            pasted.dateLength = static_cast<std::uint32_t>(outcome.date->end - outcome.date->begin);
        }
        pasted.firstInterval = static_cast<std::uint32_t>(firstInterval);
        pasted.intervalCount = static_cast<std::uint32_t>(reading_.intervals.size() - firstInterval);
        pasted.verdict = outcome.verdict;
        // A line with an empty note gets no note index at all.
        if (!outcome.note.empty()) {
            pasted.note = NoteIndex(std::move(outcome.note));
        }
        reading_.uncertainCount += outcome.verdict == LineVerdict::Uncertain ? 1 : 0;
        reading_.leftOutCount += outcome.verdict == LineVerdict::LeftOut ? 1 : 0;
        reading_.lines.push_back(pasted);
    }

    // Lines of a hostile text share their notes ("1 marcação, ..." a million
    // times), so that the notes stay within the text's own size.
    std::uint32_t NoteIndex(std::string note)
    {
        // try_emplace adds a note only when it is new, giving it the current size of notes as its
        // index, so equal notes share one entry and notes stay in first-seen order.
        const auto [found, added] =
            noteIndex_.try_emplace(std::move(note), static_cast<std::uint32_t>(reading_.notes.size()));
        if (added) {
            reading_.notes.push_back(found->first);
        }
        return found->second;
    }

    // True for a line with no pieces as well.
    bool OnlyWords() const
    {
        for (const ReportPiece& piece : pieces_) {
            if (piece.kind != PieceKind::Word) {
                return false;
            }
        }
        return true;
    }

    void AddInterval(int start, int end)
    {
        // Only reached with both values non-negative: Paired adds a pair only when both slots are
        // times, and a cell's minutes come only from pieces with minutes of 0 or more.
        reading_.intervals.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end)});
    }

    // A line read as a punch card: its punches in order, in pairs.
    LineOutcome ReadPunchCard(std::string_view line)
    {
        LineOutcome outcome;
        // After a duration word, later times are durations until an entry or exit word clears the
        // label.
        const ReportPiece* label = nullptr; // the duration label the times stand after
        const ReportPiece* dayMark = nullptr;
        const ReportPiece* invalid = nullptr;
        bool anyTime = false;
        std::string durations;
        std::string dotted;
        slots_.clear();
        for (const ReportPiece& piece : pieces_) {
            // Taken before the switch: a signed time is always a duration, and so is any time
            // while a label is open.
            const bool asDuration = label != nullptr || piece.kind == PieceKind::Signed;
            switch (piece.kind) {
            case PieceKind::Word:
                if (piece.word == WordKind::Duration) {
                    label = &piece;
                } else if (piece.word == WordKind::Entry || piece.word == WordKind::Exit) {
                    label = nullptr;
                } else if (piece.word == WordKind::DayOff && dayMark == nullptr) {
                    dayMark = &piece;
                }
                continue;
            case PieceKind::Date:
                // Only the first date of the line is kept.
                outcome.date = outcome.date != nullptr ? outcome.date : &piece;
                continue;
            case PieceKind::Placeholder:
                anyTime = true;
                // A placeholder after a label is ignored; otherwise it takes a slot as -1, so
                // pairing keeps positions: 08:00, placeholder, 13:00, 17:00 pairs 08:00 with the
                // placeholder and refuses the line.
                if (label == nullptr) {
                    slots_.push_back(-1);
                }
                continue;
            default:
                break;
            }
            anyTime = true;
            if (asDuration) {
                std::string item =
                    label != nullptr ? std::string(PieceText(line, *label)) + ' ' : std::string();
                AppendListed(durations, item + std::string(PieceText(line, piece)));
            } else if (piece.minutes < 0) {
                // Only the first invalid time is kept; Paired refuses the line with it before
                // looking at anything else.
                invalid = invalid != nullptr ? invalid : &piece;
            } else {
                slots_.push_back(piece.minutes);
                if (piece.kind == PieceKind::Dotted) {
                    AppendListed(dotted,
                                 std::string(PieceText(line, piece)) + " lido como " +
                                     ClockTimeText(piece.minutes));
                }
            }
        }
        // With no time-shaped text the line is recorded only when it carries a day mark.
        if (!anyTime) {
            outcome.recorded = dayMark != nullptr;
            outcome.verdict = LineVerdict::NoPunches;
            if (dayMark != nullptr) {
                outcome.note = NoPunches(dayMark, line).note;
            }
            return outcome;
        }
        // Paired returns a fresh outcome, so the date is saved and put back around it.
        const ReportPiece* date = outcome.date;
        outcome = Paired(line, invalid, dayMark, durations);
        outcome.date = date;
        // A line that paired cleanly still becomes Uncertain when it held durations or dotted
        // times; the note lists durations first, then dotted readings.
        if (outcome.verdict == LineVerdict::Certain && !(durations.empty() && dotted.empty())) {
            outcome.verdict = LineVerdict::Uncertain;
            outcome.note = durations.empty() ? dotted : "não são marcações: " + durations;
            if (!durations.empty() && !dotted.empty()) {
                outcome.note += "; " + dotted;
            }
        }
        return outcome;
    }

    // The punch card's slots (minutes, or -1 for a placeholder) in pairs.
    LineOutcome Paired(std::string_view line,
                       const ReportPiece* invalid,
                       const ReportPiece* dayMark,
                       const std::string& durations)
    {
        if (invalid != nullptr) {
            return LeftOut(std::string(PieceText(line, *invalid)) + " não é um horário válido");
        }
        std::size_t punches = 0;
        for (const int slot : slots_) {
            punches += slot >= 0 ? 1 : 0;
        }
        // Only placeholders or nothing: durations without a day mark leave the line out, anything
        // else counts as no punches.
        if (punches == 0) {
            if (dayMark == nullptr && !durations.empty()) {
                return LeftOut("só durações, nenhuma marcação: " + durations);
            }
            return NoPunches(dayMark, line);
        }
        // Placeholders count toward the slots: 08:00, 12:00, 13:00 gives three slots and is left
        // out with a note counting 3 punches.
        if (slots_.size() % 2 != 0) {
            return LeftOut(CountedPunches(punches, "marcação", "marcações") +
                           ", número ímpar: falta ou sobra uma");
        }
        // Each pair must be two times or two placeholders; slots 480, 720, -1, -1 give one
        // interval, 480 to 720.
        for (std::size_t k = 0; k < slots_.size(); k += 2) {
            if ((slots_[k] < 0) != (slots_[k + 1] < 0)) {
                return LeftOut("falta uma marcação");
            }
            if (slots_[k] >= 0) {
                AddInterval(slots_[k], slots_[k + 1]);
            }
        }
        // The default outcome: Certain, recorded, with no note.
        return {};
    }

    // A line of a block under a header: only its entry and exit columns.
    LineOutcome ReadUnderHeader(std::string_view line)
    {
        LineOutcome outcome;
        const BlockHeader& header = *header_;
        // One cell per header column; times in columns past the header's width are dropped at the
        // check below.
        cells_.assign(header.names.size(), PunchCell{});
        const ReportPiece* dayMark = nullptr;
        bool anyTime = false;
        std::size_t column = 0;
        std::size_t tab = line.find('\t');
        for (const ReportPiece& piece : pieces_) {
            // The column is found by counting tabs that come before the piece's start; after the
            // last tab, find returns npos, which is never below a begin, so the column stops
            // growing.
            while (tab < piece.begin) {
                ++column;
                tab = line.find('\t', tab + 1);
            }
            if (piece.kind == PieceKind::Date) {
                outcome.date = outcome.date != nullptr ? outcome.date : &piece;
            } else if (piece.kind == PieceKind::Word) {
                dayMark = dayMark == nullptr && piece.word == WordKind::DayOff ? &piece : dayMark;
            } else {
                anyTime = true;
                if (column < cells_.size()) {
                    TakeIntoCell(cells_[column], piece);
                }
            }
        }
        // A line with no times, day mark or date is not recorded, and the header stays in force.
        if (!anyTime && dayMark == nullptr && outcome.date == nullptr) {
            outcome.recorded = false;
            return outcome;
        }
        const ReportPiece* date = outcome.date;
        if (dayMark != nullptr && CellCount(line) < header.names.size()) {
            // A day mark over merged cells (a web page's colspan): the cells
            // after it no longer stand under their headers.
            outcome =
                OnlyZeroTimes() ? NoPunches(dayMark, line) : LeftOut("as colunas não batem com o cabeçalho");
        } else {
            outcome = PairedColumns(line, dayMark);
        }
        outcome.date = date;
        return outcome;
    }

    // One more cell than there are tabs.
    static std::size_t CellCount(std::string_view line)
    {
        std::size_t cells = 1;
        for (const char c : line) {
            cells += c == '\t' ? 1 : 0;
        }
        return cells;
    }

    // Any time reading other than 0 minutes, including an invalid negative one, makes this false.
    bool OnlyZeroTimes() const
    {
        for (const ReportPiece& piece : pieces_) {
            const bool time = piece.kind != PieceKind::Word && piece.kind != PieceKind::Date &&
                              piece.kind != PieceKind::Placeholder;
            if (time && piece.minutes != 0) {
                return false;
            }
        }
        return true;
    }

    // A signed or invalid time marks the cell bad, keeping the first such piece; a placeholder
    // leaves the cell as it was.
    static void TakeIntoCell(PunchCell& cell, const ReportPiece& piece)
    {
        if (piece.kind == PieceKind::Placeholder) {
            return;
        }
        if (piece.kind == PieceKind::Signed || piece.minutes < 0) {
            cell.bad = cell.bad != nullptr ? cell.bad : &piece;
            return;
        }
        ++cell.times;
        cell.minutes = piece.minutes;
        cell.dotted = cell.dotted || piece.kind == PieceKind::Dotted;
    }

    LineOutcome PairedColumns(std::string_view line, const ReportPiece* dayMark)
    {
        const BlockHeader& header = *header_;
        std::string dotted;
        // Pairs are checked in header order and the first fault refuses the line; intervals
        // already added for earlier pairs are dropped by ReadOneLine.
        for (const ColumnPair& pair : header.pairs) {
            for (const std::size_t column : {pair.entry, pair.exit}) {
                const PunchCell& cell = cells_[column];
                if (cell.bad != nullptr) {
                    return LeftOut(std::string(PieceText(line, *cell.bad)) + " em " + header.names[column] +
                                   " não é um horário válido");
                }
                if (cell.times > 1) {
                    return LeftOut("mais de um horário em " + header.names[column]);
                }
                if (cell.dotted) {
                    AppendListed(dotted, header.names[column]);
                }
            }
            const PunchCell& entry = cells_[pair.entry];
            const PunchCell& exit = cells_[pair.exit];
            // Entry and exit must both hold one time or both none; the note names the column that
            // is empty.
            if (entry.times != exit.times) {
                return LeftOut("falta a marcação de " +
                               header.names[entry.times == 0 ? pair.entry : pair.exit]);
            }
            if (entry.times == 1) {
                AddInterval(entry.minutes, exit.minutes);
            }
        }
        // Dotted times keep their intervals but make the line Uncertain, naming the columns they
        // stood in.
        if (!dotted.empty()) {
            return {LineVerdict::Uncertain,
                    true,
                    "horários com ponto lidos como horas e minutos em " + dotted,
                    nullptr};
        }
        // With no entry time in any pair the line has no punches, noted with its day mark if there
        // is one.
        bool any = false;
        for (const ColumnPair& pair : header.pairs) {
            any = any || cells_[pair.entry].times > 0;
        }
        return any ? LineOutcome{} : NoPunches(dayMark, line);
    }

    // A view of the caller's text: the text must outlive the Reader.
    std::string_view text_;
    ClipboardReading reading_;
    std::vector<ReportPiece> pieces_;
    std::vector<int> slots_;
    std::vector<PunchCell> cells_;
    std::optional<BlockHeader> header_;
    // Keys own their notes, so the index stays valid after each note string is moved in.
    std::unordered_map<std::string, std::uint32_t> noteIndex_;
};

// The length of the UTF-8 sequence at `at`, or 0 when it is not a valid one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8Length(std::string_view text, std::size_t at, std::uint32_t& code)
{
    // Bytes C3 A9 give length 2 and code 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is at least
    // 0x80 and is accepted; C0 80 decodes to 0, below 0x80, and gives 0.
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
    // A sequence cut short by the end of the text is invalid.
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

} // namespace

ClipboardReading ReadClipboardIntervals(std::string_view text)
{
    // The too-large reading carries no lines, intervals or notes.
    if (text.size() > kMaxClipboardBytes) {
        ClipboardReading refused;
        refused.tooLarge = true;
        return refused;
    }
    return Reader(text).Run();
}

std::string ListedText(std::string_view line)
{
    std::string shown;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        // The cap is checked before each character, so the end mark is added only when text
        // remains past kMaxListedCharacters characters.
        if (characters == kMaxListedCharacters) {
            shown += "\xE2\x80\xA6";
            break;
        }
        std::uint32_t code = 0;
        const std::size_t length = Utf8Length(line, at, code);
        // Skipping just one byte lets the next byte start a fresh sequence.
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
        // Counts characters, not bytes: a replaced byte or a four-byte sequence each counts as
        // one.
        ++characters;
    }
    return shown;
}

} // namespace tarvell
