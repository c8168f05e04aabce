#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace mv::test {

// A parameterised case's test name from its description: "outExpo half" gives
// "OutExpoHalf", "quarter turn about a corner" gives "QuarterTurnAboutACorner".
inline std::string caseName(std::string_view text) {
  std::string name;
  bool upper = true;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name.empty() ? "Empty" : name;
}

// Name generator for INSTANTIATE_TEST_SUITE_P over a case type with a `name` member.
struct NameOfCase {
  template <class Info>
  std::string operator()(const Info& info) const {
    return caseName(info.param.name);
  }
};

}  // namespace mv::test
