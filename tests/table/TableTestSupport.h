#pragma once

#include "core/DayNightSplit.h"
#include "table/IntervalTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarvell::testing_support {

using Row = std::array<std::string, IntervalTable::ColCount>;
using Rows = std::vector<Row>;

inline Rows Snapshot(const IntervalTable& table)
{
    Rows rows(static_cast<std::size_t>(table.RowCount()));
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < IntervalTable::ColCount; ++col) {
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = table.Cell(col, row);
        }
    }
    return rows;
}

// The header texts the window writes when it is created.
inline void WriteHeader(IntervalTable& table)
{
    int col = 0;
    for (const std::string_view header : kHeaderTexts) {
        table.SetCell(col++, 0, std::string(header));
    }
}

inline NightPeriod DefaultNight()
{
    return NightPeriod{"22:00", "05:00", true, "1428"};
}

// A view that knows the table only through what it is told: its copy of the
// cells follows the notifications alone, so a change the table does not
// report leaves the copy behind. It also keeps what it showed at each
// immediate repaint.
class MirrorView : public IntervalTableObserver {
public:
    explicit MirrorView(IntervalTable& table, bool takeRowsInOneGo = true)
        : table_(table), rows_(Snapshot(table)), takeRowsInOneGo_(takeRowsInOneGo)
    {
        table_.SetObserver(this);
    }
    ~MirrorView() override { table_.SetObserver(nullptr); }
    MirrorView(const MirrorView&) = delete;
    MirrorView& operator=(const MirrorView&) = delete;

    void CellChanged(int col, int row) override
    {
        ++notifications;
        rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = table_.Cell(col, row);
    }
    void RowCountChanged(int rowCount) override
    {
        ++notifications;
        rows_.resize(static_cast<std::size_t>(rowCount));
    }
    void StepDone() override { repaints.push_back(rows_); }
    void RowsChanged(int firstRow, int lastRow) override
    {
        if (!takeRowsInOneGo_) {
            IntervalTableObserver::RowsChanged(firstRow, lastRow);
            return;
        }
        ++notifications;
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int col = 0; col < IntervalTable::ColCount; ++col) {
                rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) =
                    table_.Cell(col, row);
            }
        }
    }

    const Rows& Shown() const { return rows_; }

    int notifications = 0;
    std::vector<Rows> repaints; // what the view showed at each step an operation reported done

private:
    IntervalTable& table_;
    Rows rows_;
    bool takeRowsInOneGo_;
};

} // namespace tarvell::testing_support
