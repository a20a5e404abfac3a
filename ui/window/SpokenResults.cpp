#include "ui/window/SpokenResults.h"

#include "table/TableLayout.h"

#include <string>

namespace tarvell::ui {
namespace {

QString SpokenCell(const IntervalTable& table, Column column, int row)
{
    return QString::fromStdString(table.Cell(column, row));
}

int IntervalCount(const IntervalTable& table)
{
    return table.RowCount() - 2;
}

QString IntervalCountText(int count)
{
    return count == 1 ? QStringLiteral("1 intervalo") : QStringLiteral("%1 intervalos").arg(count);
}

} // namespace

QString ResultsSummary(const IntervalTable& table)
{
    const int count = IntervalCount(table);
    if (count <= 0) {
        return QStringLiteral("Tabela vazia.");
    }
    const int totals = table.RowCount() - 1;
    return QStringLiteral("%1; totais: diurno %2, noturno %3, total %4.")
        .arg(IntervalCountText(count),
             SpokenCell(table, Column::Day, totals),
             SpokenCell(table, Column::Night, totals),
             SpokenCell(table, Column::Total, totals));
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

QString PickedNotice(const Interval& picked)
{
    return QStringLiteral("Intervalo de %1 a %2 tirado da tabela para Início e Fim.")
        .arg(QString::fromStdString(picked.start), QString::fromStdString(picked.end));
}

QString PastedNotice(int count)
{
    return count == 1 ? QStringLiteral("1 intervalo colado.")
                      : QStringLiteral("%1 intervalos colados.").arg(count);
}

QString TotalsRowName()
{
    return QStringLiteral("Linha de totais");
}

} // namespace tarvell::ui
