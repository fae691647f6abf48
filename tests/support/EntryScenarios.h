// The entry form's scenarios written once against EntryUser, for every test program that has a
// way to drive the form to run as a table of its own.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "EntryUser.h"

namespace velmarot::testing {

struct EntryScenario {
    const char* name;  // a test name: letters and digits only
    void (*run)(EntryUser& user);
};

inline void PrintTo(const EntryScenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

const std::vector<EntryScenario>& EntryScenarios();

// For INSTANTIATE_TEST_SUITE_P: each scenario's test is named after it.
struct EntryScenarioName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

}  // namespace velmarot::testing
