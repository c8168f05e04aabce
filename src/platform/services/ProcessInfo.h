#pragma once

#include <optional>

namespace mv {

// The resident memory of this process in kilobytes, where the system tells it
// (Linux); nothing elsewhere.
std::optional<long long> residentKilobytes();

}  // namespace mv
