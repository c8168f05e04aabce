/*
 * Plays the game by reading what is drawn and any alert on show, then sending touches, alert
 * answers and waits to the driver as commands. playSession repeats short passes: an alert is
 * answered first, otherwise a fresh Sight goes to the step for the current screen, which does a
 * little and returns. Progress between passes lives in members, many of them reset when the screen
 * changes, while the shared memory outlasts the screens. Game time moves through wait, and the
 * first failure, kept in error_, ends the session.
 */
#include "automation/Player.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "automation/Driver.h"
#include "platform/services/Services.h"

namespace mv::autoplay {

namespace {

constexpr const char* kSourceLabels[] = {"Break piggy bank", "Borrow from folks", "Pawn toy collection",
                                         "Loan from cooperative"};

// Longest a player stays on one screen before the autoplayer calls the game stuck, in
// game milliseconds: a day of the latest closing with its pauses, or a business screen.
constexpr double kLongestDayMs = 10 * 60 * 1000;
constexpr double kLongestVisitMs = 4 * 60 * 1000;
// A glance: how long the player waits before looking again when nothing needs doing.
constexpr int kGlanceLo = 80, kGlanceHi = 160;

double distance2(const Seen& a, const Seen& b) {
  const double dx = a.cx() - b.cx(), dy = a.cy() - b.cy();
  return dx * dx + dy * dy;
}

// Every row of the list with these texts, as the player reads a row: its title, the
// tagline under it and the price at its right.
struct RowTexts {
  std::string title, tagline, price;
};
RowTexts rowTexts(const ListRow& row) {
  RowTexts t;
  if (row.texts.empty()) return t;
  t.title = row.texts.front().text;
  // The price is the text furthest right; the tagline the other one.
  const Seen* right = nullptr;
  for (std::size_t i = 1; i < row.texts.size(); ++i)
    if (!right || row.texts[i].box.xMin > right->box.xMin) right = &row.texts[i];
  for (std::size_t i = 1; i < row.texts.size(); ++i) {
    const Seen& s = row.texts[i];
    // The rightmost text is a price only when it starts beyond 60% of the row: past x 240 in a row
    // from 0 to 400. Otherwise it becomes the tagline. A row with nothing but a title ends with an
    // empty tagline, by which surveyTodo knows a heading.
    if (&s == right && s.box.xMin > row.box.xMin + row.box.width() * 0.6) {
      t.price = s.text;
    } else if (t.tagline.empty()) {
      t.tagline = s.text;
    }
  }
  return t;
}

// The price a row asks, as shown: a number, "FREE" for nothing; nothing for "---".
std::optional<long long> askedPrice(const std::string& shown) {
  if (shown == "FREE") return 0;
  return shownNumber(shown);
}

// Prefers a list with some text in it; failing that the first list, whose rows may be empty, and
// null when there is no list. The pointer belongs to the Sight, which must outlive it.
const SeenList* listWithTexts(const Sight& s) {
  for (const SeenList& l : s.lists())
    for (const ListRow& r : l.rows)
      if (!r.texts.empty()) return &l;
  return s.lists().empty() ? nullptr : &s.lists().front();
}

}  // namespace

Player::Player(Driver& driver, const App& app, std::mt19937_64& rng, const Habits& habits, Memory& memory,
               PlayerEvents events)
    : driver_(driver), app_(app), rng_(rng), habits_(habits), memory_(memory), events_(std::move(events)) {}

// ---- senses and hands ----

nlohmann::json Player::send(const json& command) {
  if (events_.acted) events_.acted(command);
  json reply = driver_.handle(command);
  // A missing "ok" counts as a failure. The reply still goes back and the caller runs on;
  // playSession stops at its next test of error_.
  if (!reply.value("ok", false)) fail(command.dump() + " -> " + reply.dump());
  return reply;
}

Sight Player::look() {
  Sight sight = Sight::fromDisplay(app_.scenes().currentName(), app_.stage());
  if (events_.looked) events_.looked(sight);
  return sight;
}

void Player::wait(double ms) {
  json r = send({{"op", "advance"}, {"ms", ms}});
  // now_ follows the time in the reply, or adds the milliseconds asked for when the reply has
  // none. The steps measure their delays and the stuck limit by it.
  now_ = r.value("now", now_ + ms);
}

void Player::think(double lo, double hi) {
  std::uniform_real_distribution<double> d(lo, hi);
  wait(std::round(d(rng_)));
}

// The day's actions: quicker on a day with a challenge to meet.
void Player::react(double lo, double hi) { think(lo * pace_, hi * pace_); }

int Player::uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

// Choices draw from the one generator the caller passed in, so adding, removing or reordering a
// draw changes the rest of a seeded run.
bool Player::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

void Player::tap(double x, double y) { send({{"op", "tap"}, {"x", x}, {"y", y}}); }

// A finger that moves over `ms`, then rests a moment before it lifts, so that a list
// does not fling.
void Player::drag(double x0, double y0, double x1, double y1, double ms) {
  constexpr int kSteps = 8;
  // No id is given, so touchCommand's default of 1 applies, here and in scroll: a gesture has to
  // end before the next begins, or the driver refuses it as already down.
  send({{"op", "touch"}, {"phase", "began"}, {"x", x0}, {"y", y0}});
  for (int i = 1; i <= kSteps; ++i) {
    wait(ms / kSteps);
    const double t = static_cast<double>(i) / kSteps;
    send({{"op", "touch"}, {"phase", "moved"}, {"x", x0 + (x1 - x0) * t}, {"y", y0 + (y1 - y0) * t}});
  }
  send({{"op", "touch"}, {"phase", "ended"}, {"x", x1}, {"y", y1}});
}

// Moves a list's content up by `dy` units (down for a negative `dy`).
void Player::scroll(const SeenList& list, double dy) {
  const Bounds& w = list.window;
  const double span = w.height() * 0.8;
  // The finger goes from dy / 2 on one side of the centre to dy / 2 on the other, so the 80% cap
  // keeps it in the window. At a height of 500 a call moves at most 400, and a farther row takes
  // several calls.
  dy = std::clamp(dy, -span, span);
  const double x = (w.xMin + w.xMax) / 2, y0 = (w.yMin + w.yMax) / 2 + dy / 2;
  send({{"op", "touch"}, {"phase", "began"}, {"x", x}, {"y", y0}});
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    wait(30);
    send({{"op", "touch"}, {"phase", "moved"}, {"x", x}, {"y", y0 - dy * i / kSteps}});
  }
  wait(250);  // held still: the list stops with the finger
  send({{"op", "touch"}, {"phase", "ended"}, {"x", x}, {"y", y0 - dy}});
  think(250, 500);
}

