// The automation command parser: each line of the input goes through the script
// driver's handleLine on a headless game with a gyroscope, launched in a scratch data
// folder, as the lines of a script do. Every non-blank line gets one reply, a JSON object with "ok"
// (and an "error" text when it is false) that can be written as UTF-8; after the last
// line the game still answers and its save, if any, is a whole JSON object.
//
// The fuzzer is kept from blocking and from the real file system: the game clock
// moves at most kMaxAdvanceMs in all, a wait for the network ends at once (the game
// runs offline), a screenshot's path is taken inside the scratch folder, and at most
// kMaxLines lines and kMaxScreenshots screenshots run. Lines it leaves alone reach
// handleLine exactly as they are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"

namespace {

using mv::fuzz::fail;
using nlohmann::json;

constexpr double kMaxAdvanceMs = 120000;  // a whole day (96 s) and its closing
constexpr double kMaxWaitMs = 10;
constexpr int kMaxLines = 64;
constexpr int kMaxScreenshots = 2;

struct Limits {
  double advanceLeft = kMaxAdvanceMs;
  int screenshotsLeft = kMaxScreenshots;
};

// A path inside `folder`: no way up or out of it.
std::string inside(const std::filesystem::path& folder, std::string path) {
  for (std::size_t at = path.find(".."); at != std::string::npos; at = path.find("..", at)) path.replace(at, 2, "__");
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  return (folder / path).string();
}

// The line as it is sent to the driver: changed only where a command would block,
// run on too long or reach outside the scratch folder; nullopt to skip it.
std::optional<std::string> guarded(const std::string& line, Limits& limits, const std::filesystem::path& shots) {
  json cmd = json::parse(line, nullptr, false);
  if (cmd.is_discarded() || !cmd.is_object()) return line;
  const auto op = cmd.find("op");
  if (op == cmd.end() || !op->is_string()) return line;
  const std::string& name = op->get_ref<const std::string&>();
  bool changed = false;
  if (name == "advance") {
    const auto ms = cmd.find("ms");
    if (ms != cmd.end() && ms->is_number() && ms->get<double>() >= 0 && ms->get<double>() <= 1e9) {
      const double run = std::min(ms->get<double>(), limits.advanceLeft);
      limits.advanceLeft -= run;
      if (run != ms->get<double>()) {
        *ms = run;
        changed = true;
      }
    }
  } else if (name == "wait_network") {
    const auto timeout = cmd.find("timeout_ms");
    if (timeout == cmd.end() || (timeout->is_number() && timeout->get<double>() > kMaxWaitMs)) {
      cmd["timeout_ms"] = kMaxWaitMs;
      changed = true;
    }
  } else if (name == "screenshot") {
    const auto path = cmd.find("path");
    if (path != cmd.end() && path->is_string() && !path->get_ref<const std::string&>().empty()) {
      if (limits.screenshotsLeft-- <= 0) return std::nullopt;
      *path = inside(shots, path->get<std::string>());
      changed = true;
    }
  }
  return changed ? cmd.dump() : line;
}

void checkReply(const std::optional<json>& reply, const std::string& line) {
  const bool blank = line.find_first_not_of(" \t\r\n") == std::string::npos;
  if (!reply) {
    if (!blank) fail("no reply to a line that is not blank");
    return;
  }
  if (!reply->is_object() || !reply->contains("ok") || !(*reply)["ok"].is_boolean()) fail("a reply without \"ok\"");
  if (!(*reply)["ok"].get<bool>() && !(reply->contains("error") && (*reply)["error"].is_string()))
    fail("a failed command without an error text");
  try {
    (void)reply->dump();
  } catch (const json::exception& e) {
    fail(std::string("a reply that is not UTF-8: ") + e.what());
  }
}

const mv::fuzz::Scratch& scratch() {
  static const mv::fuzz::Scratch folder("automation");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = scratch();
  dir.clear();
  const std::string dataDir = (dir.path() / "data").string();
  const auto shots = dir.path() / "shots";
  std::filesystem::create_directories(shots);
  {
    mv::fuzz::Game game(dataDir, {"--gyroscope"});  // so that "gyro" reaches the day
    Limits limits;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int n = 0; n < kMaxLines && start <= input.size() && !game.driver->quitRequested(); ++n) {
      std::size_t end = input.find('\n', start);
      if (end == std::string_view::npos) end = input.size();
      const std::string line(input.substr(start, end - start));
      start = end + 1;
      const auto sent = guarded(line, limits, shots);
      if (!sent) continue;
      checkReply(game.driver->handleLine(*sent), *sent);
    }
    if (!game.driver->handle({{"op", "state"}})["ok"].get<bool>()) fail("the game no longer answers");
    const std::string save = mv::fuzz::readFile(dataDir + "/settings.json");
    if (!save.empty() && !json::parse(save, nullptr, false).is_object()) fail("the save is not a JSON object");
  }
  return 0;
}
