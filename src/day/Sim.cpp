/*
 * Passes everything that happens in the day through apply(): the opening, the steps the model
 * reports to its listener, the touches the views hand to `act`, the app's suspending and resuming,
 * and the summary's buttons. Each of them yields events, which go to the views and then to
 * onEvent(), where the screen deals with services, saves and the next scene. The summary is made
 * at kClosed, and the tweet's events rely on it. The destructor ends the subscriptions that call
 * back into the screen.
 */
#include "day/Sim.h"

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "app/ScreenContext.h"
#include "core/DailyChallenge.h"
#include "core/GameNetworkOps.h"
#include "core/SavedFields.h"
#include "day/Closing.h"
#include "day/DayRules.h"
#include "day/Sharing.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

// Mixed into the game's seed for the effects' generator, so that its numbers are not
// those the game's generator drew after the same seed.
constexpr std::uint32_t kEffectsSeed = 0x9e3779b9u;

}  // namespace

// Members are built in the order the class declares them, and this order matters: the views'
// context refers to the layout, the layers and the model, the stall draws from effects_, and the
// counter asks the customer for its bottom edge. The list of views comes last, when all of them
// exist.
SimScreen::SimScreen(const SceneSetup& setup, const ScreenContext& ctx)
    : Scene(setup),
      ctx_(ctx),
      gs_(ctx.gs),
      layout_(ctx.area.contentWidth, ctx.area.contentHeight, ctx.gs),
      layers_(view()),
      model_(ctx.gs, ctx.random, ctx.runtime, scope(), daySetup()),
      effects_(ctx.clock.seedNow() ^ kEffectsSeed),
      sounds_(ctx, model_),
      stall_(viewContext(), effects_),
      customer_(viewContext()),
      counter_(viewContext(), [this] { return customer_.bottom(); }),
      hud_(viewContext()),
      tutorial_(viewContext(), view()),
      views_{&sounds_, &stall_, &customer_, &counter_, &hud_, &tutorial_} {
  // The listener is set before the day opens, and the events that open() returns are applied by
  // hand, so both ways lead through apply().
  model_.setListener([this](const DayEvents& events) { apply(events); });
  apply(model_.open());
  Services& s = ctx.services;
  // Without a gyroscope gyroId_ stays 0, which means no subscription wherever it is tested.
  if (s.device().facts().hasGyroscope)
    gyroId_ = s.device().subscribeGyro([this](double rate, double dt) { stall_.onGyro(rate, dt); });
  lifecycleId_ = s.lifecycle().subscribe([this](LifecycleEvent e) {
    if (e == LifecycleEvent::kSuspended) apply(model_.suspend());
    if (e == LifecycleEvent::kResumed) apply(model_.resume());
  });
  // An app already suspended when the screen is made sent its event before the subscription above,
  // so the day is suspended here.
  if (ctx.suspended) apply(model_.suspend());
}

// The subscriptions' callbacks hold a pointer to this screen and must not outlive it. The web view
// belongs to the services, so it is closed here if the screen goes while the tweet window is up.
// summary_ is null when the day never closed.
SimScreen::~SimScreen() {
  Services& s = ctx_.services;
  s.lifecycle().unsubscribe(lifecycleId_);
  if (gyroId_) s.device().unsubscribeGyro(gyroId_);
  if (summary_ && summary_->tweetFrameShown()) s.webView().close();
}

// Called while the members are still being built, so it may use only ctx_ and gs_, which come
// before the model. The two callbacks keep `this` for later calls.
DaySetup SimScreen::daySetup() {
  DaySetup d;
  d.width = ctx_.area.contentWidth;
  // As the pictures are made: the base file's width, or the placeholder's.
  d.pictureWidth = [this](const std::string& file) {
    const std::optional<PngSize> size = ctx_.images.size ? ctx_.images.size(file) : std::nullopt;
    return size ? static_cast<double>(size->width) : ui::kMissingImageSize;
  };
  d.challenge = [this](const DayState& day) {
    // The date is read when the challenge is tested, not when the day opens.
    const LocalDateTime now = ctx_.clock.localNow();
    return testChallengeAtClosing(gs_, day.items_served, day.rating, day.earnings, now.year, now.month, now.day);
  };
  return d;
}

