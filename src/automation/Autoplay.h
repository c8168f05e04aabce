#pragma once

// The autoplayer: plays a career of the real game headless, through the script
// driver, as a player would (see Player.h), launching the game once for each evening
// of play as a player opens the app on one day after another. It keeps the report of
// the career (CareerReport.h) in the data folder as "autoplay.csv" and "autoplay.png".

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "automation/CareerReport.h"

namespace mv {
class App;
}

namespace mv::autoplay {

struct AutoplayConfig {
  int days = 10;                   // business days to play
  long long seed = 1;              // the player's choices and the game's seeds
  LocalDateTime start;             // the local date and time of the first launch
  std::string reportDir;           // where the report goes; "" for none
  std::optional<int> daysALaunch;  // days played in each launch; by default 2 to 6
  // Each command that acts on the game, as sent to the launch's driver (the player's
  // taps, touches, time and alert buttons, and the suspend that ends the launch):
  // replayed on the same launches, they play the same career.
  std::function<void(const nlohmann::json& command)> acted;
};

// One launch of the game: its local date and time and its --seed.
struct Launch {
  LocalDateTime localTime;
  long long seed = 0;
};
using Launcher = std::function<std::unique_ptr<App>(const Launch&)>;

struct AutoplayResult {
  std::optional<std::string> error;  // why the play stopped early
  int daysPlayed = 0;
  int launches = 0;
  double gameSeconds = 0;  // game time played, over every launch
  int challengesMet = 0;
  int tutorialPagesRead = 0;
  int mistakes = 0;  // wrong sauces put on
  int trashed = 0;
  CareerReport report;
};

// Plays `config.days` business days, from a new game or the game saved in the data
// folder. `say` receives a line for each day and purchase.
AutoplayResult runAutoplay(const AutoplayConfig& config, const Launcher& launcher,
                           const std::function<void(const std::string&)>& say);

inline constexpr const char* kReportCsv = "autoplay.csv";
inline constexpr const char* kReportChart = "autoplay.png";

}  // namespace mv::autoplay
