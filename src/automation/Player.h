#pragma once

// The autoplayer's hands and eyes for one launch of the game: it looks at what is
// drawn (the display tree and the alert on show), decides as a player would, and acts
// through the script driver with taps, drags and touches after a human reaction time.
// It never reads the game's records ("state", "day", "catalogue").

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "automation/Playbook.h"
#include "automation/Sight.h"

namespace mv {
class App;
class Driver;
}  // namespace mv

namespace mv::autoplay {

// The player's habits, chosen once for a career.
struct Habits {
  int source = 1;         // the funding chosen: 1 piggy bank .. 4 cooperative loan
  bool tutorial = false;  // answers "Yes" to the tutorial
  double slip = 0.03;     // chance of a wrong sauce at a sauce step
  double notice = 0.9;    // chance of seeing the slip before serving
};

// What the player remembers between launches of the game.
struct Memory {
  Challenge challenge;      // today's daily challenge as last read on the to-do list
  bool cartChanged = true;  // the foodcart screen deserves a look
  bool assistantOwned = false;
  int carryLimit = 99;  // counted items the cart carried at most, as the alert said
  int tutorialPagesRead = 0;
  int mistakesMade = 0;
  int ordersTrashed = 0;
};

// What the player tells the career's bookkeeping, which may read the game's records.
struct PlayerEvents {
  std::function<void()> dayClosed;  // the day's summary is on show and saved
  std::function<void(const std::string& title)> bought;
  std::function<void(const std::string& line)> say;
  // Each command the player sends the driver (its every act: taps, touches, time,
  // alert buttons), before it is handled; and each look at the screen.
  std::function<void(const nlohmann::json& command)> acted;
  std::function<void(const Sight& sight)> looked;
};

class Player {
 public:
  // `app` is the game `driver` drives; the player only looks at its display tree.
  Player(Driver& driver, const App& app, std::mt19937_64& rng, const Habits& habits, Memory& memory,
         PlayerEvents events);

  // Plays until `days` more business days have closed, then goes home to the title
  // screen. Returns the reason when the game could not be played on.
  std::optional<std::string> playSession(int days);

  double now() const { return now_; }

 private:
  using json = nlohmann::json;

  // Senses and hands.
  json send(const json& command);
  Sight look();
  void wait(double ms);
  void think(double lo, double hi);
  void react(double lo, double hi);
  void tap(double x, double y);
  void tap(const Seen& s) { tap(s.cx(), s.cy()); }
  void drag(double x0, double y0, double x1, double y1, double ms);
  void scroll(const SeenList& list, double dy);
  int uniform(int lo, int hi);
  bool chance(double p);

  // One step on each screen: an action, or a glance and a moment's wait.
  void stepTitle(const Sight& s);
  void stepCash(const Sight& s);
  void stepResult(const Sight& s);
  void stepTodo(const Sight& s);
  void stepFoodcart(const Sight& s);
  void stepStats(const Sight& s);
  void stepNewspaper(const Sight& s);
  void stepDay(const Sight& s);
  void stepSummary(const Sight& s);
  bool answerAlert();
  bool closeTutorialPage(const Sight& s, const char* prefix);

  // The to-do list.
  struct Offer {
    std::string title, tagline, price;
    bool required = false;
  };
  void surveyTodo(const Sight& s);
  std::optional<Offer> chooseOffer(long long coins, int day) const;
  bool bringIntoView(const std::string& title, const std::string& tagline);
  void leaveTodo(const Sight& s);

  // The day.
  void serve(const Sight& s, const OrderLook& wanted, const std::optional<OrderLook>& built, const Seen* builtPic);
  std::vector<Tray> emptyTrays(const Sight& s) const;
  const Seen* trayPic(const Sight& s, Tray tray) const;
  void touchTray(const Sight& s, Tray tray);

  long long coinsShown(const Sight& s) const;
  int dayShown(const Sight& s) const;
  void say(const std::string& line);
  void fail(const std::string& why);

  Driver& driver_;
  const App& app_;
  std::mt19937_64& rng_;
  Habits habits_;
  Memory& memory_;
  PlayerEvents events_;

  double now_ = 0;
  std::optional<std::string> error_;
  int daysLeft_ = 0;
  bool goingHome_ = false;
  bool sessionOver_ = false;
  std::string screen_;
  double screenSince_ = 0;

  // Funding.
  int cashTaps_ = 0;

  // The to-do list as surveyed on this visit, and what did not work out.
  std::vector<Offer> offers_;
  bool surveyed_ = false;
  std::set<std::string> refused_;  // titles whose buy button did not show
  std::optional<Offer> selecting_;
  bool planned_ = false;  // nothing more to buy this visit
  bool wantAssistant_ = false;
  bool statsGlance_ = false;

  // The foodcart screen.
  int fcTaps_ = 0;
  int onBeforeTap_ = 0;  // counted items on as the last tap was made
  bool assistantHired_ = false;

  // The day at the cart.
  double summarySince_ = -1;
  bool reported_ = false;
  bool tweetTried_ = false;
  double continueAfter_ = 0;
  int continueTaps_ = 0;
  std::string lastBuilt_;     // the built order's picture when last looked at
  bool slipDecided_ = false;  // this order's slip, seen or not, is decided
  bool slipSeen_ = false;
  double restockRefusedUntil_ = 0;
  double pace_ = 1;  // the day's reaction times, scaled
  double slip_ = 0;  // the day's chance of a wrong sauce
  double pauseAt_ = -1, pauseFor_ = 0, pausedSince_ = -1;
};

}  // namespace mv::autoplay
