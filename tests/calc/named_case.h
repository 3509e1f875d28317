// Rows of the parameterised tests carry a name: it names the test and is all that gtest prints of
// the row, so test names stay readable and stable.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace destimer::testing_support {

struct NamedCase {
  const char* name;
};

template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& row, std::ostream* os) {
  *os << row.name;
}

struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace destimer::testing_support
