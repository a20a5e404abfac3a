/*
 * Keeps a grid of texts where start and end cells that parse as HH:MM are held as minutes, and
 * where, after ShowDurations, the day, night and total cells of interval rows are formatted from
 * each row's stored split only when read. Every change to a row is bracketed by Count(row, -1)
 * before and Count(row, 1) after, so the running sums daySum_, nightSum_, nightCounts_ and
 * textTimeRows_ always match the rows. A showing counter, compared with each row's textsSince,
 * decides whether computed cells show the split or held texts, and KeepAsTexts freezes what a row
 * shows before anything changes it. Changes reach the observer at once, or as one RowsChanged span
 * when made between BeginBatch and EndBatch.
 */
#include "table/IntervalTable.h"

#include "core/WrittenClockTime.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tarvell {
namespace {

constexpr int kStartCol = ColumnIndex(Column::Start);
constexpr int kEndCol = ColumnIndex(Column::End);
// Loops over Day..Total and IsDurationColumn rely on the duration columns being contiguous, with
// Night between Day and Total.
constexpr int kFirstDurationCol = ColumnIndex(Column::Day);
constexpr int kLastDurationCol = ColumnIndex(Column::Total);
// SplitMinutes holds both ends to 0..1440, so no interval has more night.
constexpr std::size_t kMaxNightMinutes = 1440;

bool IsDurationColumn(int col)
{
    return col >= kFirstDurationCol && col <= kLastDurationCol;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The minutes of a text that ClockTimeText writes back exactly: two digits,
// a colon, minutes 00 to 59.
std::optional<std::uint16_t> ClockMinutes(std::string_view text)
{
    // Hours are not limited to 23, so "25:30" is accepted as 1530 minutes; only the minutes' first
    // digit is held to 0..5, which keeps the text identical to what ClockTimeText writes back.
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != ':' || text[3] < '0' ||
        text[3] > '5' || !IsDigit(text[4])) {
        return std::nullopt;
    }
    // For "08:30": hours 8 and minutes 30 give 8 * 60 + 30 = 510.
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    return static_cast<std::uint16_t>(hours * 60 + minutes);
}

using ClockText = std::array<char, 5>;

// ClockTimeText without a string.
ClockText ClockTextOf(std::uint16_t minutes)
{
    // The inverse of ClockMinutes: 510 gives hours 8 and rest 30, so "08:30". Held minutes never
    // exceed 99 * 60 + 59, so the hours always fit two digits.
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    return {static_cast<char>('0' + hours / 10),
            static_cast<char>('0' + hours % 10),
            ':',
            static_cast<char>('0' + rest / 10),
            static_cast<char>('0' + rest % 10)};
}

// Only start and end are copied and every other field keeps its default, so cached splits depend
// on the night period alone and weighting is applied only when durations are shown.
NightRule UnweightedPeriod(const NightRule& rule)
{
    NightRule period;
    period.start = rule.start;
    period.end = rule.end;
    return period;
}

} // namespace

// By default each cell of each row is reported on its own, ColCount calls per row.
void IntervalTableObserver::RowsChanged(int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = 0; col < IntervalTable::ColCount; ++col) {
            CellChanged(col, row);
        }
    }
}

// One count slot for each possible unweighted night length, 0 to 1440 minutes; the table starts
// with just the header and totals rows.
IntervalTable::IntervalTable() : nightCounts_(kMaxNightMinutes + 1, 0)
{
    SetRowCountQuietly(2);
}

// ---- rows and what they hold --------------------------------------------------

IntervalTable::Row IntervalTable::NewRow() const
{
    Row row;
    // textsSince equal to showing_ makes ShowsSplit false, so a new row's computed cells read
    // empty until the next showing.
    row.textsSince = showing_;
    return row;
}

// The texts are deep-copied because the unique_ptr cannot be shared between rows.
IntervalTable::Row IntervalTable::CopyOf(const Row& row)
{
    Row copy;
    if (row.texts) {
        copy.texts = std::make_unique<RowTexts>(*row.texts);
    }
    copy.textsSince = row.textsSince;
    copy.day = row.day;
    copy.night = row.night;
    copy.start = row.start;
    copy.end = row.end;
    copy.clockTimes = row.clockTimes;
    return copy;
}

