#pragma once

#include "table/IntervalHistory.h"
#include "table/IntervalTable.h"

#include <QString>

#include <string>

// What a screen reader says of the table and its results, beside what the
// window shows (the texts on screen stay as they are). Every sentence is
// written to be read aloud by a Brazilian Portuguese voice: a duration is
// told in words ("9 horas e 43 minutos", "9,72 horas"), since a voice reads
// "09:43" and "09.72" as times of day.
namespace tarvell::ui {

// A duration as a cell shows it ("09:43", "09.72", "-00:30"), in words; a
// text of another form is returned as it is.
QString SpokenDuration(const std::string& shown);

// The number of intervals and the three totals as the totals row shows them,
// or that the table is empty. With a `failure` (see WeightFailure), the totals
// row is stale, and the sentence says why instead of its totals.
QString ResultsSummary(const IntervalTable& table, const QString& failure = {});

// Why a pass could not compute the totals: the weight text does not convert.
QString WeightFailure(const std::string& weight);
// Why a pass could not compute the totals, for any other failure.
QString OtherFailure(const std::string& message);

// The table's name with the number of intervals it holds: Orca says a
// table's name when the focus comes into it, but not its description.
QString TableName(const IntervalTable& table);

// The keys the table answers to, for its description (Where Am I on the
// table reads it).
QString TableKeys();

// An Add put the interval into the table.
QString AddedNotice(const Interval& added);
// A picked interval: it left the table, and its times went into the fields.
QString PickedNotice(const Interval& picked);

// How many intervals a paste brought into the table.
QString PastedNotice(int count);

// The first press of Clear emptied the fields; the second one the table too,
// taking `count` intervals out.
QString FieldsClearedNotice();
QString TableClearedNotice(int count);

// What an undo (`undone`) or a redo did to the intervals, and what the entry
// fields got back, from `before` to `after`.
QString
HistoryNotice(bool undone, const HistoryOutcome& outcome, const EntryTexts& before, const EntryTexts& after);
// Undo or redo with nothing left at that end of the history.
QString NothingInHistoryNotice(bool undo);

// Esc put the field's earlier value back.
QString AbandonedNotice(const std::string& value);

// The name of the totals row's empty start cell.
QString TotalsRowName();

} // namespace tarvell::ui