// The context holds references, so the members it names must outlive the views. Its `act` runs
// through views_, which is filled last; a view must therefore not call `act` from its constructor.
DayViewContext SimScreen::viewContext() {
  return {ctx_, scope(), model_, layers_, layout_, [this](const DayEvents& events) { apply(events); }};
}

// An event reaches all the views and the screen before the next one starts. At kClosed, for
// example, the views have reacted before the summary is made.
void SimScreen::apply(const DayEvents& events) {
  for (const DayEvent& e : events) {
    for (DayView* v : views_) v->on(e);
    onEvent(e);
  }
}

void SimScreen::onEvent(const DayEvent& e) {
  switch (e.kind) {
    case DayEventKind::kLogged:
      ctx_.services.analytics().logEvent(e.text);
      break;
    case DayEventKind::kAchieved:
      unlockAchievement(gs_, ctx_.gameNetwork, e.text, e.percent);
      break;
    case DayEventKind::kScoreDue:
      reportScore(gs_, ctx_.gameNetwork, build::kAndroidLeaderboardId);
      break;
    // Makes summary_, which the tweet's cases below use without testing it; they need this event
    // to have come first.
    case DayEventKind::kClosed:
      showSummary();
      break;
    case DayEventKind::kResultsDue:
      saveDayResults(gs_, ctx_.settings);
      break;
    case DayEventKind::kTweetRefused:
      // `on` tells the two refusals apart: set for a missing connection, clear for a day already
      // tweeted.
      showAlert(e.on ? "Oops! Please check your internet connection."
                     : "Oops! You can tweet your daily stats only once!");
      break;
    case DayEventKind::kTweetComposing: {
      // The frame is shown first, then the web view opens in the bounds the summary gives. Closing
      // the frame goes through the model, and the web view is closed when kTweetClosed arrives.
      summary_->showTweetFrame([this] { apply(model_.closeTweet()); });
      const std::string link = isAndroid(gs_.whichPlatform) ? build::kStoreLinkAndroid : build::kStoreLinkIos;
      // The day's count has already moved on when the summary shows, hence the 1 taken off: a
      // num_days of 8 tweets day 7.
      const std::string text = tweetText(model_.day(), gs_.player_rank, gs_.num_days - 1, link);
      ctx_.services.webView().open(tweetAddress(build::kTweetIntentUrl, text), summary_->webViewBounds());
      break;
    }
    case DayEventKind::kTweetClosed:
      ctx_.services.webView().close();
      summary_->hideTweetFrame();
      break;
    case DayEventKind::kTweetBonus:
      // The bonus comes after the closing, so the two changed money fields are saved on their own
      // and the panel's earnings are drawn again.
      saveFields(ctx_.settings, gs_, {&GameState::player_cash, &GameState::net_worth});
      summary_->setEarnings(model_.day().earnings);
      break;
    case DayEventKind::kLeft:
      // The day's touches end before the switch.
      for (DayView* v : views_) v->detach();
      if (gyroId_) ctx_.services.device().unsubscribeGyro(gyroId_);
      // Cleared so that the destructor does not unsubscribe a second time.
      gyroId_ = 0;
      ctx_.scenes.gotoScene(e.text, true);
      saveFields(ctx_.settings, gs_, {&GameState::viewed_ad});
      break;
    default:
      break;
  }
}

// The panel over the closed day.
void SimScreen::showSummary() {
  const DayState& d = model_.day();
  SummaryContent c;
  c.headline = model_.headline();
  c.items_served = d.items_served;
  c.rating = d.rating;
  c.earnings = d.earnings;
  c.challenge_done = d.challenge_done;
  // The line stays unset unless the day raised the rank.
  if (d.ranked_up) c.rankLine = rankLine(gs_.player_rank);
  summary_ = std::make_unique<DaySummary>(
      ctx_, scope(), *layers_.summary, c, [this] { onContinue(); }, [this] { onTweet(); });
}

