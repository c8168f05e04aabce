/*
 * Builds a headless App in a data folder of its own and drives it with JSON commands, so that a
 * test can play the game and read the result. The constructor fills in fixed flags for seed, clock
 * and network, parses them, starts the App and then wraps it in a Driver. The helpers build a
 * command and pass it through ok(), which fails the test on a bad reply, and so through cmd() to
 * the Driver. saveFile() goes round the App and reads the folder directly.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "app/Screens.h"

namespace mv::test {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("munchvale-test-" + std::to_string(rd()) + std::to_string(rd()));
    // Returns false when the name is already taken, and the loop then draws another, so the folder
    // is new and empty.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken away write access, which would block the removal. The error_code forms
  // keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

namespace {

bool hasFlag(const std::vector<std::string>& args, const std::string& flag) {
  for (const auto& a : args)
    if (a == flag) return true;
  return false;
}

}  // namespace

Harness::Harness(HarnessOptions options) {
  if (options.dataDir) {
    dataDir_ = *options.dataDir;
  } else {
    temp_.emplace();
    dataDir_ = temp_->str();
  }
  std::vector<std::string> args = {"--headless", "--data-dir", dataDir_};
  // A default is added only when the caller has not given that flag, so each flag reaches the
  // parser from one side.
  if (!hasFlag(options.args, "--seed")) args.insert(args.end(), {"--seed", "1"});
  if (!hasFlag(options.args, "--now")) args.insert(args.end(), {"--now", "2026-06-15T10:00:00"});
  if (!hasFlag(options.args, "--connect-host") && !hasFlag(options.args, "--online")) args.push_back("--offline");
  // --online only tells the harness to leave out --offline; it is dropped here before the flags
  // are parsed.
  for (const auto& a : options.args)
    if (a != "--online") args.push_back(a);

  std::string error;
  auto launch = parseOptions(args, error);
  if (!launch) {
    // Records the failure but carries on with default headless options, so that app_ and driver_
    // exist and later calls do not hit a null pointer.
    ADD_FAILURE() << "bad harness flags: " << error;
    launch = LaunchOptions{};
    launch->headless = true;
  }
  AppOptions o;
  o.launch = *launch;
  o.registerScreens = registerScreens;
  if (launch->now) parseLocalDateTime(*launch->now, o.localTimeAtLaunch);
  // Tests run in a time zone of their own: the wall clock is the local time as UTC.
  o.wallSecondsAtLaunch = toCalendarSeconds(o.localTimeAtLaunch);
  app_ = std::make_unique<App>(o);
  if (auto startupError = app_->startupError()) ADD_FAILURE() << *startupError;
  if (options.launch) app_->launch();
  driver_ = std::make_unique<Driver>(*app_);
}

Harness::~Harness() {
  // The driver was built on the App, so it goes first. The temporary folder is a member and
  // outlives both, being removed after this body.
  driver_.reset();
  app_.reset();
}

json Harness::cmd(const json& command) { return driver_->handle(command); }

json Harness::ok(const json& command) {
  json r = cmd(command);
  // A reply without an "ok" field counts as failed. The reply is returned either way, as EXPECT
  // does not stop the test.
  EXPECT_TRUE(r.value("ok", false)) << command.dump() << " -> " << r.dump();
  return r;
}

json Harness::tapImage(const std::string& file, int index) {
  return ok({{"op", "tap_image"}, {"image", file}, {"index", index}});
}

json Harness::tapText(const std::string& text, int index) {
  return ok({{"op", "tap_text"}, {"text", text}, {"index", index}});
}

json Harness::find(const std::string& file) { return ok({{"op", "find"}, {"image", file}})["objects"]; }

json Harness::findText(const std::string& text) { return ok({{"op", "find"}, {"text", text}})["objects"]; }

std::string Harness::scene() { return ok({{"op", "scene"}})["scene"].get<std::string>(); }

json Harness::state() { return ok({{"op", "state"}})["state"]; }

json Harness::alert() { return ok({{"op", "alert"}})["alert"]; }

void Harness::pressAlert(const std::string& label) { ok({{"op", "alert_press"}, {"button", label}}); }

json Harness::log() { return ok({{"op", "log"}}); }

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void breakThePiggyBank(Harness& h) {
  h.tapImage("art/title_button_play.png");
  h.advance(500);
  // The first tap chooses the piggy bank and the second confirms it.
  h.tapText("Break piggy bank");
  h.tapText("Break piggy bank");
  h.advance(500);
}

json Harness::saveFile() const {
  if (!std::filesystem::exists(dataDir_ + "/settings.json")) return nullptr;
  // Parsing without exceptions turns a damaged file into null, the same answer as for a missing
  // one.
  json j = json::parse(readText(dataDir_ + "/settings.json"), nullptr, false);
  return j.is_discarded() ? json(nullptr) : j;
}

}  // namespace mv::test
