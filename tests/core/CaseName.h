#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tarvell::testing_support {

// Names each row of a table of cases after its `name` member.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

} // namespace tarvell::testing_support