void Player::say(const std::string& line) {
  if (events_.say) events_.say(line);
}

void Player::fail(const std::string& why) {
  // The first cause is kept; failures that follow from it do not replace it.
  if (!error_) error_ = why;
}

// Finds the leftmost text that starts no more than 2 units before the coin icon's right edge and
// overlaps the icon in height. Zero also stands for an icon or number not found, so a caller then
// sees no money to spend.
long long Player::coinsShown(const Sight& s) const {
  const Seen* icon = s.image("art/icon_cash.png");
  if (!icon) return 0;
  const Seen* best = nullptr;
  for (const Seen& o : s.objects()) {
    if (o.kind != ObjectKind::Text || o.box.xMin < icon->box.xMax - 2 || o.box.yMax < icon->box.yMin ||
        o.box.yMin > icon->box.yMax)
      continue;
    if (!best || o.box.xMin < best->box.xMin) best = &o;
  }
  return best ? shownNumber(best->text).value_or(0) : 0;
}

int Player::dayShown(const Sight& s) const {
  for (const Seen& o : s.objects())
    if (o.kind == ObjectKind::Text && o.text.rfind("DAY ", 0) == 0)
      return static_cast<int>(shownNumber(o.text.substr(4)).value_or(0));
  return 0;
}

// ---- the session ----