std::string IntervalTable::HeldText(const Row& row, int col)
{
    return row.texts ? (*row.texts)[static_cast<std::size_t>(col)] : std::string();
}

// Writing an empty text into a row without texts allocates nothing, so rows that only ever held
// empty texts stay a null pointer.
void IntervalTable::Hold(Row& row, int col, std::string_view text)
{
    if (!row.texts) {
        if (text.empty()) {
            return;
        }
        row.texts = std::make_unique<RowTexts>();
    }
    (*row.texts)[static_cast<std::size_t>(col)].assign(text);
}

// A row of clock times and results keeps no texts at all.
void IntervalTable::DropEmptyTexts(Row& row)
{
    // Freeing the array when every text is empty keeps the rule that a row without texts reads
    // every held text as empty.
    if (row.texts && std::all_of(row.texts->begin(), row.texts->end(), [](const std::string& text) {
            return text.empty();
        })) {
        row.texts.reset();
    }
}

std::int64_t IntervalTable::WeightedNight(std::int32_t night) const
{
    // The factor applies only while the shown rule has weighting on; otherwise night minutes are
    // shown unchanged.
    return shownRule_.weightingOn ? WeightedMinutes(shownRule_.factor, night) : night;
}

Durations IntervalTable::ShownDurations(const Row& row) const
{
    // The same steps as SplitMinutes with the weighting: the 32-bit night
    // minutes, then the 64-bit total.
    const auto night = static_cast<std::int32_t>(WeightedNight(row.night));
    // The total is taken from the rounded weighted night, in 64 bits, so it matches what a
    // row-by-row pass would write.
    return {row.day, night, std::int64_t{row.day} + night};
}

std::string IntervalTable::ShownText(const Row& row, int col) const
{
    const Durations durations = ShownDurations(row);
    // Any duration column other than Day and Total is Night.
    const std::int64_t minutes = col == kFirstDurationCol  ? durations.day
                                 : col == kLastDurationCol ? durations.total
                                                           : durations.night;
    DurationBuffer buffer;
    return std::string(FormatDurationInto(minutes, shownMode_, buffer));
}

// The row's computed cells become the texts they show now, so that a change
// of its times or of the showing leaves them as they read.
void IntervalTable::KeepAsTexts(Row& row) const
{
    // A row not showing its split already holds the texts it shows, so there is nothing to freeze.
    if (!ShowsSplit(row)) {
        return;
    }
    for (int col = kFirstDurationCol; col <= kLastDurationCol; ++col) {
        Hold(row, col, ShownText(row, col));
    }
    // Matching the current showing turns ShowsSplit off, so the held texts are what the row shows
    // from now on.
    row.textsSince = showing_;
}

void IntervalTable::Split(Row& row) const
{
    // Rows with text times, and every row before the first showing, keep their old day and night;
    // Count ignores them in those cases.
    if (!row.clockTimes || !splitsKnown_) {
        return;
    }
    const DayNightSplit split = SplitMinutes(row.start, row.end, splitRule_);
    row.day = split.dayMinutes;
    row.night = split.nightMinutes;
}

// Adds (sign 1) or takes back (sign -1) a row's part of the sums.
void IntervalTable::Count(const Row& row, int sign)
{
    // The -1 and +1 calls must see the row in the same state as when it was counted, which is why
    // callers take a row out before changing it.
    if (!row.clockTimes) {
        textTimeRows_ += sign;
        return;
    }
    if (!splitsKnown_) {
        return;
    }
    daySum_ += sign * std::int64_t{row.day};
    nightSum_ += sign * std::int64_t{row.night};
    // row.night is at most 1440, the last slot of nightCounts_.
    nightCounts_[static_cast<std::size_t>(row.night)] += sign;
}

