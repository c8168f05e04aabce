#pragma once

// What the fuzz targets share: a scratch folder of their own under the temporary
// folder, a headless game launched in it, and a way to report a broken promise.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "automation/Driver.h"

namespace mv::fuzz {

// A fresh, empty folder under the temporary folder (TMPDIR), removed with everything
// in it when it goes.
class Scratch {
 public:
  explicit Scratch(const std::string& name);
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // Removes everything in it.
  void clear() const;

 private:
  std::filesystem::path path_;
};

// A headless game on `dataDir`, launched (the title screen is up), with its script
// driver. It runs with --seed 1 and --now 2026-06-15T10:00:00, like the scenario
// tests, and --offline unless `args` gives a --connect-host.
struct Game {
  Game(const std::string& dataDir, std::vector<std::string> args = {});
  ~Game();

  std::unique_ptr<App> app;
  std::unique_ptr<Driver> driver;
};

// The whole file ("" when it cannot be read).
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// A promise the game broke on this input: says what, then aborts, so that the fuzzer
// keeps the input as a crash.
[[noreturn]] void fail(const std::string& what);

}  // namespace mv::fuzz
