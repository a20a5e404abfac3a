#pragma once

#include <array>
#include <string_view>

namespace tarvell {

// The columns of the interval table, left to right. The last one has no
// header and is never written by the program; it only widens the view.
enum class Column : int { Start, End, Day, Night, Total, Spare };

inline constexpr int kColumnCount = 6;

constexpr int ColumnIndex(Column column)
{
    return static_cast<int>(column);
}

// Row 0 of the table, Start to Total ("Inicio" without its accent, as the
// header has always shown it).
inline constexpr std::array<std::string_view, 5> kHeaderTexts{"Inicio", "Fim", "Diurno", "Noturno", "Total"};

// What the totals row shows in the End column.
inline constexpr std::string_view kTotalsLabel = "Total";

} // namespace tarvell
