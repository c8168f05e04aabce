#pragma once

// What a step of the day's model made happen, in the order it happened. The views and
// the sounds react to them: each event names what changed and carries what the model
// no longer holds by the end of the step; the rest the views read from the model.

#include <string>
#include <vector>

namespace mv {

enum class DayEventKind {
  // The player's touches.
  kRefused,        // a touch the rules refuse
  kTrayTaken,      // `supply`'s tray took the touch, whether or not it placed anything
  kBuiltChanged,   // the order on the mat changed; at level 0 it is gone
  kSupplyChanged,  // `supply`'s amount changed
  kTrashed,        // the order on the mat was thrown away
  kOrderReturned,  // the order was dropped short of the customer: back onto the mat
  kCleaned,        // `value`: the smudge 1..6 wiped; `on`: the clean button's badge goes
  // Serving.
  kServed,       // the order was handed over; `on` when it was right
  kSmudgeShown,  // `value`: the smudge 1..6 that now shows
  kDirtAlarm,    // the dirt reached 9: the badge shows
  kTipped,       // a right order's tip: `value` coins (0 without a tip jar), `on` for a big or special one
  kTipDoubled,   // the Tycoon Bust doubled the tip
  kQuickServe,   // served quickly: the bonus
  kCashChanged,
  // The clock.
  kClockTicked,
  kCashFlash,  // `on`: the cash figure takes its other colour; off: it is green again
  // The customer.
  kCustomerComing,  // a customer starts walking in
  kCustomerMoved,
  kCustomerGone,  // the customer walked off the screen
  kFaceChanged,
  kSpoke,        // `value`: the voice
  kSaidGoodbye,  // `value`: the voice
  kOrderStated,
  kPatienceOver,
  kOutcomeCleared,  // the leave step: the mark and the balloon go; `on` after a right order
  // Supplies.
  kRestockStarted,  // `supply`
  kRestockProgress,
  kRestocked,  // `supply`, `value` its price; `on` when the closing finished it
  // The day's course.
  kActiveChanged,   // `on`: touches and the day's progress are live
  kPaused,          // `on` paused, off resumed
  kRainHeld,        // `on`: the drops stand still while the app is away; off: they fall again
  kTutorialOpened,  // `value`: the page
  kTutorialClosed,  // `value`: the page
  kClosing,         // the clock reached the closing time: the day stops
  kClosed,          // the books are closed: the summary is due
  kResultsDue,      // the closed day's results are to be saved
  kTweetRefused,    // `on`: offline at launch; off: already tweeted today
  kTweetComposing,  // the tweet window opens
  kTweetClosed,     // the tweet window was closed
  kTweetBonus,      // `value`: the bonus paid
  kLeft,            // Continue: `text` is the next screen
  // Reports to the rest of the game.
  kLogged,    // `text`: an analytics event
  kAchieved,  // `text`: an achievement reported at `percent`
  kScoreDue,  // the leaderboard score is to be reported
};

struct DayEvent {
  DayEventKind kind;
  int supply = 0;  // a supply index 1..8
  int value = 0;
  bool on = false;
  std::string text;
  double percent = 0;
};

using DayEvents = std::vector<DayEvent>;

}  // namespace mv
