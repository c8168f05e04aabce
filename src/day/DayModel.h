#pragma once

// The business day's rules and working record, with no display objects: customers and
// their patience, building, serving and paying orders, tips, dirt and the rating,
// supplies and restocks, the clock, the pause, the in-day tutorial's pages, the
// closing, sharing and Continue. The player's steps return what they made happen; the
// steps the day's timers run hand theirs to the listener. The day screen's views draw
// the model and react to the events.

#include <array>
#include <functional>
#include <string>

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "day/DayEvents.h"
#include "day/DayRecords.h"
#include "day/DayTimers.h"
#include "platform/runtime/Runtime.h"

namespace mv {

// What the rules are told of the world around them.
struct DaySetup {
  double width = 320;  // the content width: the customers walk across it
  // The natural width of a picture: a customer has left the screen by its picture's
  // width, and a restock bar grows to its picture's width.
  std::function<double(const std::string& file)> pictureWidth;
  // The daily challenge's test at the closing with the day's figures: true when it was
  // met (the test records it).
  std::function<bool(const DayState& day)> challenge;
};

// Where the customer's picture stands: `x` units right of the screen's centre, at
// `scale`, its colours scaled by `shade` / 255; walking off it sinks `drop` units
// below where it stood.
struct CustomerPlace {
  double x = 0, scale = 1, shade = 255, drop = 0;
};

class DayModel {
 public:
  // The day's set-up, first part: a fresh day for the cart of `gs` and the rain. The
  // rest waits for open(), so that the views are built from the fresh record before
  // the day's first events.
  DayModel(GameState& gs, GameRandom& random, Runtime& runtime, Scope& scope, DaySetup setup);
  DayModel(const DayModel&) = delete;
  DayModel& operator=(const DayModel&) = delete;

  // The set-up's second part: the character pools and the first customer, the
  // tutorial's pages, the clock (unless the welcome page is to be read first), the
  // prices; then the first customer walks in, or the welcome page opens.
  DayEvents open();

  // Receives the events of the steps the day's timers run.
  void setListener(std::function<void(const DayEvents&)> listener) { listener_ = std::move(listener); }

  // ---- the player's steps; each acts only while the day is active unless told ----

  // A touch begins on the tray of a supply (1..8).
  DayEvents touchTray(int supply);
  // A touch begins on the order on the mat: whether it may be dragged.
  enum class Grab {
    kIgnored,   // the day is held: the touch is taken and nothing happens
    kRefused,   // the patience is over or the order was handed over (the events say so)
    kNotReady,  // no food yet: the touch goes on to what lies below
    kTaken,     // the drag begins
  };
  struct GrabResult {
    Grab grab = Grab::kIgnored;
    DayEvents events;
  };
  GrabResult grabOrder();
  // The drag ends: on the customer (the picture's centre above the customer's bottom
  // edge) the order is handed over, else it goes back to the mat.
  DayEvents dropOrder(bool onCustomer);
  // A touch ends on the trash or the clean button.
  DayEvents trash();
  DayEvents clean();
  // A touch begins on the restock button of a supply.
  DayEvents restock(int supply);
  // A touch ends on the top strip: pauses or resumes the day, from the clock's start to
  // the closing.
  DayEvents togglePause();
  // A touch begins on the tutorial page on show.
  DayEvents closeTutorialPage();
  // The tweet button, once the day has closed; then the tweet window's close, which
  // pays the bonus.
  DayEvents askToTweet();
  DayEvents closeTweet();
  // Continue, once the closing sequence allows it.
  DayEvents leave();
  // The app goes away and comes back.
  DayEvents suspend();
  DayEvents resume();

  // ---- the records ----
  const GameState& gs() const { return gs_; }
  const DayState& day() const { return day_; }
  const DayPrices& prices() const { return prices_; }
  const Customer& customer() const { return customer_; }
  const WantedOrder& wanted() const { return wanted_; }
  const BuiltOrder& built() const { return built_; }
  const CustomerPlace& place() const { return place_; }
  // A smudge 1..6 on show.
  bool smudgeShown(int smudge) const;
  // The restock bar's width, and the width at which the restock is done.
  double restockBar() const { return restockBar_; }
  double restockBarFull() const { return restockBarFull_; }
  bool clockStarted() const { return clockStarted_; }
  bool closed() const { return closed_; }
  bool leaving() const { return leaving_; }
  // The summary's headline, drawn at the closing.
  const std::string& headline() const { return headline_; }

 private:
  // Runs a step, gathering the events it makes (a step run within another adds to its events).
  template <class Step>
  DayEvents collect(Step&& step);
  // A step of the day's timers: its events go to the listener.
  std::function<void()> timed(void (DayModel::*step)());
  void emit(DayEventKind kind, int value = 0, bool on = false);
  void emitSupply(DayEventKind kind, int supply, int value = 0, bool on = false);
  void emitText(DayEventKind kind, std::string text, double percent = 0);

  // The clock and the closing.
  void startClock();
  void clockTick();
  void cashFlash();
  void closeDay();
  void closeBooks();
  void closingStep(int firing);
  void refreshActive();

  // The in-day tutorial.
  void showTutorialPage(int page);
  void holdForTutorial(TimerSet timers);
  void releaseFromTutorial(TimerSet timers);

  // Customers.
  void chooseCustomer();
  void sendFirstCustomer();
  void walkIn();
  void walkStep();
  void walkInStep();
  void walkOffStep();
  void customerTick();
  void patienceOver();
  void makeOrder();
  void leaveStep();
  void setFace(Face face);
  void speak();
  void sayGoodbye();

  // Orders and supplies.
  void handOver();
  void removeBuiltOrder();
  void restockStep();
  void finishRestock(bool atClosing);
  int& supply(int index);

  GameState& gs_;
  GameRandom& random_;
  Runtime& runtime_;
  Scope& scope_;
  DaySetup setup_;
  DayTimers timers_;
  std::function<void(const DayEvents&)> listener_;
  DayEvents* out_ = nullptr;  // the events of the step running

  DayState day_;
  DayPrices prices_;
  Customer customer_;
  WantedOrder wanted_;
  BuiltOrder built_;
  CustomerPlace place_;
  double customerWidth_ = 0;  // the customer's picture, as it walked in
  int walkStage_ = 0;         // steps of the walk off already taken
  std::array<bool, 6> smudgeShown_{};
  double restockBar_ = 0, restockBarFull_ = 0;
  bool clockStarted_ = false;
  bool closed_ = false;
  bool leaving_ = false;   // Continue was pressed
  TimerSet tutorialHeld_;  // what the tutorial pages hold now
  std::string headline_;
};

}  // namespace mv
