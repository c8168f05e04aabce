#pragma once

namespace mv {
// The version string of this build ("1.5.2").
const char* buildVersion();
}  // namespace mv
