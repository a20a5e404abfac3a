#pragma once

#include "core/DayNightSplit.h"
#include "table/IntervalTable.h"
#include "table/Recalculation.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tarvell::fuzz {

// One table driven by the table operations, beside a plain model of the
// intervals it must hold. Every operation is followed by the checks of what
// must hold after it; a broken one aborts the run.
class TableSession {
public:
    TableSession();

    // Inserts only what the entry fields can give: a valid clock time with
    // digits in its pieces. Returns whether the pair was inserted.
    bool Insert(const std::string& start, const std::string& end);
    // Removes interval row 1 + choice modulo the number of intervals, if any.
    void Remove(unsigned choice);
    void Clear();
    void Recalculate(DisplayMode mode, const NightPeriod& night);

    int Intervals() const { return static_cast<int>(model_.size()); }

private:
    using Row = std::array<std::string, IntervalTable::ColCount>;
    using Rows = std::vector<Row>;

    Rows Snapshot() const;
    Row RowOf(int row) const;
    void CheckShape(const char* after) const;
    // Rows [first, last] of the table equal rows [first + shift, ...] of before.
    void CheckRowsKept(const Rows& before, int first, int last, int shift, const char* after) const;
    void CheckPassResults(const Rows& before, DisplayMode mode, const NightPeriod& night) const;

    IntervalTable table_;
    std::vector<std::pair<std::string, std::string>> model_; // sorted, equal pairs in entry order
    std::string totalsLabel_;                                // column 1 of the totals row
};

} // namespace tarvell::fuzz
