/*
 * Pins the exact version string, so a version change must be made here too.
 */
#include <gtest/gtest.h>

#include "platform/Version.h"

TEST(Build, ReportsItsVersion) { EXPECT_STREQ(mv::buildVersion(), "1.5.2"); }
