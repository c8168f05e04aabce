/*
 * Plays the game through a series of launches until the wanted number of days is closed or an
 * error is set. Each turn of the loop starts a fresh App, puts a Driver on it, lets a Player play
 * a few days, then suspends the app and writes the report. The generator, the habits, the memory
 * and the list of purchases live outside the loop, so they carry over between launches. Days are
 * counted in the dayClosed callback, not by the loop itself.
 */
#include "automation/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "app/App.h"
#include "automation/Driver.h"
#include "automation/Player.h"
#include "business/Stats.h"
#include "platform/services/ProcessInfo.h"

namespace mv::autoplay {

namespace {

using json = nlohmann::json;

constexpr int kFewestDaysALaunch = 2, kMostDaysALaunch = 6;

// Launches after the first are in the evening of the following days, one a day.
LocalDateTime launchTime(const LocalDateTime& start, int launch, std::mt19937_64& rng) {
  if (launch == 0) return start;
  LocalDateTime day = start;
  day.hour = day.minute = day.second = 0;
  // 18:00 plus 0 to 150 minutes, so between 18:00 and 20:30. With a start on 10 May, launch 2 and
  // a draw of 45 give 12 May at 18:45.
  const long long evening = 18 * 3600 + std::uniform_int_distribution<int>(0, 150)(rng) * 60;
  return fromCalendarSeconds(toCalendarSeconds(day) + launch * 86400LL + evening);
}

std::string dateText(const LocalDateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

// Console lines that mean something is wrong with the game itself.
bool isFaultLine(const std::string& line) {
  // Only the start of a line is compared, so the same words further along do not count.
  for (const char* head :
       {"Missing image", "Ignored settings key", "Bounded settings key", "Couldn't save", "Couldn't write"})
    if (line.rfind(head, 0) == 0) return true;
  return false;
}

}  // namespace

AutoplayResult runAutoplay(const AutoplayConfig& config, const Launcher& launcher,
                           const std::function<void(const std::string&)>& say) {
  AutoplayResult result;
  // Launch times, launch lengths and the player all draw from this one generator. An added or
  // reordered draw therefore changes everything that follows for the same seed.
  std::mt19937_64 rng(static_cast<std::uint64_t>(config.seed) * 0x9E3779B97F4A7C15ULL + 17);
  Habits habits;
  // The double remainder brings negative seeds into 0 to 3 before 1 is added: both 5 and -3 give
  // 2.
  habits.source = static_cast<int>(((config.seed % 4) + 4) % 4) + 1;
  habits.tutorial = config.seed % 2 != 0;
  Memory memory;
  const std::string csvPath = config.reportDir.empty() ? "" : config.reportDir + "/" + kReportCsv;
  const std::string chartPath = config.reportDir.empty() ? "" : config.reportDir + "/" + kReportChart;
  // Rows from an earlier report are loaded first, so that writing the CSV again keeps them.
  if (!csvPath.empty()) result.report.load(csvPath);
  // Outlives a single launch: something bought after a launch's last closed day is entered with
  // the next day that closes.
  std::vector<std::string> bought;

  for (int launchNo = 0; result.daysPlayed < config.days && !result.error; ++launchNo) {
    Launch launch;
    launch.localTime = launchTime(config.start, launchNo, rng);
    // Launches get seeds 1000 apart: from seed 7, the third launch runs with 2007.
    launch.seed = config.seed + 1000LL * launchNo;
    std::unique_ptr<App> app = launcher(launch);
    if (!app) {
      result.error = "the game did not start";
      break;
    }
    if (auto e = app->startupError()) {
      result.error = *e;
      break;
    }
    result.launches += 1;
    Driver driver(*app);
    // Capped by what is left to play: with 10 days wanted, 8 played and a draw of 5, this launch
    // plays 2.
    const int days =
        std::min(config.daysALaunch ? *config.daysALaunch
                                    : std::uniform_int_distribution<int>(kFewestDaysALaunch, kMostDaysALaunch)(rng),
                 config.days - result.daysPlayed);
    say("launch " + std::to_string(launchNo + 1) + " on " + dateText(launch.localTime) + ": " + std::to_string(days) +
        " days");

    // The bookkeeping of the report reads the game's records once a day is closed and
    // saved; the player's decisions never see them.
    PlayerEvents events;
    events.say = say;
    events.bought = [&](const std::string& title) { bought.push_back(title); };
    events.acted = config.acted;
    events.dayClosed = [&] {
      const json state = driver.handle({{"op", "state"}}).value("state", json::object());
      const json day = driver.handle({{"op", "day"}}).value("day", json::object());
      const json log = driver.handle({{"op", "log"}});
      // Only the first fault line is kept as the error; it ends the outer loop once this launch is
      // over.
      for (const json& line : log.value("console", json::array()))
        if (line.is_string() && isFaultLine(line.get<std::string>()) && !result.error)
          result.error = "the game said: " + line.get<std::string>();
      DayRecord r;
      // The state is read after the day has closed, when num_days already stands at the next day.
      r.day = state.value("num_days", 1) - 1;
      r.date = dateText(app->localNow());
      r.coins = state.value("player_cash", 0LL);
      r.net_worth = state.value("net_worth", 0LL);
      r.rating = day.value("rating", 0.0);
      r.overall_rating = state.value("overall_rating", 0.0);
      r.items_served = day.value("items_served", 0);
      r.rank = state.value("player_rank", 0);
      r.challenge_done = day.value("challenge_done", false);
      r.resident_kb = residentKilobytes().value_or(0);
      r.purchases = std::move(bought);
      // A moved-from vector has no specified content, so it is emptied explicitly before the next
      // day's purchases.
      bought.clear();
      result.daysPlayed += 1;
      if (r.challenge_done) result.challengesMet += 1;
      char line[160];
      std::snprintf(line, sizeof line, "day %d closed: %lld coins, net worth %lld, rating %.2f%%, %d served, %s%s",
                    r.day, r.coins, r.net_worth, r.rating, r.items_served, rankName(r.rank),
                    r.challenge_done ? ", daily challenge met" : "");
      say(line);
      // Moved last, because the line above still reads the record.
      result.report.add(std::move(r));
    };

    Player player(driver, *app, rng, habits, memory, events);
    if (auto error = player.playSession(days)) result.error = *error;
    result.gameSeconds += player.now() / 1000;
    // The player leaves the app as a phone's owner does: it goes to the background,
    // then is gone.
    const json suspend = {{"op", "lifecycle"}, {"event", "suspend"}};
    if (config.acted) config.acted(suspend);
    driver.handle(suspend);

    // The CSV after every launch, so that a run cut short keeps its days; the picture,
    // which costs as much as a day's play to draw, once the run ends.
    if (!csvPath.empty()) {
      std::string error;
      // An error also makes this the last launch, so the chart is drawn for a run that stopped
      // early.
      const bool last = result.daysPlayed >= config.days || result.error;
      // The chart is tried only after the CSV has been written; if either fails it is reported
      // through say() and the result stays unchanged.
      if (!result.report.writeCsv(csvPath, error) ||
          (last && !result.report.writeChart(chartPath, app->resources(), app->fonts(), error)))
        say("report: " + error);
    }
  }
  // The memory is shared by all the launches, so these are totals for the whole run.
  result.tutorialPagesRead = memory.tutorialPagesRead;
  result.mistakes = memory.mistakesMade;
  result.trashed = memory.ordersTrashed;
  return result;
}

}  // namespace mv::autoplay
