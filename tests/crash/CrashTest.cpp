// Crash safety of the save: an autoplayed career is killed (SIGKILL) at random moments
// (during days, at a day's closing, while buying), many times, and started again on
// the same data folder. After every kill the save must be one whole JSON object, a
// game started on it must hold exactly what it says, nothing saved before may be
// missing or gone backwards, and the career must go on from there.
//
//   munchvale_crash_test GAME [KILLS] [SEED]
//
// GAME is the munchvale executable. Prints one line per kill and a summary; the exit
// status is 0 when every check held.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kNow = "2026-06-15T19:00:00";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The save as it is on disk: nothing when there is no file yet.
struct Save {
  bool exists = false;
  bool whole = false;  // one JSON object
  json data;
  std::string text;
};

Save readSave(const fs::path& dir) {
  Save s;
  const fs::path file = dir / "settings.json";
  if (!fs::exists(file)) return s;
  s.exists = true;
  s.text = readFile(file);
  s.data = json::parse(s.text, nullptr, false);
  s.whole = !s.data.is_discarded() && s.data.is_object();
  return s;
}

// The autoplayer, running, with its standard error read line by line.
class Game {
 public:
  Game(const std::string& exe, const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDERR_FILENO);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDOUT_FILENO);
      close(fds[0]);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(exe.c_str()));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(exe.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    err_ = fds[0];
  }
  ~Game() {
    kill();
    if (err_ >= 0) close(err_);
  }

  // The next line it writes, waiting until `deadline`; nothing when it ends or the time is up.
  std::optional<std::string> line(Clock::time_point deadline) {
    for (;;) {
      if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string l = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return l;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 || err_ < 0) return std::nullopt;
      pollfd p{err_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(err_, buf, sizeof buf);
      if (n <= 0) {
        ended_ = true;
        return std::nullopt;
      }
      buffer_.append(buf, static_cast<std::size_t>(n));
    }
  }

  // Its standard error was closed: it ended.
  bool ended() const { return ended_; }

  // Kills it outright and waits for it; true when it was still running.
  bool kill() {
    if (pid_ <= 0) return false;
    const bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
    if (running) ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return running;
  }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  bool ended_ = false;
  std::string buffer_;
};

