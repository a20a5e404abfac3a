/*
 * Turns the interval table's contents and the outcomes of edits into Portuguese sentences for a
 * screen reader: a summary with totals, the table's name and keys, and one-line notices after
 * adding, picking, pasting, clearing, undoing and redoing. Durations shown as "H:MM" or "H.MM" are
 * spoken as hours and minutes or as hours and hundredths, and any other text is returned as shown.
 * The table is read as having two rows besides its intervals, the last being the totals row. No
 * function keeps any state.
 */
#include "ui/window/SpokenResults.h"

#include "table/TableLayout.h"

#include <QRegularExpression>

#include <string>

namespace tarvell::ui {
namespace {

int IntervalCount(const IntervalTable& table)
{
    // Two rows that are not intervals are subtracted, so a table with fewer than two rows gives a
    // negative count, which callers treat as empty.
    return table.RowCount() - 2;
}

QString Counted(qint64 count, const char* one, const char* many)
{
    // Only exactly 1 takes the singular; 0 and negative counts take the plural, as in "0 minutos".
    return count == 1 ? QStringLiteral("1 ") + QString::fromUtf8(one)
                      : QStringLiteral("%1 ").arg(count) + QString::fromUtf8(many);
}

QString IntervalCountText(qint64 count)
{
    return Counted(count, "intervalo", "intervalos");
}

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IntervalText(const Interval& interval)
{
    return QStringLiteral("intervalo de %1 a %2").arg(Text(interval.start), Text(interval.end));
}

QString Capitalised(QString text)
{
    if (!text.isEmpty()) {
        // Only the first UTF-16 unit is upper-cased, enough for the lowercase "intervalo" these
        // notices begin with.
        text[0] = text[0].toUpper();
    }
    return text;
}

// Hours and minutes: "9 horas e 43 minutos", "2 horas", "43 minutos".
QString SpokenMinutesMode(qint64 hours, qint64 minutes)
{
    if (hours == 0 && minutes == 0) {
        // With both parts at zero the join would be empty, so zero is spoken outright.
        return QStringLiteral("0 minutos");
    }
    QStringList parts;
    if (hours != 0) {
        parts.append(Counted(hours, "hora", "horas"));
    }
    if (minutes != 0) {
        parts.append(Counted(minutes, "minuto", "minutos"));
    }
    return parts.join(QStringLiteral(" e "));
}

// Hours and hundredths, with the decimal comma a Portuguese voice reads as
// one: "9,72 horas", "2 horas", "0,50 hora".
QString SpokenCentesimalMode(qint64 hours, const QString& hundredths)
{
    // Whole hours drop the fraction: "2.00" becomes "2 horas" and "1.00" becomes "1 hora".
    if (hundredths == QLatin1String("00")) {
        return Counted(hours, "hora", "horas");
    }
    return QStringLiteral("%1,%2 ").arg(hours).arg(hundredths) +
           (hours < 2 ? QStringLiteral("hora") : QStringLiteral("horas"));
}

} // namespace

QString SpokenDuration(const std::string& shown)
{
    // The groups are: an optional minus, the hours, the separator that picks the mode, an optional
    // minus after it, and exactly two digits. For example, "-9:43" becomes "menos 9 horas e 43
    // minutos".
    static const QRegularExpression kDuration(QStringLiteral("^(-?)(\\d+)([:.])(-?)(\\d\\d)$"));
    QString text = Text(shown);
    const QRegularExpressionMatch match = kDuration.match(text);
    bool hoursRead = false;
    // Hours too long for qint64 fail to parse, so such a text, like one that does not match, is
    // returned as shown.
    const qint64 hours = match.hasMatch() ? match.captured(2).toLongLong(&hoursRead) : 0;
    if (!hoursRead) {
        return text;
    }
    // A minus on either side of the separator makes the whole duration negative.
    const bool negative = !match.captured(1).isEmpty() || !match.captured(4).isEmpty();
    const QString spoken = match.captured(3) == QLatin1String(":")
                               ? SpokenMinutesMode(hours, match.captured(5).toLongLong())
                               : SpokenCentesimalMode(hours, match.captured(5));
    return negative ? QStringLiteral("menos ") + spoken : spoken;
}

QString ResultsSummary(const IntervalTable& table, const QString& failure)
{
    const int count = IntervalCount(table);
    // A count of zero or below, including a negative one from a short table, reads as empty before
    // any failure is considered.
    if (count <= 0) {
        return QStringLiteral("Tabela vazia.");
    }
    if (!failure.isEmpty()) {
        // With a failure, the totals are left out and the failure's own sentence follows the
        // count.
        return QStringLiteral("%1; totais não calculados: %2").arg(IntervalCountText(count), failure);
    }
    // The totals are read from the last row.
    const int totals = table.RowCount() - 1;
    return QStringLiteral("%1; totais: diurno %2, noturno %3, total %4.")
        .arg(IntervalCountText(count),
             SpokenDuration(table.Cell(Column::Day, totals)),
             SpokenDuration(table.Cell(Column::Night, totals)),
             SpokenDuration(table.Cell(Column::Total, totals)));
}

QString WeightFailure(const std::string& weight)
{
    if (weight.empty()) {
        // An empty weight and one that is not an integer get different sentences; the latter
        // quotes the value.
        return QStringLiteral("o Número do peso noturno está vazio.");
    }
    return QStringLiteral("o Número do peso noturno, %1, não é um número inteiro.").arg(Text(weight));
}

QString OtherFailure(const std::string& message)
{
    return Text(message) + QLatin1Char('.');
}

QString TableName(const IntervalTable& table)
{
    const int count = IntervalCount(table);
    return QStringLiteral("Horas, ") +
           (count <= 0 ? QStringLiteral("nenhum intervalo") : IntervalCountText(count));
}

QString TableKeys()
{
    return QStringLiteral(
        "Esquerda e Direita leem a linha célula por célula; Ctrl+C copia a tabela; "
        "Ctrl+V cola intervalos; Ctrl+Z desfaz e Ctrl+Shift+Z refaz a última alteração dos intervalos.");
}

QString AddedNotice(const Interval& added)
{
    return Capitalised(IntervalText(added)) + QStringLiteral(" adicionado.");
}

QString PickedNotice(const Interval& picked)
{
    return Capitalised(IntervalText(picked)) + QStringLiteral(" tirado da tabela para Início e Fim.");
}

QString PastedNotice(int count)
{
    return count == 1 ? QStringLiteral("1 intervalo colado.")
                      : QStringLiteral("%1 intervalos colados.").arg(count);
}

QString FieldsClearedNotice()
{
    return QStringLiteral("Campos limpos.");
}

QString TableClearedNotice(int count)
{
    // The participle agrees with the count: "Tabela limpa: 1 intervalo retirado." but "3
    // intervalos retirados."
    return QStringLiteral("Tabela limpa: %1 %2.")
        .arg(IntervalCountText(count), count == 1 ? QStringLiteral("retirado") : QStringLiteral("retirados"));
}

namespace {

QString UndoneChange(const HistoryOutcome& outcome)
{
    const auto count = static_cast<qint64>(outcome.intervalCount);
    switch (outcome.kind) {
    case HistoryStepKind::Add:
        // Add and Pick dereference outcome.interval, so an outcome of either kind must carry an
        // interval.
        return IntervalText(*outcome.interval) + QStringLiteral(" retirado");
    case HistoryStepKind::Pick:
        return IntervalText(*outcome.interval) + QStringLiteral(" de volta à tabela");
    case HistoryStepKind::Clear:
        return IntervalCountText(count) + QStringLiteral(" de volta à tabela");
    case HistoryStepKind::Paste:
        return count == 1 ? QStringLiteral("1 intervalo colado retirado")
                          : QStringLiteral("%1 intervalos colados retirados").arg(count);
    }
    // Reached only for a kind outside the four cases; the notice then holds just its prefix and
    // full stop.
    return {};
}

QString RedoneChange(const HistoryOutcome& outcome)
{
    const auto count = static_cast<qint64>(outcome.intervalCount);
    switch (outcome.kind) {
    case HistoryStepKind::Add:
        return IntervalText(*outcome.interval) + QStringLiteral(" adicionado");
    case HistoryStepKind::Pick:
        return IntervalText(*outcome.interval) + QStringLiteral(" tirado da tabela para Início e Fim");
    case HistoryStepKind::Clear:
        return QStringLiteral("tabela limpa, ") + IntervalCountText(count) +
               (count == 1 ? QStringLiteral(" retirado") : QStringLiteral(" retirados"));
    case HistoryStepKind::Paste:
        return count == 1 ? QStringLiteral("1 intervalo colado")
                          : QStringLiteral("%1 intervalos colados").arg(count);
    }
    return {};
}

// What the entry fields got: "Início e Fim limpos", "Início volta a 20:00 e
// Fim a 23:30", "Fim volta a 12:00"; nothing when they kept their texts.
QString EntryChange(const EntryTexts& before, const EntryTexts& after)
{
    const bool startChanged = before.start != after.start;
    const bool endChanged = before.end != after.end;
    if (!startChanged && !endChanged) {
        return {};
    }
    // Both fields at "00:00" count as emptied only when both changed; a single field back at 00:00
    // is spoken as "volta a 00:00".
    const bool emptied = after.start == "00:00" && after.end == "00:00";
    if (emptied && startChanged && endChanged) {
        return QStringLiteral("Início e Fim limpos.");
    }
    if (startChanged && endChanged) {
        return QStringLiteral("Início volta a %1 e Fim a %2.").arg(Text(after.start), Text(after.end));
    }
    return startChanged ? QStringLiteral("Início volta a %1.").arg(Text(after.start))
                        : QStringLiteral("Fim volta a %1.").arg(Text(after.end));
}

} // namespace

QString
HistoryNotice(bool undone, const HistoryOutcome& outcome, const EntryTexts& before, const EntryTexts& after)
{
    // For example, undoing a paste of 3 with the fields unchanged gives "Desfeito: 3 intervalos
    // colados retirados."
    QString notice = (undone ? QStringLiteral("Desfeito: ") + UndoneChange(outcome)
                             : QStringLiteral("Refeito: ") + RedoneChange(outcome)) +
                     QLatin1Char('.');
    if (const QString fields = EntryChange(before, after); !fields.isEmpty()) {
        // The sentence about the fields carries its own full stop.
        notice += QLatin1Char(' ') + fields;
    }
    return notice;
}

QString NothingInHistoryNotice(bool undo)
{
    return undo ? QStringLiteral("Nada a desfazer.") : QStringLiteral("Nada a refazer.");
}

QString AbandonedNotice(const std::string& value)
{
    return QStringLiteral("Valor de volta: %1.").arg(Text(value));
}

QString TotalsRowName()
{
    return QStringLiteral("Linha de totais");
}

} // namespace tarvell::ui