void IntervalTable::SetTime(Row& row, int col, std::string_view text)
{
    // The durations shown are those of the times the row has now.
    KeepAsTexts(row);
    Count(row, -1);
    const std::optional<std::uint16_t> minutes = ClockMinutes(text);
    // When the row already holds minutes and the new text parses, only the minute value changes.
    if (row.clockTimes && minutes) {
        (col == kStartCol ? row.start : row.end) = *minutes;
    } else {
        // Otherwise both minutes go back to texts first, so that the other time cell keeps reading
        // exactly as before.
        if (row.clockTimes) {
            Hold(row, kStartCol, ClockTimeText(row.start));
            Hold(row, kEndCol, ClockTimeText(row.end));
            row.clockTimes = false;
        }
        Hold(row, col, text);
        const std::optional<std::uint16_t> start = ClockMinutes(HeldText(row, kStartCol));
        const std::optional<std::uint16_t> end = ClockMinutes(HeldText(row, kEndCol));
        // Example: start held as "abc" and end as "12:00"; writing "08:00" to start makes both
        // parse, so the row goes back to minutes 480 and 720.
        if (start && end) {
            row.start = *start;
            row.end = *end;
            row.clockTimes = true;
            (*row.texts)[kStartCol].clear();
            (*row.texts)[kEndCol].clear();
            DropEmptyTexts(row);
        }
    }
    // The row is re-split under the current period before it is counted again, so the sums see the
    // new times.
    Split(row);
    Count(row, 1);
}

// ---- the table's interface ------------------------------------------------------

void IntervalTable::SetRowCountQuietly(int rows)
{
    const auto count = static_cast<std::size_t>(rows);
    // Rows about to be dropped are taken out of the sums while they still exist.
    for (std::size_t row = count; row < rows_.size(); ++row) {
        Count(rows_[row], -1);
    }
    if (count < rows_.size()) {
        rows_.resize(count);
        return;
    }
    rows_.reserve(count);
    while (rows_.size() < count) {
        rows_.push_back(NewRow());
        Count(rows_.back(), 1);
    }
}

void IntervalTable::SetRowCount(int rows)
{
    if (rows < 0) {
        throw std::out_of_range("IntervalTable: negative row count");
    }
    if (rows == RowCount()) {
        return;
    }
    SetRowCountQuietly(rows);
    // Keeps an open batch from reporting rows that are gone; with zero rows batchLast_ becomes -1
    // and the batch is empty.
    batchLast_ = std::min(batchLast_, rows - 1);
    if (observer_ != nullptr) {
        observer_->RowCountChanged(rows);
    }
}

std::string IntervalTable::Cell(int col, int row) const
{
    CheckCell(col, row);
    const Row& held = rows_[static_cast<std::size_t>(row)];
    // Order of sources: minutes for clock times, the formatted split for computed cells that show
    // it, then held text.
    if (held.clockTimes && (col == kStartCol || col == kEndCol)) {
        return ClockTimeText(col == kStartCol ? held.start : held.end);
    }
    if (IsDurationColumn(col) && ShowsSplit(held)) {
        return ShownText(held, col);
    }
    return HeldText(held, col);
}

void IntervalTable::SetCell(int col, int row, std::string_view text)
{
    CheckCell(col, row);
    Row& held = rows_[static_cast<std::size_t>(row)];
    if (col == kStartCol || col == kEndCol) {
        SetTime(held, col, text);
    } else {
        if (IsDurationColumn(col)) {
            // Freezing first keeps the row's other computed cells reading as they did once this
            // cell becomes a held text.
            KeepAsTexts(held);
        }
        Hold(held, col, text);
    }
    if (batchDepth_ > 0) {
        NoteChangedRow(row);
    } else if (observer_ != nullptr) {
        observer_->CellChanged(col, row);
    }
}

