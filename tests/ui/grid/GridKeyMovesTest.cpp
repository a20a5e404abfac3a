/*
 * Checks MoveByKey, which takes a navigation key, the Ctrl state, the current row, the top row,
 * the row count and the number of rows that fit in the view, and returns a new current row and top
 * row. All cases run through one parameterised test. The expected values treat row 0 as the
 * header, row 1 as the first row a key can reach, and rowCount - 1 as the last row.
 */
#include "ui/grid/GridKeyMoves.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarvell::ui {
namespace {

struct KeyCase {
    const char* name;
    GridKey key;
    bool ctrl;
    int currentRow;
    int topRow;
    int rowCount;
    GridKeyMove expected;
};

// Prints only the case name, so gtest reports a failing case by name instead of dumping its raw
// bytes.
std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.name;
}

class MoveByKeyTest : public ::testing::TestWithParam<KeyCase> {};

// 12 rows fit whole in the view in every case.
TEST_P(MoveByKeyTest, LeavesTheRowsWhereTheKeySays)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(MoveByKey(c.key, c.ctrl, c.currentRow, c.topRow, c.rowCount, 12), c.expected);
}

// Worked expectations: PageDown from row 5 with top 1 moves both by 12, to 17 and 13. Near the end
// the top stops at 50 - 12 = 38, so the last 12 rows fill the view. Ctrl+PageDown picks the last
// whole row in view, 25 + 12 - 1 = 36.
INSTANTIATE_TEST_SUITE_P(
    Keys,
    MoveByKeyTest,
    ::testing::Values(
        KeyCase{"DownOne", GridKey::Down, false, 3, 1, 50, {4, 1}},
        KeyCase{"DownStopsAtTotalsRow", GridKey::Down, false, 49, 38, 50, {49, 38}},
        KeyCase{"UpOne", GridKey::Up, false, 3, 1, 50, {2, 1}},
        KeyCase{"UpStopsAtRowOne", GridKey::Up, false, 1, 1, 50, {1, 1}},
        KeyCase{"DownInEmptyTable", GridKey::Down, false, 1, 1, 2, {1, 1}},
        KeyCase{"HomeGoesToRowOne", GridKey::Home, false, 30, 25, 50, {1, 25}},
        KeyCase{"EndGoesToLastRow", GridKey::End, false, 3, 1, 50, {49, 1}},
        KeyCase{"CtrlHomeLikeHome", GridKey::Home, true, 30, 25, 50, {1, 25}},
        KeyCase{"CtrlEndLikeEnd", GridKey::End, true, 3, 1, 50, {49, 1}},
        KeyCase{"PageDownMovesRowAndView", GridKey::PageDown, false, 5, 1, 50, {17, 13}},
        KeyCase{"PageDownNearEndStopsAtLastRow", GridKey::PageDown, false, 45, 36, 50, {49, 38}},
        KeyCase{"PageDownWhenAllFit", GridKey::PageDown, false, 2, 1, 8, {7, 1}},
        KeyCase{"PageUpMovesRowAndView", GridKey::PageUp, false, 30, 25, 50, {18, 13}},
        KeyCase{"PageUpNearTopStopsAtRowOne", GridKey::PageUp, false, 8, 3, 50, {1, 1}},
        KeyCase{"CtrlPageUpFirstRowInView", GridKey::PageUp, true, 30, 25, 50, {25, 25}},
        KeyCase{"CtrlPageDownLastWholeRowInView", GridKey::PageDown, true, 30, 25, 50, {36, 25}},
        KeyCase{"CtrlPageDownWhenRowsEndInView", GridKey::PageDown, true, 2, 1, 6, {5, 1}},
        KeyCase{"CtrlPageUpAlreadyThere", GridKey::PageUp, true, 25, 25, 50, {25, 25}}),
    [](const auto& row) { return std::string(row.param.name); });

// A view that holds no whole row still pages by one: PageDown goes from 3 to 4, and Ctrl+PageDown
// stays on 3, the top row itself.
TEST(MoveByKeyTinyViewTest, APageIsAtLeastOneRow)
{
    EXPECT_EQ(MoveByKey(GridKey::PageDown, false, 3, 3, 50, 0), (GridKeyMove{4, 4}));
    EXPECT_EQ(MoveByKey(GridKey::PageDown, true, 3, 3, 50, 0), (GridKeyMove{3, 3}));
}

} // namespace
} // namespace tarvell::ui
