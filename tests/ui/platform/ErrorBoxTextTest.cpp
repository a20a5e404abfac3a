/*
 * Tests ErrorBoxText, which appends a period to a message only when its last byte, taken as
 * unsigned, is above '.'. For example, '7', '/' and the last byte of a UTF-8 "é" get a period.
 * Quote, ')', '!', space, '-' and '.' itself do not. An empty message stays empty.
 */
#include "ui/platform/ErrorBoxText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarvell::ui {
namespace {

struct ErrorBoxCase {
    const char* message;
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const ErrorBoxCase& c)
{
    // Quotes the message so that cases ending in a space, or the empty one, show clearly in
    // failure output.
    return out << '"' << c.message << '"';
}

class ErrorBoxTextTest : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTextTest, AddsPeriodOnlyAfterBytesAboveIt)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages,
                         ErrorBoxTextTest,
                         ::testing::Values(ErrorBoxCase{"'' is not a valid integer value",
                                                        "'' is not a valid integer value."},
                                           ErrorBoxCase{"ends in 7", "ends in 7."},
                                           ErrorBoxCase{"ends in slash/", "ends in slash/."},
                                           ErrorBoxCase{"'abc'", "'abc'"},
                                           ErrorBoxCase{"done.", "done."},
                                           ErrorBoxCase{"(x)", "(x)"},
                                           ErrorBoxCase{"wow!", "wow!"},
                                           ErrorBoxCase{"blank ", "blank "},
                                           ErrorBoxCase{"hyphen-", "hyphen-"},
                                           ErrorBoxCase{"caf\xc3\xa9", "caf\xc3\xa9."},
                                           ErrorBoxCase{"", ""}));

} // namespace
} // namespace tarvell::ui