void IntervalTable::CopyRow(int from, int to)
{
    CheckCell(0, from);
    CheckCell(0, to);
    // Copying a row onto itself changes nothing, but it is still reported.
    if (from != to) {
        Row& target = rows_[static_cast<std::size_t>(to)];
        Count(target, -1);
        target = CopyOf(rows_[static_cast<std::size_t>(from)]);
        Count(target, 1);
    }
    if (batchDepth_ > 0) {
        NoteChangedRow(to);
    } else if (observer_ != nullptr) {
        observer_->RowsChanged(to, to);
    }
}

void IntervalTable::InsertRow(int row)
{
    if (row < 0 || row > RowCount()) {
        throw std::out_of_range("IntervalTable: row outside the table");
    }
    // The new row is counted as a text-time row, since a new row holds no clock times.
    rows_.insert(rows_.begin() + row, NewRow());
    Count(rows_[static_cast<std::size_t>(row)], 1);
    NotifyMovedRows(row);
}

void IntervalTable::RemoveRow(int row)
{
    CheckCell(0, row);
    Count(rows_[static_cast<std::size_t>(row)], -1);
    rows_.erase(rows_.begin() + row);
    // Same clamp as in SetRowCount, for the row that just went.
    batchLast_ = std::min(batchLast_, RowCount() - 1);
    NotifyMovedRows(row);
}

void IntervalTable::InsertRows(const std::vector<int>& before)
{
    if (before.empty()) {
        return;
    }
    if (!std::is_sorted(before.begin(), before.end()) || before.front() < 0 || before.back() > RowCount()) {
        throw std::out_of_range("IntervalTable: rows to insert outside the table or out of order");
    }
    // From the bottom up, every old row moves straight to its final place:
    // one move per row of the table, however many rows come in.
    const std::size_t oldCount = rows_.size();
    // The appended default rows are only placeholders: each slot is overwritten by a moved old row
    // or a NewRow before it is read, and they are never counted.
    rows_.resize(oldCount + before.size());
    std::size_t from = oldCount;   // old rows [0, from) have not moved yet
    std::size_t to = rows_.size(); // rows [to, end) are in place
    // Example: before {1, 1, 3} on 4 rows: old row 3 moves to 6 and a new row lands at 5, old rows
    // 2 and 1 move to 4 and 3 with a new row at 2, and the last new row lands at 1, giving new
    // rows at 1, 2 and 5.
    for (std::size_t k = before.size(); k-- > 0;) {
        const auto place = static_cast<std::size_t>(before[k]);
        while (from > place) {
            rows_[--to] = std::move(rows_[--from]);
        }
        rows_[--to] = NewRow();
        Count(rows_[to], 1);
    }
    NotifyMovedRows(before.front());
}

void IntervalTable::RemoveRows(const std::vector<int>& rows)
{
    if (rows.empty()) {
        return;
    }
    // A pair with a >= b anywhere means the list is not strictly ascending.
    const bool ascending = std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end();
    if (!ascending || rows.front() < 0 || rows.back() >= RowCount()) {
        throw std::out_of_range("IntervalTable: rows to remove outside the table or out of order");
    }
    auto next = rows.begin();
    // Rows before the first removed one stay put, so compaction starts there. For {1, 3} of 5
    // rows, rows 2 and 4 move to 1 and 2 and the table is cut to 3.
    std::size_t kept = static_cast<std::size_t>(rows.front());
    for (std::size_t row = kept; row < rows_.size(); ++row) {
        if (next != rows.end() && static_cast<std::size_t>(*next) == row) {
            ++next;
            Count(rows_[row], -1);
            continue;
        }
        rows_[kept++] = std::move(rows_[row]);
    }
    rows_.resize(kept);
    batchLast_ = std::min(batchLast_, RowCount() - 1);
    NotifyMovedRows(rows.front());
}

