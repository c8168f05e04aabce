/*
 * Hands the build settings' version constant to callers as a C string.
 */
#include "platform/Version.h"

#include "BuildSettings.h"

namespace mv {
const char* buildVersion() { return build::kVersion; }
}  // namespace mv
