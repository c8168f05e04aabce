#pragma once

// Scenario tests drive the real App headless through the script driver, in a fresh
// documents folder, and read the save file from disk.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "app/App.h"
#include "core/Settings.h"

namespace mv::test {

using json = nlohmann::json;

// The whole file as it is on disk ("" when it cannot be read).
std::string readText(const std::string& path);

// A fresh, empty folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct HarnessOptions {
  // Command-line flags as the executable takes them. Unless given here, a harness
  // runs with --seed 1, --now 2026-06-15T10:00:00 and --offline.
  std::vector<std::string> args;
  // Use this documents folder instead of a fresh one (a restart on the same save).
  std::optional<std::string> dataDir;
  bool launch = true;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  App& app() { return *app_; }
  Driver& driver() { return *driver_; }
  const std::string& dataDir() const { return dataDir_; }

  // One command through the driver; the reply.
  json cmd(const json& command);
  // The same, failing the test when the reply is not ok.
  json ok(const json& command);

  void advance(double ms) { ok({{"op", "advance"}, {"ms", ms}}); }
  void tap(double x, double y) { ok({{"op", "tap"}, {"x", x}, {"y", y}}); }
  json tapImage(const std::string& file, int index = 0);
  json tapText(const std::string& text, int index = 0);
  // Visible objects showing the image / text.
  json find(const std::string& file);
  json findText(const std::string& text);
  bool visible(const std::string& file) { return !find(file).empty(); }
  std::string scene();
  json state();
  json alert();
  void pressAlert(const std::string& label);
  json log();

  // "settings.json" as it is on disk (null when there is no such file or it is not JSON).
  json saveFile() const;

 private:
  std::optional<TempDir> temp_;
  std::string dataDir_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
};

// From the title once its opening has run: PLAY, then the piggy bank chosen and
// confirmed, and the cross-fade to the funding's result screen.
void breakThePiggyBank(Harness& h);

}  // namespace mv::test