std::optional<std::string> Player::playSession(int days) {
  daysLeft_ = days;
  goingHome_ = sessionOver_ = false;
  // An empty name makes the first pass treat the screen as new, even when the last session ended
  // on the same one.
  screen_.clear();
  while (!sessionOver_ && !error_) {
    if (answerAlert()) continue;
    const Sight s = look();
    if (error_) break;
    // State that belongs to one visit is cleared here. Leaving out a member would carry refusals,
    // tap counts or a half-made choice into the next visit.
    if (s.screen() != screen_) {
      screen_ = s.screen();
      screenSince_ = now_;
      surveyed_ = planned_ = false;
      offers_.clear();
      refused_.clear();
      selecting_.reset();
      fcTaps_ = 0;
      cashTaps_ = 0;
      if (screen_ == "sim") {
        summarySince_ = -1;
        reported_ = tweetTried_ = false;
        continueTaps_ = 0;
        slipDecided_ = slipSeen_ = false;
        lastBuilt_.clear();
        pausedSince_ = -1;
        pauseAt_ = chance(0.05) ? now_ + uniform(8000, 80000) : -1;
        // A challenge to meet: quicker hands, and more care over the sauces.
        const Challenge::Kind c = memory_.challenge.kind;
        const bool trying = c == Challenge::kOrders || c == Challenge::kRating || c == Challenge::kEarnings;
        pace_ = trying ? 0.7 : 1.0;
        // With a habit of 0.1 the chance of a slip becomes 0.01 for a rating challenge, 0.03 for
        // orders or earnings and 0.1 on other days.
        slip_ = habits_.slip * (c == Challenge::kRating ? 0.1 : trying ? 0.3 : 1.0);
        if (trying) pauseAt_ = -1;
      }
      think(500, 900);  // the cross-fade
      continue;
    }
    const double limit = screen_ == "sim" ? kLongestDayMs : kLongestVisitMs;
    if (now_ - screenSince_ > limit) {
      fail("stuck on the screen \"" + screen_ + "\"");
      break;
    }
    if (screen_ == "title") {
      stepTitle(s);
    } else if (screen_ == "cash") {
      stepCash(s);
    } else if (screen_ == "result") {
      stepResult(s);
    } else if (screen_ == "todo") {
      stepTodo(s);
    } else if (screen_ == "fc") {
      stepFoodcart(s);
    } else if (screen_ == "stats") {
      stepStats(s);
    } else if (screen_ == "np") {
      stepNewspaper(s);
    } else if (screen_ == "sim") {
      stepDay(s);
    } else if (screen_ == "cast") {
      if (const Seen* any = s.image("art/credits_title.png")) tap(*any);
      wait(500);
    } else {
      wait(200);
    }
  }
  return error_;
}

// True means a button was pressed and the caller must look again. An alert without buttons records
// an error and returns false, which playSession catches right after its look.
bool Player::answerAlert() {
  // The alert on show, as the automation's "alert" gives it.
  const std::optional<AlertInfo> alert = app_.services().alerts().current();
  if (!alert) return false;
  const std::string& message = alert->message;
  const std::vector<std::string>& buttons = alert->buttons;
  if (buttons.empty()) {
    fail("an alert without buttons: " + message);
    return false;
  }
  auto has = [&](const char* b) { return std::find(buttons.begin(), buttons.end(), b) != buttons.end(); };
  std::string press = buttons.back();
  // These two messages are tested before the general "No" rule, which would otherwise turn down an
  // offer that is to be accepted.
  if (message == "Would you like to run the tutorial?") {
    press = habits_.tutorial ? "Yes" : "No";
  } else if (message.rfind("Would you like to view this video ad", 0) == 0) {
    press = "Yes";
  } else if (has("No")) {
    // Leaving the game, a new game over this one, rating: not today.
    press = "No";
  } else if (message.rfind("Upgrade your Foodcart or uncheck", 0) == 0) {
    // With three items on, a refused tap on a fourth sets the limit to 3; stepFoodcart then keeps
    // no more than that.
    memory_.carryLimit = onBeforeTap_;  // the items on as the refused tap was made
  }
  think(500, 1400);  // reading it
  send({{"op", "alert_press"}, {"button", press}});
  return true;
}

// Returns true after a tap, and the calling step then ends at once, since its sight still shows
// the page.
bool Player::closeTutorialPage(const Sight& s, const char* prefix) {
  const auto pages = s.imagesStartingWith(prefix);
  if (pages.empty()) return false;
  think(900, 2500);  // reading the page
  tap(*pages.back());
  memory_.tutorialPagesRead += 1;
  say("  read the tutorial page " + pages.back()->image);
  return true;
}

// ---- the way into a game ----

void Player::stepTitle(const Sight& s) {
  if (goingHome_) {
    sessionOver_ = true;
    return;
  }
  const Seen* go = s.image("art/title_button_continue.png");
  if (!go) go = s.image("art/title_button_play.png");
  if (!go) {
    wait(200);  // the opening animation
    return;
  }
  think(400, 1000);
  tap(*go);
  wait(300);
}

void Player::stepCash(const Sight& s) {
  // The habit is held to 1 to 4 before it becomes an index: 4 reads the last label, and so would
  // 9.
  const Seen* label = s.text(kSourceLabels[std::clamp(habits_.source, 1, 4) - 1]);
  // Two taps go to the label, one to pick and one to be sure, then it waits. After 8 seconds on
  // the screen the count goes back to 0 and the taps start over.
  if (!label || cashTaps_ >= 2) {
    wait(200);
    if (now_ - screenSince_ > 8000) cashTaps_ = 0;  // the choice did not take: start again
    return;
  }
  think(cashTaps_ == 0 ? 900 : 500, cashTaps_ == 0 ? 2000 : 1200);  // reading, then sure
  tap(*label);
  ++cashTaps_;
}

