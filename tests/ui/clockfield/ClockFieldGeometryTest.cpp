/*
 * GoogleTest checks for ClockFieldGeometry on one fixed layout that starts at x 3 with advances 6,
 * 6, 3, 6 and 6. boundaryAt turns an x position into a caret boundary from 0 to 5: it clamps at
 * both ends and rounds to the nearer boundary, except that it never returns boundary 2, before the
 * colon. boundaryX gives the x of each boundary, boundary 2 included.
 */
#include "ui/clockfield/ClockFieldGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarvell::ui {
namespace {

// Boundaries at 3, 9, 15, 18, 24 and 30: digits 6 wide, the colon 3.
const ClockFieldGeometry kGeometry(3, {6, 6, 3, 6, 6});

// One hit case: an x position and the boundary that boundaryAt is expected to return for it.
struct HitCase {
    int x;
    int boundary;
};

// GoogleTest would print the case's bytes.
void PrintTo(const HitCase& row, std::ostream* out)
{
    *out << "x " << row.x;
}

class ClockFieldHitTest : public ::testing::TestWithParam<HitCase> {};

// Traced cases: x 14 is nearest to boundary 2 (x 15), but that boundary sits before the colon, so
// the result is 3. Likewise x 22 lies past 21, the midpoint between 18 and 24, so the result is 4.
TEST_P(ClockFieldHitTest, GivesTheNearestUsableBoundary)
{
    EXPECT_EQ(kGeometry.boundaryAt(GetParam().x), GetParam().boundary) << "x = " << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Points,
                         ClockFieldHitTest,
                         ::testing::Values(HitCase{-20, 0},
                                           HitCase{3, 0},
                                           HitCase{5, 0},
                                           HitCase{6, 1},  // a character's middle goes after it
                                           HitCase{14, 3}, // right after the hour units
                                           HitCase{16, 3}, // on the colon
                                           HitCase{18, 3},
                                           HitCase{22, 4},
                                           HitCase{29, 5},
                                           HitCase{500, 5}));

TEST(ClockFieldGeometryTest, BoundariesFollowTheAdvances)
{
    // Boundary 2 (x 15) is still reported, so callers such as hit tests and text painting can rely
    // on all six positions.
    for (int boundary = 0; boundary <= 5; ++boundary) {
        const int expected[] = {3, 9, 15, 18, 24, 30};
        EXPECT_EQ(kGeometry.boundaryX(boundary), expected[boundary]);
    }
}

} // namespace
} // namespace tarvell::ui