// The state a game started on the folder holds: the reply to "state" after launch.
std::optional<json> stateOfAGameStartedOn(const std::string& exe, const fs::path& dir) {
  const fs::path script = dir.parent_path() / "state.jsonl";
  std::ofstream(script) << "{\"op\":\"advance\",\"ms\":2000}\n{\"op\":\"state\"}\n";
  const std::string cmd = exe + " --headless --offline --seed 1 --now " + kNow + " --data-dir '" + dir.string() +
                          "' --script '" + script.string() + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return std::nullopt;
  std::string out;
  char buf[8192];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (pclose(p) != 0) return std::nullopt;
  std::istringstream lines(out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  json reply = json::parse(second, nullptr, false);
  if (reply.is_discarded() || !reply.value("ok", false)) return std::nullopt;
  return reply["state"];
}

// The field of `state` that a save key holds: "stats_best_items" is stats.best_items,
// "graph_items[3]" the third entry, "dc_ctr" the challenge counter.
const json* fieldOf(const json& state, const std::string& key) {
  if (key == "dc_ctr") return state.contains("dailychallenge_ctr") ? &state["dailychallenge_ctr"] : nullptr;
  if (key.rfind("stats_", 0) == 0) {
    const json& stats = state["stats"];
    const std::string name = key.substr(6);
    return stats.contains(name) ? &stats[name] : nullptr;
  }
  if (auto open = key.find('['); open != std::string::npos && key.back() == ']') {
    const std::string name = key.substr(0, open);
    const int index = std::atoi(key.c_str() + open + 1);
    if (!state.contains(name) || !state[name].is_array() || index < 1 || index > static_cast<int>(state[name].size()))
      return nullptr;
    return &state[name][static_cast<std::size_t>(index - 1)];
  }
  return state.contains(key) ? &state[key] : nullptr;
}

bool sameValue(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-9;
  return a == b;
}

// Values that only ever grow in a career: the days, the lifetime counts, the levels
// and the unlocked characters.
bool onlyGrows(const std::string& key) {
  if (key == "num_days" || key == "player_rank" || key == "stats_itemssold" || key == "stats_goodswasted" ||
      key == "stats_timeplayed" || key == "dc_ctr" || key == "location_level" || key == "permit")
    return true;
  const std::string level = "_level";
  if (key.size() > level.size() && key.compare(key.size() - level.size(), level.size(), level) == 0) return true;
  return key.rfind("unlockedMaleChar", 0) == 0 || key.rfind("unlockedFemaleChar", 0) == 0;
}

int dayClosedIn(const std::string& line) {
  const std::string head = "autoplay: day ";
  if (line.rfind(head, 0) != 0 || line.find(" closed:") == std::string::npos) return 0;
  return std::atoi(line.c_str() + head.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s GAME [KILLS] [SEED]\n", argv[0]);
    return 2;
  }
  const std::string exe = fs::absolute(argv[1]).string();
  const int kills = argc > 2 ? std::atoi(argv[2]) : 30;
  const long long seed = argc > 3 ? std::atoll(argv[3]) : 1;
  std::mt19937_64 rng(static_cast<std::uint64_t>(seed));
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

  const fs::path work = fs::temp_directory_path() / ("munchvale-crash-" + std::to_string(getpid()));
  const fs::path dir = work / "data";
  fs::create_directories(dir);
  int failures = 0;
  auto failed = [&](int kill, const std::string& why) {
    std::printf("kill %d: FAILED: %s\n", kill, why.c_str());
    ++failures;
  };

  Save before;  // the save as the last check found it
  int kinds[3] = {0, 0, 0};
  int firstDay = 0, lastDay = 0, closingsSaved = 0;
  for (int k = 1; k <= kills && failures == 0; ++k) {
    // Where this run is killed: a random moment, a day's closing, or a purchase; the
    // n-th of its kind in the run, then a random fraction of a few milliseconds on.
    const int kind = uniform(0, 2);
    const char* marks[] = {nullptr, "autoplay: the day closes", "autoplay:   buying "};
    const char* names[] = {"during a day", "at a day's closing", "while buying"};
    const int nth = uniform(1, 3);
    Game game(exe,
              {"--autoplay", "100000", "--seed", std::to_string(seed + k), "--now", kNow, "--data-dir", dir.string()});
    const auto started = Clock::now();
    const auto at = started + std::chrono::milliseconds(uniform(200, 4000));
    const auto giveUp = started + std::chrono::seconds(60);
    int seen = 0, lastClosed = 0;
    bool ended = false;
    std::vector<std::string> tail;  // its last lines, for a failure's message
    for (;;) {
      const auto deadline = kind == 0 ? at : giveUp;
      auto l = game.line(deadline);
      if (!l) {
        ended = game.ended();
        break;
      }
      if (int d = dayClosedIn(*l)) lastClosed = d;
      tail.push_back(*l);
      if (tail.size() > 4) tail.erase(tail.begin());
      if (kind != 0 && l->rfind(marks[kind], 0) == 0 && ++seen == nth) {
        usleep(static_cast<useconds_t>(uniform(0, 2500)));
        break;
      }
    }
    if (ended) {
      std::string last;
      for (const std::string& t : tail) last += "\n  " + t;
      failed(k, "the game ended by itself:" + last);
      break;
    }
    game.kill();
    kinds[kind] += 1;

    const Save now = readSave(dir);
    std::string verdict;
    if (before.exists && !now.exists) failed(k, "the save file is gone");
    if (now.exists && !now.whole) failed(k, "the save file is not one whole JSON object: " + now.text.substr(0, 200));
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".unreadable-") != std::string::npos) failed(k, "a save was put aside as unreadable: " + name);
    }
    if (now.whole) {
      // Durable: the closing the game reported before it was killed is on disk.
      const int days = now.data.value("num_days", 1);
      if (lastClosed > 0 && days < lastClosed + 1)
        failed(k, "day " + std::to_string(lastClosed) + " was reported closed but the save is at day " +
                      std::to_string(days));
      // Nothing saved before is missing or gone backwards.
      if (before.whole)
        for (const auto& [key, old] : before.data.items()) {
          if (!now.data.contains(key)) {
            failed(k, "the key " + key + " was lost");
          } else if (onlyGrows(key) && old.is_number() && now.data[key].get<double>() < old.get<double>()) {
            failed(k, "the key " + key + " went back from " + old.dump() + " to " + now.data[key].dump());
          }
        }
      // A game started on it holds exactly what the file says.
      const auto state = stateOfAGameStartedOn(exe, dir);
      if (!state) {
        failed(k, "a game started on the save did not answer");
      } else {
        for (const auto& [key, value] : now.data.items()) {
          if (key == "viewed_ad") continue;  // every launch offers the video again
          const json* field = fieldOf(*state, key);
          if (!field) {
            failed(k, "the saved key " + key + " is no field of the game");
          } else if (!sameValue(*field, value)) {
            failed(k, "the saved " + key + " is " + value.dump() + " but the game has " + field->dump());
          }
        }
      }
      if (firstDay == 0) firstDay = days;
      lastDay = days;
      verdict = "day " + std::to_string(days) + ", " + std::to_string(now.data.size()) + " keys, continued";
      // A day killed at its closing is saved whole or lost whole, as the save rules make it.
      if (kind == 1) {
        const bool saved = days >= lastClosed + 2;
        verdict += saved ? " (the closing day was saved)" : " (the closing day was lost, as a day in progress is)";
        closingsSaved += saved ? 1 : 0;
      }
    } else {
      verdict = "no save yet";
    }
    std::printf("kill %d %s: %s\n", k, names[kind], failures ? "FAILED" : verdict.c_str());
    std::fflush(stdout);
    before = readSave(dir);  // as the check's launch left it
  }
  std::printf(
      "%d kills (%d during days, %d at closings of which %d after the closing's save, %d while buying): %s; "
      "the career went from day %d to day %d\n",
      kills, kinds[0], kinds[1], closingsSaved, kinds[2],
      failures ? "FAILED"
               : "after every kill the save was one whole JSON object, a game started on it held it exactly, "
                 "nothing saved before was lost",
      firstDay, lastDay);
  std::error_code ec;
  if (failures == 0) fs::remove_all(work, ec);
  return failures == 0 ? 0 : 1;
}