void Player::stepResult(const Sight& s) {
  const Seen* go = s.text("Let's go!");
  if (!go) {
    wait(200);
    return;
  }
  think(800, 1800);
  tap(*go);
  wait(300);
}

// ---- the to-do list ----

// Reads the list a window at a time, from where it stands to its end.
void Player::surveyTodo(const Sight& s) {
  const SeenList* list = listWithTexts(s);
  if (!list) {
    surveyed_ = true;
    return;
  }
  for (const ListRow& row : list->rows) {
    if (!row.shown) continue;
    const RowTexts t = rowTexts(row);
    if (t.tagline.empty()) continue;  // a section's heading
    const Challenge c = readChallenge(t.title);
    if (c.kind != Challenge::kNone) {
      if (c.kind != memory_.challenge.kind || c.target != memory_.challenge.target)
        say("  daily challenge: " + t.title);
      memory_.challenge = c;
    }
    const bool known = std::any_of(offers_.begin(), offers_.end(),
                                   [&](const Offer& o) { return o.title == t.title && o.tagline == t.tagline; });
    if (!known) offers_.push_back({t.title, t.tagline, t.price, row.hasImage("art/icon_required.png")});
  }
  if (!list->rows.empty() && !list->rows.back().shown) {
    // The scroll is shorter than the window so that the windows overlap: at a height of 400 it
    // asks for 340, scroll caps that at 320, and rows seen twice are dropped by the test above.
    scroll(*list, list->window.height() - 60);
    return;
  }
  surveyed_ = true;
  const bool challengeListed = std::any_of(
      offers_.begin(), offers_.end(), [](const Offer& o) { return readChallenge(o.title).kind != Challenge::kNone; });
  // Challenge rows stay among the offers for this test; with none in the list an earlier day's
  // challenge is forgotten.
  if (!challengeListed) memory_.challenge = {};
}

