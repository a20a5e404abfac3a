#include "table/TableExport.h"
#include "table/Recalculation.h"
#include "table/TableOperations.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

namespace tarvell {
namespace {

using testing_support::DefaultNight;
using testing_support::WriteHeader;

TEST(TableExport, TheWholeTableAsTabSeparatedLinesAndAsHtml)
{
    IntervalTable table;
    WriteHeader(table);
    InsertInterval(table, "20:00", "23:30");
    InsertInterval(table, "08:00", "12:00");
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    table.SetCell(Column::Spare, 1, "never shown");
    EXPECT_EQ(TableAsTabSeparated(table),
              "Inicio\tFim\tDiurno\tNoturno\tTotal\n"
              "08:00\t12:00\t04:00\t00:00\t04:00\n"
              "20:00\t23:30\t02:00\t01:43\t03:43\n"
              "\tTotal\t06:00\t01:43\t07:43\n");
    EXPECT_EQ(TableAsHtml(table),
              "<table>\n"
              "<tr><th>Inicio</th><th>Fim</th><th>Diurno</th><th>Noturno</th><th>Total</th></tr>\n"
              "<tr><td>08:00</td><td>12:00</td><td>04:00</td><td>00:00</td><td>04:00</td></tr>\n"
              "<tr><td>20:00</td><td>23:30</td><td>02:00</td><td>01:43</td><td>03:43</td></tr>\n"
              "<tr><td></td><td>Total</td><td>06:00</td><td>01:43</td><td>07:43</td></tr>\n"
              "</table>\n");
}

TEST(TableExport, MarkupInACellIsEscaped)
{
    IntervalTable table;
    table.SetCell(Column::Start, 0, "<b>&\"");
    EXPECT_EQ(TableAsHtml(table).substr(0, 50), "<table>\n<tr><th>&lt;b&gt;&amp;&quot;</th><th></th>");
}

} // namespace
} // namespace tarvell
