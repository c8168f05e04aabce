/*
 * Gives the fuzz targets a scratch folder, a headless game with its driver, whole-file reads and
 * writes, and one way to stop when the setup fails. Game runs with a fixed seed and clock, so the
 * same input meets the same game each time. Setup errors end in fail(), which does not return. A
 * folder passed to a Game must outlive it.
 */
#include "FuzzSupport.h"

#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/Screens.h"

namespace mv::fuzz {

namespace fs = std::filesystem;

// The process id keeps parallel fuzzers apart. An earlier folder of the same name is emptied
// first.
Scratch::Scratch(const std::string& name)
    : path_(fs::temp_directory_path() / ("munchvale-fuzz-" + name + "-" + std::to_string(::getpid()))) {
  std::error_code ec;
  fs::remove_all(path_, ec);
  fs::create_directories(path_, ec);
  if (ec) fail("cannot make the scratch folder " + path_.string() + ": " + ec.message());
}

Scratch::~Scratch() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void Scratch::clear() const {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path_, ec)) {
    // A test may leave a folder it cannot enter; make it removable first.
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(entry.path(), ec);
  }
}

Game::Game(const std::string& dataDir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--data-dir", dataDir, "--seed", "1", "--now", "2026-06-15T10:00:00"};
  // Offline unless the caller names a host to connect to, so a target reaches no network by
  // accident.
  if (std::find(extra.begin(), extra.end(), "--connect-host") == extra.end()) args.push_back("--offline");
  args.insert(args.end(), extra.begin(), extra.end());
  std::string error;
  auto launch = parseOptions(args, error);
  if (!launch) fail("bad flags for the game: " + error);
  AppOptions o;
  o.launch = *launch;
  o.registerScreens = registerScreens;
  parseLocalDateTime(*launch->now, o.localTimeAtLaunch);
  o.wallSecondsAtLaunch = toCalendarSeconds(o.localTimeAtLaunch);
  app = std::make_unique<App>(o);
  if (auto why = app->startupError()) fail("the game cannot start: " + *why);
  app->launch();
  driver = std::make_unique<Driver>(*app);
}

// The driver works on the app, so it goes first.
Game::~Game() {
  driver.reset();
  app.reset();
}

// A file that cannot be opened reads as empty.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write " + path.string());
}

void fail(const std::string& what) {
  // Through the sanitizers' report stream: the fuzzer keeps it when it closes stderr.
  __sanitizer_report_error_summary(("*** " + what).c_str());
  std::abort();
}

}  // namespace mv::fuzz
