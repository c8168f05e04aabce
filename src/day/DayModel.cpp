#include "day/DayModel.h"

#include <algorithm>

#include "core/Handovers.h"
#include "core/SavedFields.h"
#include "day/Closing.h"
#include "day/DayRules.h"
#include "day/Sharing.h"

namespace mv {

namespace {

constexpr int kFoodExpo = 6;  // the location where it never rains

// The walk, in units right of the screen's centre.
constexpr double kWalkInStart = 150;
constexpr double kWalkInNear = 110;  // where the walker comes closer: bigger, brighter
constexpr double kStandAt = 50;
constexpr double kWalkInStep = 20, kWalkOffStep = 30;

// The walk off in three stages: at `at` units from the centre (left of it) the
// picture dims to `shade`, shrinks to `scale` and sinks `drop` units further.
struct WalkOffStage {
  double at, shade, scale, drop;
};
constexpr WalkOffStage kWalkOff[] = {{-40, 200, 0.9, 10}, {-100, 150, 0.8, 7}, {-130, 100, 0.7, 8}};

constexpr const char* kRestockBarPicture = "art/pbar.png";

}  // namespace

DayModel::DayModel(GameState& gs, GameRandom& random, Runtime& runtime, Scope& scope, DaySetup setup)
    : gs_(gs), random_(random), runtime_(runtime), scope_(scope), setup_(std::move(setup)), timers_(runtime, scope) {
  day_ = DayState{};
  day_.cash = gs_.player_cash;
  // One day in four it rains, never at the Food Expo.
  const bool rain = random_.U(1, 4) == 2;
  if (rain && gs_.selected_location != kFoodExpo) day_.raining = true;
}

DayEvents DayModel::open() {
  return collect([this] {
    day_.male_pool = day_.female_pool = regularPool(gs_.selected_location);
    chooseCustomer();
    armDayTutorial(gs_.tutorial);
    const bool welcome = gs_.tutorial.game[1];
    day_.clock = kOpeningClock;
    if (!welcome) startClock();
    prices_ = rollDayPrices(gs_, random_);
    if (welcome) {
      showTutorialPage(1);
    } else {
      sendFirstCustomer();
    }
    dayPlayed(gs_);
  });
}

bool DayModel::smudgeShown(int smudge) const {
  return smudge >= 1 && smudge <= 6 && smudgeShown_[static_cast<std::size_t>(smudge - 1)];
}

// ---- events ----

template <class Step>
DayEvents DayModel::collect(Step&& step) {
  DayEvents events;
  DayEvents* outer = out_;
  if (!outer) out_ = &events;
  step();
  out_ = outer;
  return events;
}

std::function<void()> DayModel::timed(void (DayModel::*step)()) {
  return [this, step] {
    DayEvents events = collect([this, step] { (this->*step)(); });
    if (listener_ && !events.empty()) listener_(events);
  };
}

void DayModel::emit(DayEventKind kind, int value, bool on) { emitSupply(kind, 0, value, on); }

void DayModel::emitSupply(DayEventKind kind, int supply, int value, bool on) {
  if (out_) out_->push_back(DayEvent{kind, supply, value, on, {}, 0});
}

void DayModel::emitText(DayEventKind kind, std::string text, double percent) {
  if (out_) out_->push_back(DayEvent{kind, 0, 0, false, std::move(text), percent});
}

// ---- the clock and the closing ----

void DayModel::startClock() {
  clockStarted_ = true;
  refreshActive();
  timers_.start(DayTimer::kClock, 200, 0, timed(&DayModel::clockTick));
}

void DayModel::clockTick() {
  if (day_.clock >= gs_.timeLimit) {
    closeDay();
    return;
  }
  day_.clock += 1;
  emit(DayEventKind::kClockTicked);
  cashFlash();
}

// While the cash is short of a restock the figure flashes, until it holds more than 12.
void DayModel::cashFlash() {
  if (!day_.cash_alert) return;
  if (day_.cash > 12) {
    day_.cash_alert = false;
    emit(DayEventKind::kCashFlash, 0, false);
  } else {
    emit(DayEventKind::kCashFlash, 0, true);
  }
}

// Touches, the customers and the clock are live only between the clock's start and the
// closing, while neither the pause nor a tutorial page holds the day.
void DayModel::refreshActive() {
  day_.active = clockStarted_ && !closed_ && !day_.paused && day_.tutorial_page == 0;
  emit(DayEventKind::kActiveChanged, 0, day_.active);
}

// The closing: the day stops, the books are closed, the summary is due, and the
// closing sequence has the results saved and then lets Continue and the tweet act.
void DayModel::closeDay() {
  emit(DayEventKind::kClosing);
  closed_ = true;
  refreshActive();
  timers_.stopAll();
  // A page still open at the closing goes unread: it stays armed for another day.
  day_.tutorial_page = 0;
  closeBooks();
  headline_ = summaryHeadline(day_.ranked_up, day_.ranked_up ? 0 : random_.U(1, 8));
  emit(DayEventKind::kClosed);
  runtime_.performWithDelay(
      scope_, 500,
      [this](TimerEvent& e) {
        DayEvents events = collect([this, &e] { closingStep(e.count); });
        if (listener_ && !events.empty()) listener_(events);
      },
      3);
}

// The day's bookkeeping, in its order.
void DayModel::closeBooks() {
  if (day_.restocking) finishRestock(true);
  const ClosingReport report = settleBooks(gs_, day_, random_);
  for (const std::string& event : report.events) emitText(DayEventKind::kLogged, event);
  if (gs_.loggedIntoGC) {
    for (const AchievementReport& a : report.achievements) emitText(DayEventKind::kAchieved, a.id, a.percent);
    emit(DayEventKind::kScoreDue);
  }
  if (!gs_.dailychallenge_done && gs_.sel_goldencat == 1 && setup_.challenge)
    day_.challenge_done = setup_.challenge(day_);
}

// The results are saved on the sequence's first firing; Continue and the tweet button
// act from its third.
void DayModel::closingStep(int firing) {
  if (firing == 1) emit(DayEventKind::kResultsDue);
  if (firing == 3) day_.continue_enabled = true;
}

DayEvents DayModel::leave() {
  return collect([this] {
    if (!day_.continue_enabled || leaving_) return;
    leaving_ = true;
    const std::string next = screenAfterDay(day_, gs_);
    gs_.viewed_ad = 0;
    dayLeft(gs_);
    emitText(DayEventKind::kLeft, next);
    emitText(DayEventKind::kLogged, "Food_Served_" + std::to_string(day_.items_served));
  });
}

// ---- pause, sharing and the app's absence ----

DayEvents DayModel::togglePause() {
  return collect([this] {
    if (!clockStarted_ || closed_ || leaving_) return;
    day_.paused = !day_.paused;
    if (day_.paused) {
      timers_.hold(HoldReason::kPause, TimerSet::all());
    } else {
      timers_.release(HoldReason::kPause);
    }
    emit(DayEventKind::kPaused, 0, day_.paused);
    refreshActive();
  });
}

DayEvents DayModel::suspend() {
  return collect([this] {
    if (!clockStarted_ || closed_) return;
    timers_.hold(HoldReason::kSuspend, TimerSet::all());
    emit(DayEventKind::kRainHeld, 0, true);
  });
}

DayEvents DayModel::resume() {
  return collect([this] {
    timers_.release(HoldReason::kSuspend);
    if (!day_.paused && !closed_) emit(DayEventKind::kRainHeld, 0, false);
  });
}

DayEvents DayModel::askToTweet() {
  return collect([this] {
    if (leaving_) return;
    if (!gs_.online) {
      emit(DayEventKind::kTweetRefused, 0, true);
      return;
    }
    if (!day_.continue_enabled) return;
    if (day_.tweeted) {
      emit(DayEventKind::kTweetRefused, 0, false);
      return;
    }
    emit(DayEventKind::kTweetComposing);
  });
}

// The bonus is paid when the window closes, tweeted or not; the books closed without it.
DayEvents DayModel::closeTweet() {
  return collect([this] {
    emit(DayEventKind::kTweetClosed);
    if (gs_.loggedIntoGC) emitText(DayEventKind::kAchieved, "0302201030", 100);
    day_.tweeted = true;
    const int bonus = tweetBonus(day_.earnings);
    day_.earnings += bonus;
    day_.cash += bonus;
    day_.net_change += bonus;
    gs_.player_cash = wholeInRange(&GameState::player_cash, day_.cash);
    gs_.net_worth = wholeInRange(&GameState::net_worth, static_cast<long long>(gs_.net_worth) + bonus);
    emit(DayEventKind::kTweetBonus, bonus);
    emit(DayEventKind::kCashChanged);
  });
}

// ---- the in-day tutorial ----

void DayModel::showTutorialPage(int page) {
  if (day_.tutorial_page != 0 || page < 1 || page > kTutorialPages) return;  // one page at a time
  day_.tutorial_page = page;
  emit(DayEventKind::kTutorialOpened, page);
  holdForTutorial(tutorialPageHolds(page, built_));
  refreshActive();
}

DayEvents DayModel::closeTutorialPage() {
  return collect([this] {
    const int page = day_.tutorial_page;
    if (page == 0) return;
    emit(DayEventKind::kTutorialClosed, page);
    day_.tutorial_page = 0;
    Tutorial& t = gs_.tutorial;
    markTutorialRead(t, tutorialFlagOf(page));
    if (page == 6) markTutorialRead(t, 5);
    releaseFromTutorial(tutorialPageReleases(page));
    if (page == 5) customer_.state = 5;
    refreshActive();
    if (page == 1) {
      sendFirstCustomer();
      startClock();
    }
  });
}

void DayModel::holdForTutorial(TimerSet timers) {
  tutorialHeld_ = tutorialHeld_.with(timers);
  timers_.hold(HoldReason::kTutorial, tutorialHeld_);
}

// Also called when a held timer's work is over (the patience at a hand-over), so that
// the hold does not pass to the next customer's.
void DayModel::releaseFromTutorial(TimerSet timers) {
  tutorialHeld_ = tutorialHeld_.without(timers);
  timers_.hold(HoldReason::kTutorial, tutorialHeld_);
}

// ---- customers ----

void DayModel::chooseCustomer() {
  customer_ = mv::chooseCustomer(gs_, day_.male_pool, day_.female_pool, day_.repeat_count, random_);
}

void DayModel::sendFirstCustomer() { walkIn(); }

void DayModel::setFace(Face face) {
  customer_.face = face;
  emit(DayEventKind::kFaceChanged);
}

void DayModel::walkIn() {
  customer_.face = Face::kDef;
  customer_.phase = CustomerPhase::kWalkingIn;
  place_ = {kWalkInStart, 0.7, 100, 0};
  customerWidth_ = setup_.pictureWidth ? setup_.pictureWidth(customerPicture(customer_, Face::kDef)) : 0;
  emit(DayEventKind::kCustomerComing);
  timers_.start(DayTimer::kWalk, 100, 0, timed(&DayModel::walkStep));
}

void DayModel::walkStep() {
  if (customer_.phase == CustomerPhase::kWalkingIn) {
    walkInStep();
  } else {
    walkOffStep();
  }
}

// The customer comes nearer, 20 units a step, brighter and bigger at 110 units right of
// the centre, and stands at the counter on the step that finds it 50 units or less.
void DayModel::walkInStep() {
  if (place_.x <= kStandAt) {
    place_.shade = 255;
    place_.scale = 1;
    emit(DayEventKind::kCustomerMoved);
    timers_.stop(DayTimer::kWalk);
    customer_.state = 1;
    customer_.phase = CustomerPhase::kWaiting;
    timers_.start(DayTimer::kPatience, 300, 0, timed(&DayModel::customerTick));
    return;
  }
  place_.x -= kWalkInStep;
  if (place_.x <= kWalkInNear && place_.scale < 0.85) {
    place_.shade = 150;
    place_.scale = 0.85;
  }
  emit(DayEventKind::kCustomerMoved);
}

// The customer walks off to the left, 30 units a step; when its centre is half its
// width beyond the screen's left edge the next one comes.
void DayModel::walkOffStep() {
  place_.x -= kWalkOffStep;
  if (walkStage_ < 3 && place_.x <= kWalkOff[walkStage_].at) {
    const WalkOffStage& s = kWalkOff[walkStage_++];
    place_.drop += s.drop;
    place_.shade = s.shade;
    place_.scale = s.scale;
  }
  emit(DayEventKind::kCustomerMoved);
  if (setup_.width / 2 + place_.x <= -customerWidth_ * place_.scale / 2) {
    timers_.stop(DayTimer::kWalk);
    customer_.phase = CustomerPhase::kAway;
    emit(DayEventKind::kCustomerGone);
    chooseCustomer();
    walkIn();
  }
}

void DayModel::speak() { emit(DayEventKind::kSpoke, voiceFor(customer_, random_)); }

void DayModel::sayGoodbye() { emit(DayEventKind::kSaidGoodbye, voiceFor(customer_, random_)); }

void DayModel::customerTick() {
  const bool menu = gs_.sel_menu == 1;
  const int state = customer_.state;
  if (state >= customer_.waittime) {
    patienceOver();
  } else if (state == 1) {
    day_.visit_trashes = 0;
    if (menu) {
      speak();
      setFace(Face::kTalk);
      day_.order_open = true;
      makeOrder();
    } else {
      setFace(Face::kDef);
    }
  } else if (state == 3 && !menu) {
    if (gs_.tutorial.game[2]) showTutorialPage(2);
    speak();
    setFace(Face::kTalk);
    day_.order_open = true;
    makeOrder();
  } else if (state == 2 || state == 6) {
    setFace(Face::kDef);
  } else if (state == 5) {
    setFace(Face::kIdle);
  }
  customer_.state += 1;
}

void DayModel::patienceOver() {
  timers_.stop(DayTimer::kPatience);
  releaseFromTutorial({DayTimer::kPatience});
  setFace(Face::kArgh);
  emit(DayEventKind::kPatienceOver);
  customer_.phase = CustomerPhase::kOutcome;
  day_.last_served_ok = false;
  day_.order_open = false;
  timers_.start(DayTimer::kLeave, 500, 1, timed(&DayModel::leaveStep));
  if (built_.level > 0) {
    day_.goods_wasted += 1;
    day_.order_value = 0;
    removeBuiltOrder();
  }
}

void DayModel::makeOrder() {
  removeBuiltOrder();
  OrderContext ctx;
  ctx.foodcart_level = gs_.foodcart_level;
  ctx.special = specialRules(customer_.gender, customer_.type);
  ctx.supply_fishballs = gs_.supply_fishballs;
  ctx.supply_corndogs = gs_.supply_corndogs;
  ctx.supply_kk = gs_.supply_kk;
  ctx.tutorialOrder = gs_.tutorial.game[2];
  const OrderDraws draws = drawOrder(ctx, random_);
  wanted_ = orderFrom(draws, ctx);
  customer_.phase = CustomerPhase::kOrdered;
  emit(DayEventKind::kOrderStated);
}

// 500 ms after an outcome: the customer orders again or walks off, and the order cycle
// is scored. Nothing once the day has closed.
void DayModel::leaveStep() {
  if (closed_) return;
  const bool served = day_.last_served_ok;
  emit(DayEventKind::kOutcomeCleared, 0, served);
  if (served && ordersAgain(customer_, gs_.selected_location, day_.repeat_count, random_)) {
    customer_.state = 1;
    customer_.phase = CustomerPhase::kWaiting;
    timers_.start(DayTimer::kPatience, 300, 0, timed(&DayModel::customerTick));
  } else {
    if (served) sayGoodbye();
    setFace(Face::kBack);
    customer_.phase = CustomerPhase::kWalkingOff;
    walkStage_ = 0;
    place_.drop = 0;
    timers_.start(DayTimer::kWalk, 100, 0, timed(&DayModel::walkStep));
  }
  built_.level = 0;
  rateVisit(day_, gs_);
  day_.dropped = false;
}

// ---- orders ----

int& DayModel::supply(int index) { return gs_.*supplyInfo(index).field; }

DayEvents DayModel::touchTray(int index) {
  return collect([this, index] {
    if (!day_.active) return;
    if (!day_.order_open || (index == kFriesSupply && built_.prep != kCartons) || supply(index) <= 0 ||
        (index == kHotSauceSupply && built_.type == kKwekKwek)) {
      emit(DayEventKind::kRefused);
      return;
    }
    emitSupply(DayEventKind::kTrayTaken, index);
    const bool container = index == kSticksSupply || index == kCartonsSupply;
    const bool sauce = index == kGravySupply || index == kHotSauceSupply;
    const int needs = container ? 0 : sauce ? 2 : 1;
    if (built_.level != needs) return;

    // The step: the order's fields and value, the lifetime counter, the supply taken
    // (a food takes its full amount while at least 1 is left). The teddy adds to the
    // food's price.
    Stats& stats = gs_.stats;
    const bool teddy = gs_.sel_teddy == 1;
    const bool sticks = built_.prep == kSticks;
    int take = 1;
    auto food = [&](int type, int price, int& counter, int onSticks) {
      built_.type = type;
      built_.sauce = kNoSauce;
      day_.order_value += price;
      counter += 1;
      take = sticks ? onSticks : 6;
    };
    switch (index) {
      case kSticksSupply:
        built_.prep = kSticks;
        day_.order_value += 1;
        stats.sticks += 1;
        break;
      case kCartonsSupply:
        built_.prep = kCartons;
        day_.order_value += 2;
        stats.cartons += 1;
        break;
      case kFishballsSupply:
        food(kFishballs, prices_.fishballs + (teddy ? random_.U(1, 4) + 2 : 0), stats.fishballs, 3);
        break;
      case kCorndogsSupply:
        food(kCorndogs, prices_.corndogs + (teddy ? random_.U(1, 4) : 0), stats.corndogs, 2);
        break;
      case kFriesSupply:
        food(kFries, prices_.fries + (teddy ? random_.U(1, 4) : 0), stats.fries, 20);
        take = 20;
        break;
      case kKwekKwekSupply:
        food(kKwekKwek, prices_.kk + (teddy ? random_.U(1, 4) : 0), stats.kk, 3);
        break;
      case kGravySupply:
        built_.sauce = kGravy;
        break;
      case kHotSauceSupply:
        built_.sauce = kHotSauce;
        break;
      default:
        break;
    }
    emit(DayEventKind::kBuiltChanged);
    supply(index) -= take;
    emitSupply(DayEventKind::kSupplyChanged, index);
    built_.level += 1;
    const int page = container ? 3 : sauce ? 5 : (index == kCorndogsSupply || index == kFriesSupply) ? 4 : 0;
    if (page != 0 && gs_.tutorial.game[page]) showTutorialPage(page);
  });
}

void DayModel::removeBuiltOrder() {
  built_ = BuiltOrder{};
  emit(DayEventKind::kBuiltChanged);
}

DayModel::GrabResult DayModel::grabOrder() {
  GrabResult r;
  r.events = collect([this, &r] {
    if (!day_.active) {
      r.grab = Grab::kIgnored;
    } else if (customer_.state >= customer_.waittime) {
      r.grab = Grab::kRefused;
      emit(DayEventKind::kRefused);
    } else if (built_.level < 2) {
      r.grab = Grab::kNotReady;
    } else if (day_.dropped) {
      r.grab = Grab::kRefused;
      emit(DayEventKind::kRefused);
    } else {
      r.grab = Grab::kTaken;
    }
  });
  return r;
}

DayEvents DayModel::dropOrder(bool onCustomer) {
  return collect([this, onCustomer] {
    if (onCustomer) {
      handOver();
    } else {
      emit(DayEventKind::kOrderReturned);
    }
  });
}

void DayModel::handOver() {
  day_.dropped = true;
  day_.last_served_ok = ordersMatch(wanted_, built_);
  day_.order_open = false;
  customer_.phase = CustomerPhase::kOutcome;
  if (day_.last_served_ok) {
    const DirtStep dirt = advanceDirt(day_, smudgeShown_, gs_.tutorial.game[7], random_);
    for (int s : dirt.show) emit(DayEventKind::kSmudgeShown, s);
    if (dirt.alarm) emit(DayEventKind::kDirtAlarm);
    int tip = 0;
    if (gs_.sel_tipjar == 1) {
      const Tip t = tipFor(customer_, random_);
      tip = t.coins;
      day_.tips_total += tip;
      emit(DayEventKind::kTipped, tip, t.big);
    } else {
      emit(DayEventKind::kTipped, 0, false);
    }
    // The Tycoon Bust may double the tip paid; the jar has counted it once.
    if (gs_.sel_goldencat == 1 && tip > 0 && random_.U(1, 2) == 2) {
      tip *= 2;
      emit(DayEventKind::kTipDoubled);
    }
    if (isQuickServe(customer_.state, gs_.sel_menu)) {
      emit(DayEventKind::kQuickServe);
      day_.order_value += kQuickServeBonus;
    }
    const int paid = day_.order_value + tip;
    day_.cash += paid;
    day_.net_change += paid;
    day_.earnings += paid;
    day_.items_served += 1;
    day_.order_value = 0;
    emit(DayEventKind::kCashChanged);
    emit(DayEventKind::kServed, 0, true);
    setFace(Face::kSmile);
  } else {
    day_.goods_wasted += 1;
    day_.order_value = 0;
    emit(DayEventKind::kServed, 0, false);
    setFace(Face::kArgh);
  }
  timers_.stop(DayTimer::kPatience);
  releaseFromTutorial({DayTimer::kPatience});
  timers_.start(DayTimer::kLeave, 500, 1, timed(&DayModel::leaveStep));
  customer_.state = 0;
  removeBuiltOrder();
  const Tutorial& t = gs_.tutorial;
  if (day_.last_served_ok) {
    if (t.game[6]) showTutorialPage(7);
    if (day_.dirt == 6 && t.game[7]) showTutorialPage(8);
  } else if (t.game[6]) {
    showTutorialPage(6);
  }
}

DayEvents DayModel::trash() {
  return collect([this] {
    if (!day_.active) return;
    if (built_.level <= 0) {
      emit(DayEventKind::kRefused);
      return;
    }
    if (gs_.loggedIntoGC) emitText(DayEventKind::kAchieved, "0302201002", 100);
    emitText(DayEventKind::kLogged, "Trash_Food");
    emit(DayEventKind::kTrashed);
    day_.goods_wasted += 1;
    day_.visit_trashes += 1;
    day_.order_value = 0;
    removeBuiltOrder();
  });
}

// One smudge a touch, the first on show in the order 1 to 6.
DayEvents DayModel::clean() {
  return collect([this] {
    if (!day_.active) return;
    std::size_t first = smudgeShown_.size();
    for (std::size_t i = 0; i < smudgeShown_.size() && first == smudgeShown_.size(); ++i)
      if (smudgeShown_[i]) first = i;
    // Dirt without a smudge on show (the counter wiped while still dirty) has nothing to wipe.
    if (day_.dirt <= 2 || first == smudgeShown_.size()) {
      emit(DayEventKind::kRefused);
      return;
    }
    smudgeShown_[first] = false;
    day_.smudges -= 1;
    day_.dirt -= 3;
    emit(DayEventKind::kCleaned, static_cast<int>(first) + 1, day_.dirt < 9);
    // The sixth wiped last: the counter starts clean again.
    if (first == 5) day_.dirt = day_.smudges = 0;
  });
}

// ---- supplies ----

DayEvents DayModel::restock(int index) {
  return collect([this, index] {
    if (!day_.active) return;
    const int price = prices_.*supplyInfo(index).price;
    if (day_.restocking) {
      emit(DayEventKind::kRefused);
      return;
    }
    if (day_.cash < price) {
      day_.cash_alert = true;
      emit(DayEventKind::kRefused);
      return;
    }
    day_.restocking = true;
    day_.restock_item = index;
    restockBarFull_ = setup_.pictureWidth ? setup_.pictureWidth(kRestockBarPicture) : 0;
    restockBar_ = 2;
    emitSupply(DayEventKind::kRestockStarted, index);
    timers_.start(DayTimer::kRestock, 100, 0, timed(&DayModel::restockStep));
  });
}

// The bar grows by 2 units a step, 4 with the storage box, and is full at once with the
// assistant; when it is full the supply is.
void DayModel::restockStep() {
  double width = restockBar_ + (gs_.sel_sbox == 1 ? 4 : 2);
  if (gs_.sel_assistant == 1) width = restockBarFull_;
  restockBar_ = std::min(width, restockBarFull_);
  emit(DayEventKind::kRestockProgress);
  if (width < restockBarFull_) return;
  finishRestock(false);
}

// A restock still running at the closing is finished at once and paid from the cash,
// but the day's earnings are already settled.
void DayModel::finishRestock(bool atClosing) {
  const int index = day_.restock_item;
  const SupplyInfo& info = supplyInfo(index);
  timers_.stop(DayTimer::kRestock);
  day_.restocking = false;
  const int price = prices_.*info.price;
  emitSupply(DayEventKind::kRestocked, index, price, atClosing);
  emitText(DayEventKind::kLogged, info.event);
  supply(index) = fullAmount(index, gs_.foodtray_level);
  emitSupply(DayEventKind::kSupplyChanged, index);
  if (!atClosing) day_.earnings -= price;
  day_.cash -= price;
  day_.net_change -= price;
  emit(DayEventKind::kCashChanged);
}

}  // namespace mv
