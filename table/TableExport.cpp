#include "table/TableExport.h"

#include "table/TableLayout.h"

#include <string_view>

namespace tarvell {
namespace {

constexpr int kExportedColumns = ColumnIndex(Column::Total) + 1;

void AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

std::string TableAsTabSeparated(const IntervalTable& table)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(table.RowCount()) * 32);
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < kExportedColumns; ++col) {
            if (col > 0) {
                out += '\t';
            }
            out += table.Cell(col, row);
        }
        out += '\n';
    }
    return out;
}

std::string TableAsHtml(const IntervalTable& table)
{
    std::string out = "<table>\n";
    out.reserve(static_cast<std::size_t>(table.RowCount()) * 80);
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::string_view cell = row == 0 ? "th" : "td";
        out += "<tr>";
        for (int col = 0; col < kExportedColumns; ++col) {
            out += '<';
            out += cell;
            out += '>';
            AppendEscaped(out, table.Cell(col, row));
            out += "</";
            out += cell;
            out += '>';
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
    return out;
}

} // namespace tarvell