std::optional<Player::Offer> Player::chooseOffer(long long coins, int day) const {
  auto open = [&](const Offer& o) { return !refused_.count(o.title + "\n" + o.tagline); };
  // A required row wins whatever its price. It drops out once refused, so a row that cannot be
  // bought does not hold up the rest.
  for (const Offer& o : offers_)
    if (o.required && open(o)) return o;
  // With 250 coins on day 10, 90 are kept back and 160 are spare. A goal priced at 500 then turns
  // saving on, and rows of rank 15 or more are passed over unless they are goals.
  const long long spare = coins - coinsKeptBack(day);
  bool saving = false;
  for (const Offer& o : offers_) {
    const auto price = askedPrice(o.price);
    if (wishFor(o.title).goal && price && *price > spare) saving = true;
  }
  const Offer* best = nullptr;
  Wish bestWish;
  long long bestPrice = 0;
  for (const Offer& o : offers_) {
    const auto price = askedPrice(o.price);
    // Spare coins may be negative; the floor of 0 still lets a free row through.
    if (!price || *price > std::max<long long>(spare, 0) || !open(o)) continue;
    const Wish w = wishFor(o.title);
    if (saving && !w.goal && w.rank >= kRankKeptWhileSaving) continue;
    if (!best || w.rank < bestWish.rank || (w.rank == bestWish.rank && *price < bestPrice)) {
      best = &o;
      bestWish = w;
      bestPrice = *price;
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

// Scrolls the list until the row shows; true once it does.
bool Player::bringIntoView(const std::string& title, const std::string& tagline) {
  // False covers both a list just scrolled and a row not found, so stepTodo looks again to tell
  // them apart. A far row takes several passes, since scroll caps its movement.
  const Sight s = look();
  const SeenList* list = listWithTexts(s);
  if (!list) return false;
  for (const ListRow& row : list->rows) {
    const RowTexts t = rowTexts(row);
    if (t.title != title || t.tagline != tagline) continue;
    if (row.shown) return true;
    const double centre = (list->window.yMin + list->window.yMax) / 2;
    scroll(*list, (row.box.yMin + row.box.yMax) / 2 - centre);
    return false;
  }
  return false;
}

// One pass does one thing, in this order: close a tutorial page, survey, finish a selected
// purchase, leave if planned, or pick the next offer. An offer takes one pass to select and
// another to buy, with selecting_ between them.
void Player::stepTodo(const Sight& s) {
  if (closeTutorialPage(s, "art/tut_todo")) return;
  if (!surveyed_) {
    surveyTodo(s);
    return;
  }
  // The same form, title and tagline with a line break between, is looked up in chooseOffer; both
  // must change together.
  const std::string key = selecting_ ? selecting_->title + "\n" + selecting_->tagline : std::string();
  if (selecting_) {
    // The row tapped: is it the one highlighted, and does it have its button?
    const SeenList* list = listWithTexts(s);
    bool highlighted = false;
    if (list)
      for (const ListRow& row : list->rows) {
        const RowTexts t = rowTexts(row);
        if (t.title == selecting_->title && t.tagline == selecting_->tagline && row.hasImage("art/bg_listsel.png"))
          highlighted = true;
      }
    const Seen* button = s.image("art/button_buy.png");
    if (!button) button = s.image("art/button_go.png");
    const Offer bought = *selecting_;
    selecting_.reset();
    // Without highlight or button the row is refused for the rest of this visit; otherwise
    // chooseOffer would return it again and again.
    if (!highlighted || !button) {
      refused_.insert(key);
      return;
    }
    think(400, 1100);
    say("  buying " + bought.title);
    tap(*button);
    if (events_.bought) events_.bought(bought.title);
    const std::string& t = bought.title;
    if (t == "Recruit Assistant") memory_.cartChanged = true;
    // A bigger cart may carry more: what the limit's alert taught is forgotten.
    if (t == "Upgrade to Stainless Cart" || t == "Get a Foodtruck!" || t == "Upgrade to Jolly Jeep!")
      memory_.carryLimit = 99;
    // Titles that may alter the foodcart's list, so that leaveTodo goes there before the day. A
    // needless match costs a visit, while a missed one may leave a new item unchecked.
    if (t.find("Foodcart") != std::string::npos || t.find("Cart") != std::string::npos ||
        t.find("Foodtruck") != std::string::npos || t.find("Jeep") != std::string::npos || t.rfind("Install", 0) == 0 ||
        t.rfind("Purchase", 0) == 0 || t.rfind("Get ", 0) == 0 || t == "Upgrade Speakers")
      memory_.cartChanged = true;
    // The list is built anew after a purchase.
    surveyed_ = false;
    offers_.clear();
    think(500, 1000);
    return;
  }
  if (planned_) {
    leaveTodo(s);
    return;
  }
  const auto offer = chooseOffer(coinsShown(s), std::max(dayShown(s), 1));
  if (!offer) {
    planned_ = true;
    wantAssistant_ =
        memory_.challenge.kind == Challenge::kOrders || memory_.challenge.kind == Challenge::kEarnings || chance(0.3);
    statsGlance_ = chance(0.12);
    return;
  }
  if (!bringIntoView(offer->title, offer->tagline)) {
    // Not found where the survey saw it: read the list again.
    const Sight again = look();
    const SeenList* list = listWithTexts(again);
    bool listed = false;
    if (list)
      for (const ListRow& row : list->rows) {
        const RowTexts t = rowTexts(row);
        listed = listed || (t.title == offer->title && t.tagline == offer->tagline);
      }
    // A row still listed was just out of view and is tried again next pass; one that is gone is
    // refused, so the search ends.
    if (!listed) refused_.insert(offer->title + "\n" + offer->tagline);
    return;
  }
  const Sight now = look();
  const SeenList* list = listWithTexts(now);
  for (const ListRow& row : list ? list->rows : std::vector<ListRow>{}) {
    const RowTexts t = rowTexts(row);
    if (t.title != offer->title || t.tagline != offer->tagline || !row.shown) continue;
    think(500, 1300);
    tap((row.box.xMin + row.box.xMax) / 2, (row.box.yMin + row.box.yMax) / 2);
    selecting_ = offer;
    think(300, 700);
    return;
  }
}

void Player::leaveTodo(const Sight& s) {
  if (now_ - screenSince_ < 800) {
    wait(200);  // the tabs answer once the screen has settled
    return;
  }
  const char* where = "art/button_startday.png";
  // The first case that holds wins: home when the days are used up, then the foodcart, then the
  // stats, and the day's start otherwise.
  if (daysLeft_ <= 0) {
    where = "art/button_home.png";
    goingHome_ = true;
  } else if (memory_.cartChanged || (wantAssistant_ && memory_.assistantOwned)) {
    where = "art/button_fc.png";
  } else if (statsGlance_) {
    where = "art/button_stats.png";
    statsGlance_ = false;
  }
  const Seen* b = s.image(where);
  if (!b) {
    wait(200);
    return;
  }
  think(400, 1000);
  tap(*b);
  wait(400);
}

// ---- the foodcart screen ----

void Player::stepFoodcart(const Sight& s) {
  if (closeTutorialPage(s, "art/tut_fc")) return;
  if (now_ - screenSince_ < 800) {
    wait(200);
    return;
  }
  const SeenList* list = listWithTexts(s);
  struct Item {
    const ListRow* row;
    std::string title, subtitle;
    bool on;
    int preference;
  };
  std::vector<Item> items;
  if (list)
    for (const ListRow& row : list->rows) {
      if (row.texts.empty()) continue;
      const std::string subtitle = row.texts.size() > 1 ? row.texts[1].text : std::string();
      items.push_back({&row, row.title(), subtitle, row.hasImage("art/fc_check.png"), carryPreference(row.title())});
    }
  // toTap and counted point into items, so the vector must be complete by here.
  const Item* toTap = nullptr;
  for (const Item& it : items) {
    if (toTap) break;
    if (it.title == "Use Custom Jingle" && !it.on) toTap = &it;
    if (it.title == "Foodcart Assistant") {
      memory_.assistantOwned = true;
      // The cost is the number after the dollar sign: at $50 the assistant needs 70 coins on show.
      // Without a sign there is no cost and no hire.
      const auto cost = it.subtitle.find('$') != std::string::npos
                            ? shownNumber(it.subtitle.substr(it.subtitle.find('$') + 1))
                            : std::nullopt;
      if (wantAssistant_ && !it.on && !assistantHired_ && cost && coinsShown(s) >= *cost + 20) {
        toTap = &it;
        assistantHired_ = true;
      }
    }
  }
  // The counted items: the best ones on, as many as the cart takes.
  std::vector<const Item*> counted;
  for (const Item& it : items)
    if (it.preference >= 0) counted.push_back(&it);
  std::sort(counted.begin(), counted.end(), [](const Item* a, const Item* b) { return a->preference < b->preference; });
  const std::size_t keep =
      std::min<std::size_t>(counted.size(), static_cast<std::size_t>(std::max(memory_.carryLimit, 0)));
  int onNow = 0;
  for (const Item* it : counted) onNow += it->on ? 1 : 0;
  // Extra items come off first, the least preferred leading, so that there is room before a better
  // one goes on. The loop tests before it decrements: with five items and three kept it visits
  // index 4, then 3.
  if (!toTap)
    for (std::size_t i = counted.size(); i-- > keep;)
      if (counted[i]->on) {
        toTap = counted[i];
        break;
      }
  if (!toTap)
    for (std::size_t i = 0; i < keep; ++i)
      if (!counted[i]->on) {
        toTap = counted[i];
        break;
      }
  // Scrolls count as tries too. At the thirtieth the step gives up on the list and goes on to
  // start the day.
  if (toTap && ++fcTaps_ < 30) {
    if (!toTap->row->shown && list) {
      scroll(*list, (toTap->row->box.yMin + toTap->row->box.yMax) / 2 - (list->window.yMin + list->window.yMax) / 2);
      return;
    }
    think(400, 1000);
    say(std::string("  foodcart: ") + (toTap->on ? "unchecked " : "checked ") + toTap->title);
    onBeforeTap_ = onNow;
    tap((toTap->row->box.xMin + toTap->row->box.xMax) / 2, (toTap->row->box.yMin + toTap->row->box.yMax) / 2);
    think(300, 700);
    return;
  }
  memory_.cartChanged = false;
  assistantHired_ = false;
  wantAssistant_ = false;
  const Seen* start = s.image("art/button_startday.png");
  if (!start) {
    wait(200);
    return;
  }
  think(400, 1000);
  tap(*start);
  wait(400);
}

// ---- stats and the newspaper ----

void Player::stepStats(const Sight& s) {
  if (closeTutorialPage(s, "art/tut_stats")) return;
  if (now_ - screenSince_ < 1200) {
    wait(200);
    return;
  }
  if (chance(0.3))
    if (const Seen* toggle = s.image("art/toggle_items.png")) {
      think(500, 1500);
      tap(*toggle);
    }
  const Seen* todo = s.image("art/button_todo.png");
  if (!todo) {
    wait(200);
    return;
  }
  think(800, 2500);
  tap(*todo);
  wait(400);
}

void Player::stepNewspaper(const Sight& s) {
  const auto pages = s.imagesStartingWith("art/np");
  if (!s.text("Touch anywhere to continue...") || pages.empty() || now_ - screenSince_ < 2500) {
    wait(250);
    return;
  }
  think(1000, 3000);  // reading the headline
  tap(*pages.back());
  wait(700);
}

// ---- the day ----

std::vector<Tray> Player::emptyTrays(const Sight& s) const {
  std::vector<Tray> empty;
  const auto trays = s.imagesStartingWith("art/table_tray");
  for (const Seen* b : s.imagesStartingWith("art/button_restock.png")) {
    // The button's picture does not tell its tray, so it is matched to the tray picture whose
    // centre is nearest. A picture of no known tray is left out.
    const Seen* nearest = nullptr;
    for (const Seen* t : trays)
      if (!nearest || distance2(*t, *b) < distance2(*nearest, *b)) nearest = t;
    if (nearest)
      if (auto tray = trayOfPicture(nearest->image)) empty.push_back(*tray);
  }
  return empty;
}

const Seen* Player::trayPic(const Sight& s, Tray tray) const {
  for (const Seen* t : s.imagesStartingWith(trayPicture(tray))) return t;
  return nullptr;
}

void Player::touchTray(const Sight& s, Tray tray) {
  const Seen* pic = trayPic(s, tray);
  if (!pic) {
    wait(100);
    return;
  }
  tap(*pic);
}

// Checks run by priority: summary, tutorial page, running pause, due pause, open order, smudges,
// empty trays, and a short wait if nothing applies. A pass makes at most one move, because the
// sight is stale after it.
void Player::stepDay(const Sight& s) {
  if (s.image("art/box_summary.png")) {
    stepSummary(s);
    return;
  }
  if (closeTutorialPage(s, "art/tut_game")) return;

  const Seen* clock = nullptr;
  if (const Seen* icon = s.image("art/icon_clock.png")) {
    for (const Seen& o : s.objects())
      if (o.kind == ObjectKind::Text && o.box.xMax <= icon->box.xMin + 2 && o.cy() >= icon->box.yMin &&
          o.cy() <= icon->box.yMax)
        clock = &o;
  }
  if (pausedSince_ >= 0) {
    if (now_ - pausedSince_ >= pauseFor_ && clock) {
      think(200, 500);
      tap(*clock);  // the top strip, under the clock's figures
      pausedSince_ = -1;
    } else {
      wait(200);
    }
    return;
  }

  const Seen* balloon = s.image("art/balloon.png");
  const Seen* mat = s.image("art/table_mat.png");
  std::optional<OrderLook> wanted, built;
  const Seen* builtPic = nullptr;
  for (const Seen& o : s.objects()) {
    const auto look = readOrderPicture(o.image);
    if (!look) continue;
    if (balloon && balloon->box.contains(o.cx(), o.cy())) {
      wanted = look;
    } else if (mat && o.cy() > mat->box.yMin - 30) {
      built = look;
      builtPic = &o;
    }
  }
  const bool outcome = s.image("art/check.png") || s.image("art/X.png");
  // While the check or the X is up the order counts as closed, so nothing is touched for it.
  const bool orderOpen = wanted && !outcome;

  if (!orderOpen && pauseAt_ >= 0 && now_ >= pauseAt_ && clock) {
    think(200, 600);
    tap(*clock);
    pausedSince_ = now_;
    pauseFor_ = uniform(1000, 4000);
    say("  paused the day at " + clock->text);
    pauseAt_ = -1;
    return;
  }
  if (orderOpen) {
    serve(s, *wanted, built, builtPic);
    return;
  }
  slipDecided_ = slipSeen_ = false;
  // Between orders: wipe the counter, fill what ran out.
  const auto smudges = s.imagesStartingWith("art/smudge");
  if (!smudges.empty()) {
    if (const Seen* clean = s.image("art/button_clean.png")) {
      react(200, 450);
      tap(*clean);
      return;
    }
  }
  const auto empty = emptyTrays(s);
  if (!empty.empty() && !s.image("art/pbar.png") && now_ >= restockRefusedUntil_) {
    const auto buttons = s.imagesStartingWith("art/button_restock.png");
    react(250, 600);
    tap(*buttons.front());
    // If the coins did not reach, the button stays; the 1.5 seconds keep it from being tapped on
    // every pass.
    restockRefusedUntil_ = now_ + 1500;
    return;
  }
  wait(uniform(kGlanceLo, kGlanceHi));
}

void Player::serve(const Sight& s, const OrderLook& wanted, const std::optional<OrderLook>& built,
                   const Seen* builtPic) {
  OrderStep step = nextOrderStep(wanted, built);
  const std::string builtFile = builtPic ? builtPic->image : std::string();
  if (builtFile != lastBuilt_) {
    lastBuilt_ = builtFile;
    if (!builtPic) slipDecided_ = slipSeen_ = false;
  }
  if (step.kind == OrderStep::kTrash) {
    // One draw per slip. With a new draw each pass, a notice of 0.5 would reach 0.875 after three
    // passes.
    if (!slipDecided_) {
      slipDecided_ = true;
      slipSeen_ = chance(habits_.notice);
    }
    if (!slipSeen_) step.kind = OrderStep::kServe;  // the slip goes unseen
  }
  switch (step.kind) {
    case OrderStep::kServe: {
      const auto faces = s.imagesStartingWith("art/char_");
      if (faces.empty() || !builtPic) {
        wait(100);
        return;
      }
      react(200, 450);
      drag(builtPic->cx(), builtPic->cy(), faces.back()->cx(), faces.back()->cy(), uniform(200, 400));
      slipDecided_ = slipSeen_ = false;
      return;
    }
    case OrderStep::kTrash: {
      const Seen* trash = s.image("art/button_trash.png");
      if (!trash) {
        wait(100);
        return;
      }
      react(300, 700);
      tap(*trash);
      memory_.ordersTrashed += 1;
      slipDecided_ = slipSeen_ = false;
      return;
    }
    case OrderStep::kTouchTray:
      break;
  }
  Tray tray = step.tray;
  const auto empty = emptyTrays(s);
  if (std::find(empty.begin(), empty.end(), tray) != empty.end()) {
    if (s.image("art/pbar.png") || now_ < restockRefusedUntil_) {
      wait(100);  // another restock runs, or the coins did not reach
      return;
    }
    const Seen* tp = trayPic(s, tray);
    const Seen* button = nullptr;
    for (const Seen* b : s.imagesStartingWith("art/button_restock.png"))
      if (tp && (!button || distance2(*b, *tp) < distance2(*button, *tp))) button = b;
    if (!button) {
      wait(100);
      return;
    }
    react(250, 600);
    tap(*button);
    restockRefusedUntil_ = now_ + 1500;
    return;
  }
  // With food on the order, a tray step can just be the sauce, so slips happen there alone. Once
  // the wrong sauce shows on the order, nextOrderStep gives trash.
  const bool sauceStep = built && built->food != Food::kNone;
  if (sauceStep && chance(slip_)) {
    const auto wrong = wrongSauces(wanted);
    if (!wrong.empty()) {
      tray = trayFor(wrong[static_cast<std::size_t>(uniform(0, static_cast<int>(wrong.size()) - 1))]);
      if (wanted.sauce == Sauce::kNone || trayFor(wanted.sauce) != tray) memory_.mistakesMade += 1;
    }
  }
  react(180, 380);
  touchTray(s, tray);
}

void Player::stepSummary(const Sight& s) {
  // -1 marks the first pass on the summary, so the day is counted off once however many passes
  // follow.
  if (summarySince_ < 0) {
    summarySince_ = now_;
    daysLeft_ -= 1;
    continueAfter_ = uniform(1800, 3600);
    say("the day closes");
  }
  if (const Seen* close = s.image("art/button_close.png")) {
    think(1200, 3000);  // the tweet window: the message is written, or not
    tap(*close);
    return;
  }
  const double since = now_ - summarySince_;
  if (!tweetTried_ && since >= 1700) {
    // Set before the draw, so the one in twelve chance is taken once a day and not on each pass.
    tweetTried_ = true;
    if (chance(1.0 / 12))
      if (const Seen* tweet = s.image("art/button_twitter.png")) {
        think(200, 600);
        tap(*tweet);
        say("  shared the day");
        return;
      }
  }
  if (since < continueAfter_) {
    wait(200);
    return;
  }
  if (!reported_) {
    // The listener hears of the day once, before Continue is tapped and the summary goes.
    reported_ = true;
    if (events_.dayClosed) events_.dayClosed();
  }
  const Seen* go = s.image("art/button_continue.png");
  // Taps are counted when the button is there; twenty may go out, and the next try is reported as
  // a failure.
  if (!go || ++continueTaps_ > 20) {
    if (continueTaps_ > 20) fail("Continue does not leave the day's summary");
    wait(200);
    return;
  }
  tap(*go);
  wait(600);
}

}  // namespace mv::autoplay