void SimScreen::onTweet() {
  // While the tweet window is up both buttons of the summary do nothing, so a second tweet cannot
  // be asked for and the day cannot be left under an open web view.
  if (summary_->tweetFrameShown()) return;
  apply(model_.askToTweet());
}

void SimScreen::onContinue() {
  if (summary_->tweetFrameShown()) return;
  apply(model_.leave());
}

// The day's one way to show an alert.
void SimScreen::showAlert(const std::string& message) {
  // Shown in the screen's scope with a single button and no handler, since nothing depends on the
  // answer.
  ctx_.services.alerts().show(scope(), {"Munchvale", message, {"OK"}}, nullptr);
}

// ---- automation ----

std::optional<nlohmann::json> SimScreen::automationRecord(const std::string& op) {
  // No value tells the caller that this screen has no record for the operation; only "day" is
  // answered.
  if (op != "day") return std::nullopt;
  using nlohmann::json;
  // Supplies are numbered from 1, so a restock_item of 0 means none and is written as null; the
  // tutorial's page is treated the same way.
  auto orNull = [](int v) { return v == 0 ? json(nullptr) : json(v); };
  const DayState& d = model_.day();
  json day = {{"cash", d.cash},
              {"earnings", d.earnings},
              {"net_change", d.net_change},
              {"items_served", d.items_served},
              {"goods_wasted", d.goods_wasted},
              {"tips_total", d.tips_total},
              {"rating", d.rating},
              {"dirt", d.dirt},
              {"smudges", d.smudges},
              {"order_value", d.order_value},
              {"visit_trashes", d.visit_trashes},
              {"order_open", d.order_open},
              {"dropped", d.dropped},
              {"last_served_ok", d.last_served_ok},
              {"active", d.active},
              {"clock", d.clock},
              {"raining", d.raining},
              {"restocking", d.restocking},
              {"restock_item", orNull(d.restock_item)},
              {"cash_alert", d.cash_alert},
              {"ranked_up", d.ranked_up},
              {"show_news", d.show_news},
              {"challenge_done", d.challenge_done},
              {"continue_enabled", d.continue_enabled},
              {"tweeted", d.tweeted},
              {"paused", d.paused},
              {"male_pool", d.male_pool},
              {"female_pool", d.female_pool},
              {"repeat_count", d.repeat_count},
              {"tutorial_page", orNull(d.tutorial_page)}};
  // Prices, customer and the two orders come from their own records in the model and are nested
  // under names of their own. The values are copied, so the result does not follow later steps.
  const DayPrices& p = model_.prices();
  day["prices"] = {{"corndogs", p.corndogs},
                   {"fries", p.fries},
                   {"kk", p.kk},
                   {"fishballs", p.fishballs},
                   {"pack_corndogs", p.pack_corndogs},
                   {"pack_fries", p.pack_fries},
                   {"pack_kk", p.pack_kk},
                   {"pack_fishballs", p.pack_fishballs},
                   {"pack_gravy", p.pack_gravy},
                   {"pack_hotsauce", p.pack_hotsauce},
                   {"pack_sticks", p.pack_sticks},
                   {"pack_cartons", p.pack_cartons}};
  const Customer& c = model_.customer();
  day["customer"] = {{"gender", c.gender}, {"type", c.type},   {"waittime", c.waittime},
                     {"state", c.state},   {"sound", c.sound}, {"face", faceName(c.face)}};
  // The order asked for and the one being built stand side by side with the same prep, type and
  // sauce, so they can be compared field by field; only the built one has a level.
  const WantedOrder& w = model_.wanted();
  day["wanted"] = {{"prep", w.prep}, {"type", w.type}, {"sauce", w.sauce}};
  const BuiltOrder& b = model_.built();
  day["built"] = {{"level", b.level}, {"prep", b.prep}, {"type", b.type}, {"sauce", b.sauce}};
  return json{{"day", std::move(day)}};
}

}  // namespace mv
