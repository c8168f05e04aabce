// Helpers of the asset tests: reading the manifests, PNG sizes and the string
// literals of the game's sources.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::assetcheck {

struct PngSize {
  int width = 0;
  int height = 0;
  bool operator==(const PngSize&) const = default;
};

// Names listed in one manifest text: one per line; blank lines and lines starting
// with "#" are skipped; surrounding spaces and a trailing "\r" are dropped.
std::vector<std::string> parseManifest(std::string_view text);

// Every name of every "*.txt" under dir, in file-name order. An unreadable or
// missing dir gives an empty list.
std::vector<std::string> readManifests(const std::filesystem::path& dir);

// Width and height from a PNG's header (signature and IHDR chunk); nullopt when the
// bytes are not a PNG or are cut short.
std::optional<PngSize> pngSizeOf(std::string_view bytes);
std::optional<PngSize> pngSize(const std::filesystem::path& file);

// "art/name.png" -> "art/name_2x.png" (factor 2), "art/name_4x.png" (factor 4).
std::string twinName(const std::string& picture, int factor = 2);
bool endsWith(std::string_view s, std::string_view suffix);

// The contents of the string literals of C++ source text, comments and character
// literals skipped; escapes are kept as written. Raw strings R"(...)" are read too.
std::vector<std::string> stringLiterals(std::string_view source);

// True when a literal names a whole asset file: "art/<name>.png" or a plain
// "<name>.mp3", "<name>.caf" or "<name>.json". Prefixes ("art/char_m") and bare
// extensions (".png") are not asset names.
bool isAssetName(std::string_view literal);

}  // namespace mv::assetcheck
