// A random sequence of table operations, checked after every step: the rows
// sorted and none lost, the totals row last with the right sums after a pass,
// RowCount never below 2, column 5 empty, a failed pass changing no cell.
//
// Input, one command a line (fields at fixed columns, short lines give short
// or empty texts):
//   i SSSSS EEEEE          insert start..end (ignored unless the entry fields could give it)
//   r N                    remove interval row 1 + N modulo the number of intervals
//   c                      clear
//   m SSSSS EEEEE W TEXT   recalculate in minutes mode: night start, night end,
//   h SSSSS EEEEE W TEXT   weighting on when W is 1, weight text; h is centesimal

#include "fuzz/InputFields.h"
#include "fuzz/TableSession.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using tarvell::fuzz::SplitLines;
using tarvell::fuzz::TableSession;

namespace {

std::string Field(std::string_view line, std::size_t pos, std::size_t length = std::string_view::npos)
{
    return pos < line.size() ? std::string(line.substr(pos, length)) : std::string();
}

unsigned Number(std::string_view text)
{
    unsigned value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10u + static_cast<unsigned>(c - '0');
        }
    }
    return value;
}

void Recalculate(TableSession& session, std::string_view line)
{
    tarvell::NightPeriod night;
    night.nightStart = Field(line, 2, 5);
    night.nightEnd = Field(line, 8, 5);
    night.weightingOn = Field(line, 14, 1) == "1";
    night.weight = Field(line, 16);
    const auto mode = line[0] == 'h' ? tarvell::DisplayMode::Centesimal : tarvell::DisplayMode::Minutes;
    session.Recalculate(mode, night);
}

void Run(TableSession& session, std::string_view line)
{
    if (line.empty()) {
        return;
    }
    switch (line[0]) {
    case 'i':
        session.Insert(Field(line, 2, 5), Field(line, 8, 5));
        break;
    case 'r':
        session.Remove(Number(Field(line, 2, 9)));
        break;
    case 'c':
        session.Clear();
        break;
    case 'm':
    case 'h':
        Recalculate(session, line);
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TableSession session;
    for (const std::string_view line : SplitLines(tarvell::fuzz::AsText(data, size))) {
        Run(session, line);
    }
    return 0;
}