void IntervalTable::BlankRows(int firstRow, int lastRow)
{
    if (firstRow > lastRow) {
        return;
    }
    CheckCell(0, firstRow);
    CheckCell(0, lastRow);
    // The view hears of the rows that held any text, as if each were emptied
    // cell by cell.
    int firstChanged = lastRow + 1;
    int lastChanged = firstRow - 1;
    for (int index = firstRow; index <= lastRow; ++index) {
        Row& row = rows_[static_cast<std::size_t>(index)];
        // Whether the row showed anything is decided before clearing: clock times, a shown split,
        // or any non-empty text in Start..Total.
        bool held = row.clockTimes || ShowsSplit(row);
        Count(row, -1);
        row.clockTimes = false;
        // Stops the row from showing a split, so its computed cells read empty.
        row.textsSince = showing_;
        if (row.texts) {
            // Only Start to Total are cleared; columns outside that range keep their text.
            for (int col = kStartCol; col <= kLastDurationCol; ++col) {
                std::string& text = (*row.texts)[static_cast<std::size_t>(col)];
                held = held || !text.empty();
                text.clear();
            }
            DropEmptyTexts(row);
        }
        Count(row, 1);
        if (held) {
            firstChanged = std::min(firstChanged, index);
            lastChanged = index;
        }
    }
    if (firstChanged <= lastChanged) {
        NoteChangedRows(firstChanged, lastChanged);
    }
}

// Compares exactly as the Cell texts would, but clock times are formatted into a stack buffer
// instead of a string.
bool IntervalTable::PairGreater(int row, std::string_view start, std::string_view end) const
{
    CheckCell(0, row);
    const Row& held = rows_[static_cast<std::size_t>(row)];
    if (!held.clockTimes) {
        const std::string rowStart = HeldText(held, kStartCol);
        return rowStart > start || (rowStart == start && HeldText(held, kEndCol) > end);
    }
    const ClockText rowStart = ClockTextOf(held.start);
    const std::string_view startText(rowStart.data(), rowStart.size());
    if (startText != start) {
        return startText > start;
    }
    const ClockText rowEnd = ClockTextOf(held.end);
    return std::string_view(rowEnd.data(), rowEnd.size()) > end;
}

std::optional<ClockPair> IntervalTable::ClockTimesOf(int row) const
{
    CheckCell(0, row);
    const Row& held = rows_[static_cast<std::size_t>(row)];
    constexpr std::uint16_t kDayMinutes = 24 * 60;
    // Minutes can reach 99:59 through ClockMinutes, so the day range is checked here.
    if (!held.clockTimes || held.start >= kDayMinutes || held.end >= kDayMinutes) {
        return std::nullopt;
    }
    return ClockPair{held.start, held.end};
}

// ---- showing the durations ----------------------------------------------------------

bool IntervalTable::IntervalTimesAreClockTimes() const
{
    // With two rows or fewer there is no interval row to check.
    if (RowCount() <= 2) {
        return true;
    }
    // The header and totals rows are counted in textTimeRows_ too. If the only text-time rows are
    // those two, every interval row is held as minutes.
    const int outside = (rows_.front().clockTimes ? 0 : 1) + (rows_.back().clockTimes ? 0 : 1);
    return textTimeRows_ == outside;
}

void IntervalTable::SplitEveryRow(const NightRule& rule)
{
    const NightRule period = UnweightedPeriod(rule);
    // A change of weighting alone leaves the period equal, so nothing is re-split.
    if (splitsKnown_ && period.start == splitRule_.start && period.end == splitRule_.end) {
        return;
    }
    splitsKnown_ = true;
    splitRule_ = period;
    // The sums start again from zero; textTimeRows_ is left alone because counting text-time rows
    // does not depend on splits.
    daySum_ = 0;
    nightSum_ = 0;
    std::fill(nightCounts_.begin(), nightCounts_.end(), 0);
    for (Row& row : rows_) {
        if (row.clockTimes) {
            Split(row);
            Count(row, 1);
        }
    }
}

