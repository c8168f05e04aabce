// The generated assets against the manifests: every listed file is built, pictures
// come with exact "_2x" and "_4x" twins, sprite sheets have their frame-grid sizes, and the
// game's code asks for no asset file that the manifests do not list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assets/AssetChecks.h"

namespace mv::assetcheck {
namespace {

namespace fs = std::filesystem;

// Both roots come from macros the build has to define: manifests and sources are read from the
// source tree, pictures from the build tree, so the assets must be built before the BuiltAssets
// tests run.
const fs::path kSource = MV_SOURCE_DIR;
const fs::path kAssets = fs::path(MV_BINARY_DIR) / "assets";

// --- Helpers on small inputs ---------------------------------------------------

TEST(AssetManifest, SkipsCommentsBlankLinesAndLineEndings) {
  // The input mixes a "\r\n" ending, padding spaces, a commented-out name and a last line without
  // a newline; the three real names must come out trimmed and in file order.
  auto names = parseManifest("# header\n\nart/a.png\r\n  art/b.png  \n#art/c.png\nsfx_tap.mp3");
  EXPECT_EQ(names, (std::vector<std::string>{"art/a.png", "art/b.png", "sfx_tap.mp3"}));
  EXPECT_TRUE(parseManifest("").empty());
  EXPECT_TRUE(parseManifest("\n\n# only comments\n").empty());
}

TEST(AssetManifest, MissingFolderGivesNoNames) { EXPECT_TRUE(readManifests(kSource / "no-such-folder").empty()); }

// Builds just the first 29 bytes of a PNG: signature (0-7), chunk length (8-11), "IHDR" (12-15),
// width (16-19), height (20-23) and five more header bytes. There is no checksum or pixel data, so
// it suits only a reader that stops at the header.
std::string pngHeader(unsigned w, unsigned h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the zero bytes; built from a plain C string, this would end at the
  // first of them.
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores numbers with the high byte first, so 320 (0x140) becomes 00 00 01 40.
  for (unsigned v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  return s + std::string("\x08\x06\0\0\0", 5);
}

TEST(AssetPngHeader, ReadsSizeOrRefusesBrokenFiles) {
  struct Case {
    std::string name, bytes;
    std::optional<PngSize> want;
  };
  std::string good = pngHeader(320, 568);
  std::string badSig = good;
  // Index 1 is the "P" of the signature; index 12, changed below, is the "I" of "IHDR". Each copy
  // thus breaks exactly one check.
  badSig[1] = 'X';
  std::string notIhdr = good;
  notIhdr[12] = 'J';
  // Twenty bytes end right after the width, so the height is missing. 0x80000000 is one more than
  // a 32-bit int can hold.
  const std::vector<Case> cases = {
      {"valid", good, PngSize{320, 568}},
      {"large", pngHeader(70000, 1), PngSize{70000, 1}},
      {"cut short", good.substr(0, 20), std::nullopt},
      {"empty", "", std::nullopt},
      {"wrong signature", badSig, std::nullopt},
      {"first chunk not IHDR", notIhdr, std::nullopt},
      {"zero width", pngHeader(0, 10), std::nullopt},
      {"width beyond int", pngHeader(0x80000000u, 10), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pngSizeOf(c.bytes), c.want) << c.name;
  EXPECT_EQ(pngSize(kSource / "no-such-file.png"), std::nullopt);
}

TEST(AssetNames, TwinNameGoesBeforeTheExtension) {
  EXPECT_EQ(twinName("art/star.png"), "art/star_2x.png");
  // Only the last dot starts the extension.
  EXPECT_EQ(twinName("art/a.b.png"), "art/a.b_2x.png");
  EXPECT_EQ(twinName("noext"), "noext_2x");
  EXPECT_EQ(twinName("art/star.png", 4), "art/star_4x.png");
}

TEST(AssetNames, OnlyWholeFileNamesCount) {
  // A picture counts only with its "art/" folder, while sound and data files count by bare name.
  // Prefixes, bare extensions, format patterns and names with spaces are strings the code may hold
  // without asking for a file.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"art/bg_panel.png", true},
      {"art/char_m", false},
      {"art/", false},
      {".png", false},
      {"art/.png", false},
      {"bg_panel.png", false},
      {"sfx_tap.mp3", true},
      {"alarm.caf", true},
      {"npstars.json", true},
      {".json", false},
      {"art/tut_game%d.png", false},
      {"Hello world.mp3", false},
      {"art/x.png ", false},
      {"", false},
  };
  for (const auto& [lit, want] : cases) EXPECT_EQ(isAssetName(lit), want) << '"' << lit << '"';
}

TEST(AssetNames, LiteralsSkipCommentsAndCharacters) {
  // The SRC delimiter lets the sample contain )" and )x" without ending the outer raw string.
  const std::string src = R"SRC(
    // "art/in_comment.png"
    /* "art/in_block.png" */
    char q = '"'; char e = '\'';
    auto a = "art/one.png"; auto b = "say \"hi\"";
    auto r = R"(art/raw.png)"; auto d = R"x(with "quotes")x";
    int n = 1'000; auto c = "sfx_tap.mp3";
  )SRC";
  // Escapes stay as written, backslashes included. The quote characters in '"' and '\'' and the
  // digit separator in 1'000 must not open a literal, or all later strings would be read wrongly.
  EXPECT_EQ(stringLiterals(src), (std::vector<std::string>{"art/one.png", R"(say \"hi\")", "art/raw.png",
                                                           R"(with "quotes")", "sfx_tap.mp3"}));
  // An unclosed string ends with its line, so "next" is not part of it.
  EXPECT_EQ(stringLiterals("auto s = \"unterminated\nnext"), std::vector<std::string>{"unterminated"});
  EXPECT_TRUE(stringLiterals("/* never closed \"art/x.png\"").empty());
}

// --- The built assets ------------------------------------------------------------

// Sprite sheets whose "_2x" sheet is listed by name, with their base and dense sizes.
const std::map<std::string, std::pair<PngSize, PngSize>> kSheets = {
    {"art/bonus_quickserve.png", {{99, 270}, {198, 540}}},
    {"art/star.png", {{72, 102}, {144, 204}}},
    {"art/gleam_anim.png", {{180, 90}, {360, 180}}},
};

// Files the game keeps in its documents folder; they are not assets.
const std::set<std::string> kDocumentFiles = {"settings.json", "notifications.json", "gamenetwork.json"};

// Loads the manifests afresh for each test: names_ keeps them in reading order for loops, listed_
// answers whether a name is listed.
class BuiltAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    names_ = readManifests(kSource / "assets" / "manifest");
    // A fatal failure here skips the test body; with an empty list the loops over names would pass
    // without checking anything.
    ASSERT_FALSE(names_.empty()) << "no manifests in " << (kSource / "assets" / "manifest");
    listed_.insert(names_.begin(), names_.end());
  }
  // Base pictures of the game (under art/), without the listed "_2x" sheets.
  std::vector<std::string> basePictures() const {
    std::vector<std::string> out;
    for (const auto& n : names_) {
      // rfind from position 0 is a prefix test. Leaving out the listed "_2x" sheets avoids asking
      // for a twin such as "art/star_2x_2x.png".
      if (n.rfind("art/", 0) != 0 || !endsWith(n, ".png") || endsWith(n, "_2x.png")) continue;
      out.push_back(n);
    }
    return out;
  }
  std::vector<std::string> names_;
  std::set<std::string> listed_;
};

