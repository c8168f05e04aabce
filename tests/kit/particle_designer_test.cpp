// Loading a particle effect description: the game's star burst runs as its file says;
// a missing or broken file gives an emitter that shows nothing and one console line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/ParticleDesigner.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv {
namespace {

TEST(ParticleDesigner, TheStarBurstRunsFromItsCreationAsItsFileSays) {
  Stage stage(320, 568);
  std::vector<std::string> lines;
  Resources resources(std::filesystem::path(MV_BINARY_DIR) / "assets");
  // The logger collects every console line, so an empty list afterwards means that the file was
  // found and accepted.
  auto e =
      particleDesigner::newEmitter(stage, "npstars.json", resources, [&](const std::string& l) { lines.push_back(l); });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->parent(), &stage);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(e->textureFileName(), "art/particle_star.png");
  EXPECT_EQ(e->params().maxParticles, 120);
  EXPECT_TRUE(e->isEmitting()) << "no further call starts it";
  e->update(0.2);
  EXPECT_FALSE(e->particles().empty());
}

// One case for the broken-file test. A null content and an empty one differ: null writes no file,
// so opening fails, while "" writes a file of no bytes, which opens but does not parse.
struct BadFile {
  const char* name;
  const char* content;  // null: no file at all
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BrokenDescription : public ::testing::TestWithParam<BadFile> {};

TEST_P(BrokenDescription, GivesAnEmptyEmitterAndOneLine) {
  const BadFile& c = GetParam();
  test::TempDir dir;
  // The stream is a temporary, closed at the end of this statement, so the content is on disk
  // before the loader reads it.
  if (c.content) std::ofstream(dir.path() / "fx.json") << c.content;
  Stage stage(320, 568);
  std::vector<std::string> lines;
  auto log = [&](const std::string& l) { lines.push_back(l); };
  auto e = particleDesigner::newEmitter(stage, "fx.json", dir.path(), log);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->parent(), &stage);
  // Thirty steps of 0.1 give an emitter that was wrongly started ample time to show a particle;
  // the star burst above has some after 0.2.
  for (int i = 0; i < 30; ++i) e->update(0.1);
  EXPECT_TRUE(e->particles().empty());
  // Must be an ASSERT, because lines[0] is read below.
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix test; the reason may
  // stand anywhere in the line.
  EXPECT_EQ(lines[0].rfind("Couldn't load particle effect fx.json: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
}

// The last two cases are valid JSON of the wrong kind, so they get past the parser and must be
// turned down by the object check.
INSTANTIATE_TEST_SUITE_P(ParticleDesigner, BrokenDescription,
                         ::testing::Values(BadFile{"missing", nullptr, "cannot open"},
                                           BadFile{"empty", "", "not valid JSON"},
                                           BadFile{"cut short", "{\"maxParticles\": 50, \"speed\":", "not valid JSON"},
                                           BadFile{"an array", "[1, 2, 3]", "not a JSON object"},
                                           BadFile{"a number", "42", "not a JSON object"}),
                         test::NameOfCase{});

}  // namespace
}  // namespace mv
