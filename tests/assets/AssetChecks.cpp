/*
 * Turns manifest text, PNG headers and C++ source text into plain values that can be compared with
 * one another. The directory and file functions do the reading and hand the bytes to text-only
 * parsers, so those work on in-memory strings too. Failures come back as nullopt or as fewer
 * entries. No state is kept between calls, so the functions can be called in any order.
 */
#include "assets/AssetChecks.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace mv::assetcheck {

namespace fs = std::filesystem;

std::vector<std::string> parseManifest(std::string_view text) {
  std::vector<std::string> names;
  size_t pos = 0;
  // The test is <= because pos may equal the size after a final newline, which yields one empty
  // line that is skipped. A last line without a newline leaves pos at size + 1 and ends the loop.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.empty() && line.front() != '#') names.emplace_back(line);
    pos = end + 1;
  }
  return names;
}

static std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> readManifests(const fs::path& dir) {
  std::vector<fs::path> files;
  // The error_code overloads keep a missing folder from throwing; an error midway ends the listing
  // with the files found so far.
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".txt") files.push_back(it->path());
  // Directory order is unspecified, so sorting makes the result repeatable. Duplicate names are
  // kept.
  std::sort(files.begin(), files.end());
  std::vector<std::string> names;
  for (const auto& f : files) {
    auto text = readFile(f);
    if (!text) continue;
    auto more = parseManifest(*text);
    names.insert(names.end(), more.begin(), more.end());
  }
  return names;
}

std::optional<PngSize> pngSizeOf(std::string_view bytes) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  if (bytes.size() < 24) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
  if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
  // PNG stores numbers high byte first: 00 00 02 38 gives 2 * 256 + 56 = 568. Without the unsigned
  // char cast, bytes from 0x80 up could be sign-extended and spoil the value.
  auto be32 = [&](size_t at) {
    unsigned long v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  unsigned long w = be32(16), h = be32(20);
  // The upper limit also keeps the casts to int below in range.
  if (w == 0 || h == 0 || w > 0x7fffffffUL || h > 0x7fffffffUL) return std::nullopt;
  return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PngSize> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  char head[24] = {};
  in.read(head, sizeof head);
  // A file shorter than 24 bytes gives a shorter view, which pngSizeOf rejects.
  return pngSizeOf(std::string_view(head, static_cast<size_t>(in.gcount())));
}

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string twinName(const std::string& picture, int factor) {
  const std::string suffix = "_" + std::to_string(factor) + "x";
  size_t dot = picture.rfind('.');
  // A dot followed by a slash belongs to a folder name, so the suffix goes at the end: "a.b/c"
  // becomes "a.b/c_2x".
  if (dot == std::string::npos || picture.find('/', dot) != std::string::npos) return picture + suffix;
  return picture.substr(0, dot) + suffix + picture.substr(dot);
}

std::vector<std::string> stringLiterals(std::string_view src) {
  std::vector<std::string> out;
  size_t i = 0;
  const size_t n = src.size();
  while (i < n) {
    char c = src[i];
    if (c == '/' && i + 1 < n && src[i + 1] == '/') {
      size_t e = src.find('\n', i);
      i = e == std::string_view::npos ? n : e;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
      size_t e = src.find("*/", i + 2);
      i = e == std::string_view::npos ? n : e + 2;
    } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_') ||
                src[i - 1] == 'u' || src[i - 1] == 'U' || src[i - 1] == 'L' || src[i - 1] == '8')) {
      size_t open = src.find('(', i + 2);
      if (open == std::string_view::npos) break;
      // The delimiter between the quote and the parenthesis is part of the terminator: R"x(a)x"
      // ends at )x", so a plain )" inside is content.
      std::string close = ")" + std::string(src.substr(i + 2, open - i - 2)) + "\"";
      size_t e = src.find(close, open + 1);
      if (e == std::string_view::npos) {
        out.emplace_back(src.substr(open + 1));
        break;
      }
      out.emplace_back(src.substr(open + 1, e - open - 1));
      i = e + close.size();
    } else if (c == '"') {
      std::string lit;
      ++i;
      while (i < n && src[i] != '"' && src[i] != '\n') {
        // Taking the backslash and the next character together keeps an escaped quote from ending
        // the literal.
        if (src[i] == '\\' && i + 1 < n) {
          lit += src[i];
          ++i;
        }
        lit += src[i];
        ++i;
      }
      out.push_back(lit);
      ++i;  // closing quote (or the line end of an unterminated literal)
    } else if (c == '\'') {
      // A quote between two hex digits is a digit separator (1'000, 0xff'ff).
      if (i > 0 && i + 1 < n && std::isxdigit(static_cast<unsigned char>(src[i - 1])) &&
          std::isxdigit(static_cast<unsigned char>(src[i + 1]))) {
        // Taken as a character literal, the separator would swallow text up to the next quote,
        // including strings on that line.
        ++i;
        continue;
      }
      ++i;  // a character literal
      while (i < n && src[i] != '\'' && src[i] != '\n') i += (src[i] == '\\') ? 2 : 1;
      // A backslash at the very end can carry i past n; the outer loop test stops before src is
      // read again.
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

bool isAssetName(std::string_view lit) {
  auto stemOk = [](std::string_view stem) {
    if (stem.empty()) return false;
    for (char ch : stem) {
      bool ok = std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.' || ch == '/';
      if (!ok) return false;
    }
    return stem.front() != '.' && stem.front() != '/';
  };
  if (endsWith(lit, ".png")) {
    // "art/" and ".png" cannot overlap, so the size is at least 8 here and the subtraction cannot
    // wrap.
    return lit.substr(0, 4) == "art/" && stemOk(lit.substr(4, lit.size() - 8));
  }
  for (std::string_view ext : {".mp3", ".caf", ".json"}) {
    if (endsWith(lit, ext)) return stemOk(lit.substr(0, lit.size() - ext.size()));
  }
  return false;
}

}  // namespace mv::assetcheck