TEST_F(BuiltAssets, EveryListedFileIsBuilt) {
  std::vector<std::string> missing;
  for (const auto& n : names_)
    if (!fs::is_regular_file(kAssets / n)) missing.push_back(n);
  std::ostringstream list;
  // At most 40 names are printed, but the message still gives the full count.
  for (size_t i = 0; i < missing.size() && i < 40; ++i) list << "\n  " << missing[i];
  EXPECT_TRUE(missing.empty()) << missing.size() << " listed files missing under " << kAssets << list.str();
}

TEST_F(BuiltAssets, EveryPictureHasTwinsOfTwiceAndFourTimesItsSize) {
  std::ostringstream bad;
  int failures = 0;
  for (const auto& n : basePictures()) {
    auto base = pngSize(kAssets / n);
    if (!base) continue;  // reported by EveryListedFileIsBuilt
    // A 100x50 picture needs twins of exactly 200x100 and 400x200; one pixel off fails.
    for (int factor : {2, 4}) {
      if (factor == 4 && kSheets.count(n)) continue;  // sheets come as a listed pair only
      const std::string twin = twinName(n, factor);
      auto size = pngSize(kAssets / twin);
      if (!size) {
        bad << "\n  " << twin << ": missing or not a PNG";
      } else if (size->width != factor * base->width || size->height != factor * base->height) {
        bad << "\n  " << n << " " << base->width << "x" << base->height << " vs " << twin << " " << size->width << "x"
            << size->height;
      } else {
        // A matching twin skips the counter below, which both failing branches share.
        continue;
      }
      ++failures;
    }
  }
  EXPECT_EQ(failures, 0) << bad.str();
}

TEST_F(BuiltAssets, SpriteSheetsHaveTheirFrameGridSizes) {
  for (const auto& [base, sizes] : kSheets) {
    if (!listed_.count(base)) continue;  // a sheet the game no longer lists
    EXPECT_TRUE(listed_.count(twinName(base))) << twinName(base) << " should be listed by name";
    // A missing file gives an empty optional, which differs from the wanted size and so fails here
    // without being dereferenced.
    EXPECT_EQ(pngSize(kAssets / base), sizes.first) << base;
    EXPECT_EQ(pngSize(kAssets / twinName(base)), sizes.second) << twinName(base);
  }
}

TEST_F(BuiltAssets, CodeAsksOnlyForListedAssets) {
  // A sound or data file may be listed with a folder in front of its name.
  auto isListed = [&](const std::string& lit) {
    if (listed_.count(lit)) return true;
    // Pictures are named in code by their full path, so only an exact match counts for them.
    if (lit.rfind("art/", 0) == 0) return false;
    // The added slash makes the match cover a whole file name: "tap.mp3" does not match
    // "sounds/sfx_tap.mp3", but "sfx_tap.mp3" does.
    for (const auto& n : names_)
      if (endsWith(n, "/" + lit)) return true;
    return false;
  };
  std::ostringstream bad;
  int failures = 0, files = 0;
  std::error_code ec;
  // With the error code, a missing folder ends the loop at once instead of throwing, and the file
  // count below then reports it.
  for (fs::recursive_directory_iterator it(kSource / "src", ec), end; !ec && it != end; it.increment(ec)) {
    const auto ext = it->path().extension();
    if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (const auto& lit : stringLiterals(text.str())) {
      // Literals that are not file names drop out first, then the game's own saved files; only the
      // rest must be in a manifest.
      if (!isAssetName(lit) || kDocumentFiles.count(lit) || isListed(lit)) continue;
      bad << "\n  " << fs::relative(it->path(), kSource).string() << ": \"" << lit << "\"";
      ++failures;
    }
  }
  EXPECT_GT(files, 0) << "no sources under " << (kSource / "src");
  EXPECT_EQ(failures, 0) << "asset names used in code but not listed in a manifest:" << bad.str();
}

}  // namespace
}  // namespace mv::assetcheck
