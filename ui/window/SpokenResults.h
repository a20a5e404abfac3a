#pragma once

#include "table/IntervalHistory.h"
#include "table/IntervalTable.h"

#include <QString>

// What a screen reader says of the table and its results, beside what the
// window shows (the texts on screen stay as they are).
namespace tarvell::ui {

// The number of intervals and the three totals as the totals row shows them,
// or that the table is empty.
QString ResultsSummary(const IntervalTable& table);

// The table's name with the number of intervals it holds: Orca says a
// table's name when the focus comes into it, but not its description.
QString TableName(const IntervalTable& table);

// The keys the table answers to, for its description (Where Am I on the
// table reads it).
QString TableKeys();

// A picked interval: it left the table, and its times went into the fields.
QString PickedNotice(const Interval& picked);

// How many intervals a paste brought into the table.
QString PastedNotice(int count);

// The name of the totals row's empty start cell.
QString TotalsRowName();

} // namespace tarvell::ui
