// The boxes of objects in the automation's replies, for tests of what covers what.
#pragma once

#include <nlohmann/json.hpp>

namespace mv::test {

struct Box {
  double x0, y0, x1, y1;
};

// The "bounds" of an object of a `find` or `scene` reply.
inline Box boxOf(const nlohmann::json& object) {
  const nlohmann::json& b = object["bounds"];
  return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

inline bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

}  // namespace mv::test