// The sums over every row held as minutes, less the header and the totals row.
// Weighted night minutes are rounded row by row, so they are summed by how
// many rows have each number of unweighted night minutes.
Durations IntervalTable::IntervalSums() const
{
    Durations sums;
    sums.day = daySum_;
    if (shownRule_.weightingOn) {
        // Summing per night length gives the same result as rounding each row's weighted night,
        // with at most 1441 weightings whatever the row count.
        for (std::size_t night = 0; night < nightCounts_.size(); ++night) {
            if (nightCounts_[night] != 0) {
                sums.night += nightCounts_[night] * WeightedNight(static_cast<std::int32_t>(night));
            }
        }
    } else {
        sums.night = nightSum_;
    }
    // The header and totals rows are in the sums when they hold clock times, so their parts are
    // taken back out here.
    for (const Row* outside : {&rows_.front(), &rows_.back()}) {
        if (outside->clockTimes) {
            sums.day -= outside->day;
            sums.night -= WeightedNight(outside->night);
        }
    }
    sums.total = sums.day + sums.night;
    return sums;
}

Durations IntervalTable::ShowDurations(const NightRule& rule, DisplayMode mode)
{
    // The sums and splits cover only rows held as minutes, so a text-time interval row would be
    // left out.
    if (RowCount() < 3 || !IntervalTimesAreClockTimes()) {
        throw std::logic_error("IntervalTable: durations shown without interval rows held as minutes");
    }
    Row& header = rows_.front();
    Row& totals = rows_.back();
    // Neither the header nor the totals row shows a split of its own.
    KeepAsTexts(header);
    KeepAsTexts(totals);
    SplitEveryRow(rule);
    // Every interval row whose textsSince is older now shows its split, which is how the pass
    // reaches every row without touching it.
    ++showing_;
    shownMode_ = mode;
    shownRule_ = rule;
    header.textsSince = showing_;
    totals.textsSince = showing_;
    const Durations sums = IntervalSums();
    DurationBuffer buffer;
    // The totals are held as texts, so they read the same after later edits until the next
    // showing.
    Hold(totals, kFirstDurationCol, FormatDurationInto(sums.day, mode, buffer));
    Hold(totals, ColumnIndex(Column::Night), FormatDurationInto(sums.night, mode, buffer));
    Hold(totals, kLastDurationCol, FormatDurationInto(sums.total, mode, buffer));
    // Row 0 is not reported because the header shows nothing new.
    NoteChangedRows(1, RowCount() - 1);
    return sums;
}

// ---- batches and notices ----------------------------------------------------------

void IntervalTable::BeginBatch()
{
    ++batchDepth_;
}

void IntervalTable::EndBatch()
{
    // Calls with no open batch are ignored, and only the outermost EndBatch reports.
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return;
    }
    // Resets to the empty span, first 0 and last -1.
    const int first = std::exchange(batchFirst_, 0);
    const int last = std::exchange(batchLast_, -1);
    if (observer_ != nullptr && first <= last) {
        observer_->RowsChanged(first, last);
    }
}

void IntervalTable::ReportStepDone() const
{
    if (observer_ != nullptr) {
        observer_->StepDone();
    }
}

void IntervalTable::CheckCell(int col, int row) const
{
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount()) {
        throw std::out_of_range("IntervalTable: cell outside the table");
    }
}

void IntervalTable::NoteChangedRow(int row)
{
    // first > last means the span is still empty.
    if (batchFirst_ > batchLast_) {
        batchFirst_ = row;
        batchLast_ = row;
        return;
    }
    batchFirst_ = std::min(batchFirst_, row);
    batchLast_ = std::max(batchLast_, row);
}

void IntervalTable::NoteChangedRows(int firstRow, int lastRow)
{
    if (batchDepth_ > 0) {
        // Noting both ends widens the span to cover the whole range.
        NoteChangedRow(firstRow);
        NoteChangedRow(lastRow);
    } else if (observer_ != nullptr) {
        observer_->RowsChanged(firstRow, lastRow);
    }
}

void IntervalTable::NotifyMovedRows(int firstRow) const
{
    if (observer_ == nullptr) {
        return;
    }
    observer_->RowCountChanged(RowCount());
    // After removing the last row, firstRow equals RowCount and only the new count is reported.
    if (firstRow < RowCount()) {
        observer_->RowsChanged(firstRow, RowCount() - 1);
    }
}

} // namespace tarvell
