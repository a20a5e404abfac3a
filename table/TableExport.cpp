/*
 * Renders the table for the clipboard in three forms, tab-separated text, an HTML document and
 * Gnumeric's XML, each walking every row and the columns Start to Total. The HTML and Gnumeric
 * writers pass each cell through ValueOf, which splits the text at its first ':' or '.' with
 * SplitAt and turns it into a number: a fraction of a day for colon texts, decimal hours for
 * pointed durations. A cell that does not parse stays text, and row 0 is always header text.
 */
#include "table/TableExport.h"

#include "table/TableLayout.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace tarvell {
namespace {

// Columns Start to Total; Spare is left out of every export.
constexpr int kExportedColumns = ColumnIndex(Column::Total) + 1;
// Beyond this many hours a duration is no number a spreadsheet shows well,
// and its minutes could overflow: such a cell goes as text.
constexpr std::int64_t kMaxHours = std::int64_t{1} << 40;

void AppendEscaped(std::string& out, std::string_view text)
{
    // Escapes the four characters that break element text and double-quoted attributes; used for
    // the HTML and the Gnumeric XML alike.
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

// A complete document, so that a spreadsheet knows the charset. LibreOffice
// Calc takes a number from a cell only with both sdval and sdnum: "1033" says
// sdval is written with a point, whatever Calc's own locale, and "0" shows the
// value in that locale; of the duration formats only Calc's built-in
// [HH]:MM:SS survives a paste. Microsoft Excel reads x:num and the
// mso-number-format of the cell's class instead.
constexpr std::string_view kHtmlHead =
    "<!DOCTYPE html>\n"
    "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
    "<head>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
    "<title>Tarvell</title>\n"
    "<style>\n"
    "td.hora {mso-number-format:\"hh\\:mm\";}\n"
    "td.duracao {mso-number-format:\"\\[h\\]\\:mm\";}\n"
    "td.centesimal {mso-number-format:\"0\\.00\";}\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
    "<table>\n";

enum class CellKind { Header, TimeOfDay, Duration };

CellKind KindOf(int col)
{
    // Start and End are times of day; Day, Night and Total are durations. The totals row's "Total"
    // label fails SplitAt and stays text.
    return col <= ColumnIndex(Column::End) ? CellKind::TimeOfDay : CellKind::Duration;
}

std::optional<std::int64_t> ReadWhole(std::string_view text)
{
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    // from_chars takes a leading '-' but no '+' or blank, and stop != end rejects trailing bytes,
    // so "01 " is no number.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The two numbers around the separator of a time or duration text, each with
// its own sign as FormatDuration writes them ("-01:-30").
struct SplitText {
    char separator = 0;
    std::int64_t whole = 0;
    std::int64_t part = 0;
};

std::optional<SplitText> SplitAt(std::string_view text)
{
    // The first ':' or '.' splits; at == 0 rejects a text such as ":30" with no whole part.
    const std::size_t at = text.find_first_of(":.");
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> whole = ReadWhole(text.substr(0, at));
    const std::optional<std::int64_t> part = ReadWhole(text.substr(at + 1));
    // The part must be two characters, or three when it carries its own minus, so "08:00:00" and
    // "8:5" stay text.
    const bool twoDigits = text.size() - at - 1 == 2 || (text.size() - at - 1 == 3 && text[at + 1] == '-');
    if (!whole || !part || !twoDigits || *whole > kMaxHours || *whole < -kMaxHours) {
        return std::nullopt;
    }
    return SplitText{text[at], *whole, *part};
}

std::string DayFraction(std::int64_t minutes)
{
    std::array<char, 32> buffer{};
    // 1440 minutes make a day: "08:00" gives 480 and 0.3333333333333333, and "-01:-30" gives -60 -
    // 30 = -90 and -0.0625.
    const double days = static_cast<double>(minutes) / 1440.0;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), days);
    // to_chars writes no terminator, so the string ends at result.ptr.
    return {buffer.data(), result.ptr};
}

std::string Hundredths(std::int64_t hundredths)
{
    // Works on the magnitude so the digits after the point never carry a sign: -130 becomes
    // "-1.30", and "00.-30" gives -30 and "-0.30".
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100) + '.';
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

// value is shared by the HTML's sdval and x:num and by Gnumeric; the other fields name its format
// for each reader.
struct CellValue {
    std::string value;
    std::string_view format;
    std::string_view className;
    std::string_view gnumericFormat;
};

// What a spreadsheet should compute with, or nothing for a text cell.
std::optional<CellValue> ValueOf(std::string_view text, CellKind kind)
{
    const std::optional<SplitText> split = kind == CellKind::Header ? std::nullopt : SplitAt(text);
    if (!split) {
        return std::nullopt;
    }
    if (kind == CellKind::TimeOfDay) {
        // A time of day written with a point stays text.
        if (split->separator != ':') {
            return std::nullopt;
        }
        return CellValue{DayFraction(split->whole * 60 + split->part), "1033;0;HH:MM", "hora", "hh:mm"};
    }
    if (split->separator == ':') {
        return CellValue{
            DayFraction(split->whole * 60 + split->part), "1033;0;[HH]:MM:SS", "duracao", "[h]:mm"};
    }
    // Trace: "01.30" gives 1 * 100 + 30 = 130 hundredths, written "1.30" decimal hours.
    return CellValue{Hundredths(split->whole * 100 + split->part), "1033;0;0.00", "centesimal", "0.00"};
}

void AppendCell(std::string& out, std::string_view text, CellKind kind)
{
    const std::string_view tag = kind == CellKind::Header ? "th" : "td";
    out += '<';
    out += tag;
    // A cell with a value carries it as LibreOffice's sdval and sdnum pair and Excel's x:num
    // beside the escaped text; any other cell gets bare tags.
    if (const std::optional<CellValue> value = ValueOf(text, kind)) {
        out += " class=\"";
        out += value->className;
        out += "\" sdval=\"" + value->value + "\" sdnum=\"";
        out += value->format;
        out += "\" x:num=\"" + value->value + '"';
    }
    out += '>';
    AppendEscaped(out, text);
    out += "</";
    out += tag;
    out += '>';
}

// Gnumeric's value types: a number, a text.
constexpr std::string_view kGnumericNumber = "40";
constexpr std::string_view kGnumericText = "60";

void AppendGnumericCell(std::string& out, int row, int col, std::string_view text, CellKind kind)
{
    // Empty cells are left out; the ClipboardRange's Rows and Cols still cover them.
    if (text.empty()) {
        return;
    }
    // Row and Col are zero-based, matching the range's BaseRow and BaseCol of 0.
    out += "<gnm:Cell Row=\"" + std::to_string(row) + "\" Col=\"" + std::to_string(col) + "\" ValueType=\"";
    const std::optional<CellValue> value = ValueOf(text, kind);
    if (value) {
        out += kGnumericNumber;
        out += "\" ValueFormat=\"";
        out += value->gnumericFormat;
        out += "\">" + value->value;
    } else {
        out += kGnumericText;
        out += "\">";
        AppendEscaped(out, text);
    }
    out += "</gnm:Cell>\n";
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
    std::string out(kHtmlHead);
    out.reserve(static_cast<std::size_t>(table.RowCount()) * 400);
    for (int row = 0; row < table.RowCount(); ++row) {
        out += "<tr>";
        for (int col = 0; col < kExportedColumns; ++col) {
            // Row 0 is always header, whatever its text.
            AppendCell(out, table.Cell(col, row), row == 0 ? CellKind::Header : KindOf(col));
        }
        out += "</tr>\n";
    }
    out += "</table>\n</body>\n</html>\n";
    return out;
}

std::string TableAsGnumeric(const IntervalTable& table)
{
    // Cols and Rows declare the full range before any cell.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gnm:ClipboardRange xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\" Cols=\"" +
                      std::to_string(kExportedColumns) + "\" Rows=\"" + std::to_string(table.RowCount()) +
                      "\" BaseCol=\"0\" BaseRow=\"0\">\n<gnm:Cells>\n";
    out.reserve(static_cast<std::size_t>(table.RowCount()) * 420);
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < kExportedColumns; ++col) {
            AppendGnumericCell(
                out, row, col, table.Cell(col, row), row == 0 ? CellKind::Header : KindOf(col));
        }
    }
    out += "</gnm:Cells>\n</gnm:ClipboardRange>\n";
    return out;
}

} // namespace tarvell
