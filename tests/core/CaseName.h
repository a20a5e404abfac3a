#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

namespace tarvell::testing_support {

// Names each row of a table of cases after its `name` member.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

// Prints a case by its name, where GoogleTest would print its bytes (and the
// test lists show them, different on every run). GoogleTest finds it by the
// case's own namespace: a test file's anonymous namespace says
// `using testing_support::PrintTo;`.
template <typename Case>
concept NamedCase = std::is_constructible_v<std::string, decltype(Case::name)>;

template <NamedCase Case>
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace tarvell::testing_support
