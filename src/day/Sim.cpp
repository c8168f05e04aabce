#include "day/Sim.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "app/App.h"
#include "app/Config.h"
#include "core/DailyChallenge.h"
#include "core/GameNetworkOps.h"
#include "day/Closing.h"
#include "day/DayRules.h"
#include "day/Sharing.h"
#include "kit/Anchor.h"
#include "platform/services/Services.h"

namespace mv {

// The stall is laid out on 568-unit-tall content; on 480 units everything from the
// posts down moves up by 88 with the bottom edge, the roof and the speakers stay.
namespace {

constexpr double kLayoutHeight = 568;
constexpr double kCustomerHalfHeight = 95;  // the character pictures are 140 x 190
constexpr double kWalkInStart = 150;        // units right of the centre
constexpr double kStandAt = 50;
constexpr double kBalloonX = 88;
constexpr double kBalloonAboveCounter = 150;
constexpr double kMatX = 160, kMatY = 540;
constexpr double kBuiltY = 530;
constexpr double kSpeakersX = 288, kSpeakersY = 168;
constexpr double kNoteInset = 60;
constexpr double kRestockPriceAbove = 50;

constexpr double kRainShade = 192.0 / 255, kRainOpacity = 224.0 / 255;  // the background when it rains
constexpr double kShortDeviceScale = 1.15;  // the pause and tutorial pictures on 480-pixel devices
constexpr int kFoodExpo = 6;                // the location where it never rains

constexpr Color kCashGreen{0.45, 0.95, 0.3, 1};
constexpr Color kCashRed{1, 0.25, 0.2, 1};
constexpr Color kWhite{1, 1, 1, 1};

Color grey(double level) { return {level / 255, level / 255, level / 255, 1}; }

// Hidden now, and rewound and hidden again each time it has played.
void hideWhenPlayed(Sprite& sprite) {
  sprite.isVisible = false;
  Sprite* raw = &sprite;
  sprite.addSpriteListener([raw](const SpriteEvent& e) {
    if (e.phase != SpriteEvent::Phase::Ended) return;
    raw->setFrame(1);
    raw->isVisible = false;
  });
}

// A sheet's first `frames` frames in 500 ms, played once.
SequenceData playOnce(const char* name, int frames) {
  SequenceData s;
  s.name = name;
  s.count = frames;
  s.time = 500;
  s.loopCount = 1;
  return s;
}

// The six smudges' spots on the counter.
constexpr std::array<Point, 6> kSmudgeSpots{{{160, 432}, {62, 467}, {258, 467}, {160, 480}, {86, 545}, {234, 545}}};

struct Tray {
  const char* file;  // the picture's name before the tray level
  double x, y;       // centre
  int supply;        // what it takes
};

// In drawing order: row 1 left to right, row 2, row 3 (carts of level 3 and up).
constexpr int kRowThreeFirst = 6;
constexpr std::array<Tray, 8> kTrays{{
    {"art/table_tray01a_", 40, 492, kGravySupply},
    {"art/table_tray01b_", 118, 492, kSticksSupply},
    {"art/table_tray01c_", 202, 492, kCartonsSupply},
    {"art/table_tray01d_", 280, 492, kHotSauceSupply},
    {"art/table_tray03_", 85, 437, kFriesSupply},
    {"art/table_tray02_", 235, 437, kCorndogsSupply},
    {"art/table_tray05_", 85, 383, kKwekKwekSupply},
    {"art/table_tray04_", 235, 383, kFishballsSupply},
}};

const Tray& trayOf(int supply) {
  for (const auto& t : kTrays)
    if (t.supply == supply) return t;
  return kTrays[1];
}

}  // namespace

DayLayers::DayLayers(Group& view) {
  for (Ref<Group>* layer :
       {&background, &rain, &stallBack, &customer, &menu, &posts, &speakers, &notes, &bust, &sparkles, &items, &trays})
    *layer = newGroup(view);
  for (int index : {kGravySupply, kHotSauceSupply, kSticksSupply, kCartonsSupply, kCorndogsSupply, kFriesSupply})
    supplies[static_cast<std::size_t>(index)] = newGroup(view);
  rowThree = newGroup(view);
  for (int index : {kFishballsSupply, kKwekKwekSupply}) supplies[static_cast<std::size_t>(index)] = newGroup(view);
  for (Ref<Group>* layer : {&counter, &balloon, &orderPicture, &marks, &gleams, &restockButtons, &restockBar, &pause,
                            &hud, &built, &quickServe, &restockPrice, &tutorial, &summary})
    *layer = newGroup(view);
}

SimScreen::SimScreen(const SceneSetup& setup, App& app)
    : Scene(setup),
      app_(app),
      gs_(app.gs),
      w_(app.contentWidth()),
      h_(app.contentHeight()),
      dy_(app.contentHeight() - kLayoutHeight),
      layers_(view()),
      timers_(app.runtime, scope()) {
  const int cart = std::clamp(gs_.foodcart_level, 1, 6);
  counter_ = (cart <= 2 ? 400 : 348) + dy_;
  itemsY_ = (cart <= 2 ? 410 : 358) + dy_;

  // A fresh day, the rain, the character pools and the first customer, the tutorial's
  // pages, the clock (unless the welcome page waits to be read), the prices.
  day_ = DayState{};
  day_.cash = gs_.player_cash;
  decideRain();
  day_.male_pool = day_.female_pool = regularPool(gs_.selected_location);
  chooseCustomer();
  armDayTutorial(gs_.tutorial);
  const bool welcome = gs_.tutorial.game[1];
  day_.clock = kOpeningClock;
  if (!welcome) startClock();
  prices_ = rollDayPrices(gs_, app.random);

  buildBackground();
  buildStall();
  buildItems();
  buildCounterEffects();
  buildHud();
  if (!welcome) sendFirstCustomer();
  // The supplies as they are: fill pictures, or restock buttons where they ran out.
  for (int index : {kHotSauceSupply, kGravySupply, kSticksSupply, kCartonsSupply, kCorndogsSupply, kFriesSupply})
    drawSupply(index);
  if (gs_.foodcart_level > 2) {
    drawSupply(kFishballsSupply);
    drawSupply(kKwekKwekSupply);
  }
  if (welcome) showTutorialPage(1);
  Services& s = *app.services;
  if (s.device().facts().hasGyroscope)
    gyroId_ = s.device().subscribeGyro([this](double rate, double dt) { onGyro(rate, dt); });
  lifecycleId_ = s.lifecycle().subscribe([this](LifecycleEvent e) {
    if (e == LifecycleEvent::kSuspended) onLifecycle(true);
    if (e == LifecycleEvent::kResumed) onLifecycle(false);
  });
  if (app.suspended()) onLifecycle(true);
  gs_.sceneCtr += 1;  // the advert cadence counts the days
}

SimScreen::~SimScreen() {
  Services& s = *app_.services;
  s.lifecycle().unsubscribe(lifecycleId_);
  if (gyroId_) s.device().unsubscribeGyro(gyroId_);
  if (summary_ && summary_->tweetFrameShown()) s.webView().close();
  stopRainSound();
}

// ---- set-up ----

void SimScreen::buildBackground() {
  const int location = std::clamp(gs_.selected_location, 1, 7);
  background_ =
      ui::newImageRectNoDimensions(*layers_.background, app_.images, "art/bg_sim" + std::to_string(location) + ".png");
  background_->x = w_ / 2;
  background_->y = h_ / 2;
  if (day_.raining) {
    background_->tint = {kRainShade, kRainShade, kRainShade, 1};
    background_->alpha = kRainOpacity;
  }
}

void SimScreen::buildStall() {
  const std::string cart = std::to_string(std::clamp(gs_.foodcart_level, 1, 6));
  const std::string trayLevel = std::to_string(std::clamp(gs_.foodtray_level, 1, 3));

  stall_.roof = ui::newImageRectNoDimensions(*layers_.stallBack, app_.images, "art/bg_simroof0" + cart + ".png");
  anchor::TopLeft(*stall_.roof);

  stall_.table = ui::newImageRectNoDimensions(*layers_.stallBack, app_.images, "art/bg_simtable0" + cart + ".png");
  anchor::TopLeft(*stall_.table);
  stall_.table->y = 348 + dy_;

  stall_.table_mat = ui::newImageRectNoDimensions(*layers_.trays, app_.images, "art/table_mat.png");
  stall_.table_mat->x = kMatX;
  stall_.table_mat->y = kMatY + dy_;

  Ref<Image>* slots[] = {&stall_.row1slot1, &stall_.row1slot2, &stall_.row1slot3, &stall_.row1slot4,
                         &stall_.row2slot1, &stall_.row2slot2, &stall_.row3slot1, &stall_.row3slot2};
  for (std::size_t i = 0; i < kTrays.size(); ++i) {
    if (static_cast<int>(i) >= kRowThreeFirst && gs_.foodcart_level <= 2) break;
    const Tray& tray = kTrays[i];
    auto img = ui::newImageRectNoDimensions(i >= kRowThreeFirst ? *layers_.rowThree : *layers_.trays, app_.images,
                                            tray.file + trayLevel + ".png");
    img->x = tray.x;
    img->y = tray.y + dy_;
    const ListenerId id = img->addTouchListener([this, supply = tray.supply](const TouchEvent& e) {
      if (e.phase == TouchEvent::Phase::Began) onTrayTouch(supply);
      return true;
    });
    dayListeners_.emplace_back(img.get(), id);
    *slots[i] = img;
  }

  stall_.posts = ui::newImageRectNoDimensions(*layers_.posts, app_.images, "art/bg_simposts0" + cart + ".png");
  anchor::TopLeft(*stall_.posts);
  stall_.posts->y = 100 + dy_;
}

void SimScreen::buildItems() {
  auto onCounter = [this](Group& layer, const std::string& file, double x, double lift = 0) {
    auto img = ui::newImageRectNoDimensions(layer, app_.images, file);
    anchor::BottomCenter(*img);
    img->x = x;
    img->y = itemsY_ - lift;
    return img;
  };
  if (gs_.sel_menu == 1) menu_ = onCounter(*layers_.menu, "art/item_menu.png", 74, 2);
  if (gs_.sel_speakers == 1) {
    speakers_ = ui::newImageRectNoDimensions(
        *layers_.speakers, app_.images, gs_.speakers_level == 2 ? "art/item_sspeakers.png" : "art/item_speakers.png");
    speakers_->x = kSpeakersX;
    speakers_->y = kSpeakersY;
  }
  if (gs_.sel_goldencat == 1) bust_ = onCounter(*layers_.bust, "art/item_cat.png", 236);
  if (gs_.sel_sbox == 1) storageBox_ = onCounter(*layers_.items, "art/item_storagebox.png", 284);
  if (gs_.sel_teddy == 1)
    teddy_ = onCounter(*layers_.items, gs_.charm_level == 2 ? "art/item_supercharm.png" : "art/item_charm.png", 122);
  if (gs_.sel_tipjar == 1) tipJar_ = onCounter(*layers_.items, tipJarPicture(gs_.tipjar_level, 0), 30);
}

void SimScreen::buildCounterEffects() {
  const bool dense = usesDoubleSheets(app_.contentScale());
  const double sheetScale = dense ? 0.5 : 1;
  auto gleamSheet = dense ? newImageSheet("art/gleam_anim_2x.png", {90, 90, 8, 360, 180})
                          : newImageSheet("art/gleam_anim.png", {45, 45, 8, 180, 90});
  for (std::size_t i = 0; i < smudges_.size(); ++i) {
    const Point spot{kSmudgeSpots[i].x, kSmudgeSpots[i].y + dy_};
    smudges_[i] =
        ui::newImageRectNoDimensions(*layers_.counter, app_.images, "art/smudge" + std::to_string(i + 1) + ".png");
    smudges_[i]->x = spot.x;
    smudges_[i]->y = spot.y;
    smudges_[i]->isVisible = false;
    auto gleam = newSprite(*layers_.gleams, gleamSheet, {playOnce("start_gleam", 8)});
    gleam->x = spot.x;
    gleam->y = spot.y;
    gleam->xScale = gleam->yScale = sheetScale;
    hideWhenPlayed(*gleam);
    gleams_[i] = gleam;
  }

  auto bonusSheet = dense ? newImageSheet("art/bonus_quickserve_2x.png", {198, 54, 10, 198, 540})
                          : newImageSheet("art/bonus_quickserve.png", {99, 27, 10, 99, 270});
  quickServe_ = newSprite(*layers_.quickServe, bonusSheet, {playOnce("showbonus", 10)});
  quickServe_->xScale = quickServe_->yScale = sheetScale;
  hideWhenPlayed(*quickServe_);
}

void SimScreen::buildHud() {
  auto button = [this](Group& layer, const char* file, const char* down, double x, double y) {
    ui::ButtonParams p;
    p.defaultFile = file;
    p.over = down;
    p.x = x;
    p.y = y;
    return ui::newButton(layer, app_.images, p);
  };
  trash_ = button(*layers_.counter, "art/button_trash.png", "art/button_trash_down.png", 32, kMatY + dy_);
  trash_->_onRelease = [this](const TouchEvent&) {
    if (day_.active) onTrash();
    return true;
  };
  clean_ = button(*layers_.counter, "art/button_clean.png", "art/button_clean_down.png", 288, kMatY + dy_);
  clean_->_onRelease = [this](const TouchEvent&) {
    if (day_.active) onClean();
    return true;
  };
  badge_ = ui::newImageRectNoDimensions(*layers_.counter, app_.images, "art/alert.png");
  badge_->x = clean_->x + 22;
  badge_->y = clean_->y - 22;
  badge_->isVisible = false;

  strip_ = newRect(*layers_.hud, w_ / 2, 10, w_, 20);
  strip_->fillColor = {0, 0, 0, 0.5};
  const ListenerId stripId = strip_->addTouchListener([this](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Ended) onStripTouch();
    return true;
  });
  dayListeners_.emplace_back(strip_.get(), stripId);

  cashIcon_ = ui::newImageRectNoDimensions(*layers_.hud, app_.images, "art/icon_cash.png");
  anchor::CenterLeft(*cashIcon_);
  cashIcon_->x = 3;
  cashIcon_->y = 10;
  clockIcon_ = ui::newImageRectNoDimensions(*layers_.hud, app_.images, "art/icon_clock.png");
  anchor::CenterRight(*clockIcon_);
  clockIcon_->x = w_ - 3;
  clockIcon_->y = 10;

  TextOptions t;
  t.font = gs_.fontName;
  t.size = 18;
  t.color = kCashGreen;
  t.text = std::to_string(day_.cash);
  cashText_ = newText(*layers_.hud, t);
  anchor::CenterLeft(*cashText_);
  cashText_->x = cashIcon_->x + cashIcon_->width() + 4;
  // Centred on the 20-unit strip, but never above the screen's top edge.
  cashText_->y = std::max(10.0, cashText_->height() / 2);
  t.color = kWhite;
  t.text = kOpeningClockText;
  clockText_ = newText(*layers_.hud, t);
  anchor::CenterRight(*clockText_);
  clockText_->x = clockIcon_->x - clockIcon_->width() - 4;
  clockText_->y = cashText_->y;

  for (int index = 1; index <= kSupplyCount; ++index) {
    const Tray& tray = trayOf(index);
    auto b =
        button(*layers_.restockButtons, "art/button_restock.png", "art/button_restock_down.png", tray.x, tray.y + dy_);
    b->isVisible = false;
    b->_onPress = [this, index](const TouchEvent&) {
      if (day_.active) onRestockPress(index);
      return true;
    };
    restock_[static_cast<std::size_t>(index)] = b;
  }
}

// ---- the clock and the closing ----

void SimScreen::startClock() {
  clockStarted_ = true;
  refreshActive();
  timers_.start(DayTimer::kClock, 200, 0, [this] { clockTick(); });
}

void SimScreen::clockTick() {
  if (day_.clock >= gs_.timeLimit) {
    closeDay();
    return;
  }
  day_.clock += 1;
  clockText_->setText(clockText(day_.clock));
  cashFlash();
  speakerPulse();
  tipJarWobble();
  bustSparkle();
}

void SimScreen::cashFlash() {
  if (!day_.cash_alert) return;
  if (day_.cash > 12) {
    day_.cash_alert = false;
    cashRed_ = false;
  } else {
    cashRed_ = !cashRed_;
  }
  cashText_->color = cashRed_ ? kCashRed : kCashGreen;
}

void SimScreen::speakerPulse() {
  if (!speakers_) return;
  speakers_->xScale = speakers_->yScale = 1;
  if (++speakerCount_ <= 10) return;
  speakerCount_ = 0;
  speakers_->xScale = speakers_->yScale = 1.01;
  for (auto& n : notes_) {
    app_.runtime.cancelTransitionsOf(n.get());
    n->removeSelf();
  }
  notes_.clear();
  GameRandom& r = app_.random;
  for (int i = 0; i < 4; ++i) {
    auto note =
        ui::newImageRectNoDimensions(*layers_.notes, app_.images, "art/note" + std::to_string(r.U(1, 3)) + ".png");
    const bool left = r.U(1, 2) == 1;
    note->x = left ? kNoteInset : w_ - kNoteInset;
    note->y = speakers_->y;
    TweenParams p;
    p.time = r.U(200, 1600);
    p.x = note->x + (left ? 50 : -50);
    p.y = note->y + 40;
    p.xScale = 1.5 + r.r();
    p.yScale = 1.5 + r.r();
    p.alpha = 0;
    app_.runtime.transitionTo(scope(), note, p);
    notes_.push_back(note);
  }
}

// The closing: the day stops, the books are closed, the summary shows, and the closing
// sequence saves the day and then lets Continue and the tweet button act.
void SimScreen::closeDay() {
  if (gs_.music == 1) app_.pauseMusic();
  app_.playSound("sfx_endday");
  closed_ = true;
  refreshActive();
  if (rain_) rain_->pause();
  stopRainSound();
  timers_.stopAll();
  // A page still open at the closing goes unread: it stays armed for another day.
  if (tutorialPic_) {
    tutorialPic_->removeSelf();
    tutorialPic_ = nullptr;
    day_.tutorial_page = 0;
  }
  closeBooks();
  showSummary();
  app_.runtime.performWithDelay(
      scope(), 500, [this](TimerEvent& e) { closingStep(e.count); }, 3);
}

// The day's bookkeeping, in its order.
void SimScreen::closeBooks() {
  if (day_.restocking) finishRestock(true);
  const ClosingReport report = settleBooks(gs_, day_, app_.random);
  for (const std::string& event : report.events) app_.logEvent(event);
  if (gs_.loggedIntoGC) {
    for (const AchievementReport& a : report.achievements) unlockAchievement(gs_, *app_.gameNetwork, a.id, a.percent);
    reportScore(gs_, *app_.gameNetwork, build::kAndroidLeaderboardId);
  }
  if (!gs_.dailychallenge_done && gs_.sel_goldencat == 1) {
    const LocalDateTime now = app_.localNow();
    day_.challenge_done = testChallengeAtClosing(gs_, app_.settings, day_.items_served, day_.rating, day_.earnings,
                                                 now.year, now.month, now.day);
  }
}

// The panel over the closed day.
void SimScreen::showSummary() {
  SummaryContent c;
  c.headline = summaryHeadline(day_.ranked_up, day_.ranked_up ? 0 : app_.random.U(1, 8));
  c.items_served = day_.items_served;
  c.rating = day_.rating;
  c.earnings = day_.earnings;
  c.challenge_done = day_.challenge_done;
  if (day_.ranked_up) c.rankLine = rankLine(gs_.player_rank);
  summary_ = std::make_unique<DaySummary>(
      app_, scope(), *layers_.summary, c, [this] { onContinue(); }, [this] { onTweet(); });
}

// The closing sequence: the results are saved on its first firing, Continue and the
// tweet button act from its third.
void SimScreen::closingStep(int firing) {
  if (firing == 1) saveDayResults(gs_, app_.settings);
  if (firing == 3) day_.continue_enabled = true;
}

void SimScreen::onContinue() {
  if (!day_.continue_enabled || leaving_ || summary_->tweetFrameShown()) return;
  leaving_ = true;
  app_.playSound("sfx_tap");
  for (const auto& [object, id] : dayListeners_) object->removeTouchListener(id);
  dayListeners_.clear();
  if (builtPic_) builtPic_->removeSelf();
  builtPic_ = nullptr;
  for (const Ref<ui::Button>& b : restock_)
    if (b) b->_onPress = nullptr;
  trash_->_onRelease = clean_->_onRelease = nullptr;
  if (gyroId_) app_.services->device().unsubscribeGyro(gyroId_);
  gyroId_ = 0;

  app_.scenes.gotoScene(screenAfterDay(day_, gs_), true);
  gs_.viewed_ad = 0;
  app_.settings.set("viewed_ad", gs_.viewed_ad);
  Tutorial& t = gs_.tutorial;
  if (gs_.num_days == 2 && t.enabled && t.todo2_done == 0) t.todo2 = true;
  app_.logEvent("Food_Served_" + std::to_string(day_.items_served));
  if (gs_.music == 1) app_.resumeMusic();
}

// ---- pause, sharing, rain and the in-day tutorial ----

// Touches, the customers and the clock are live only between the clock's start and the
// closing, while neither the pause nor a tutorial page holds the day.
void SimScreen::refreshActive() {
  day_.active = clockStarted_ && !closed_ && !day_.paused && day_.tutorial_page == 0;
  // A drag in progress (another finger) cannot end in a hand-over while the day is held.
  if (!day_.active && dragging_) returnBuiltOrder();
}

void SimScreen::onStripTouch() {
  if (!clockStarted_ || closed_ || leaving_) return;
  app_.playSound("sfx_tap");
  applyPause(!day_.paused);
}

void SimScreen::applyPause(bool paused) {
  day_.paused = paused;
  if (paused) {
    timers_.hold(HoldReason::kPause, TimerSet::all());
    pausePic_ = ui::newImageRectNoDimensions(*layers_.pause, app_.images, "art/bg_pausegame.png");
    anchor::TopCenter(*pausePic_);
    pausePic_->x = w_ / 2;
    pausePic_->y = 0;
    if (app_.pixelHeight() == 480) pausePic_->xScale = pausePic_->yScale = kShortDeviceScale;
    if (gs_.music == 1) app_.pauseMusic();
    if (rain_) {
      rain_->pause();
      stopRainSound();
    }
  } else {
    timers_.release(HoldReason::kPause);
    if (gs_.music == 1) app_.resumeMusic();
    if (rain_) {
      rain_->resume();
      startRainSound();
    }
    if (pausePic_) pausePic_->removeSelf();
    pausePic_ = nullptr;
  }
  refreshActive();
}

// One day in four it rains, never at the Food Expo.
void SimScreen::decideRain() {
  const bool rain = app_.random.U(1, 4) == 2;
  if (!rain || gs_.selected_location == kFoodExpo) return;
  day_.raining = true;
  startRainSound();
  RainOptions o;
  o.angle = 85;
  o.width = 2;
  o.length = 10;
  o.alpha = 0.5;
  o.speed = 1;
  o.floor = 0;
  rain_ = std::make_unique<Rain>(*layers_.rain, app_.runtime, scope(), w_, h_, o, app_.random);
}

void SimScreen::startRainSound() {
  if (gs_.sfx == 1 && rainChannel_ < 0) rainChannel_ = app_.loopSound("sfx_rain", -1);
}

void SimScreen::stopRainSound() {
  if (rainChannel_ < 0) return;
  app_.stopChannel(rainChannel_);
  rainChannel_ = -1;
}

void SimScreen::showTutorialPage(int page) {
  if (tutorialPic_ || page < 1 || page > kTutorialPages) return;  // one page at a time
  day_.tutorial_page = page;
  tutorialPic_ =
      ui::newImageRectNoDimensions(*layers_.tutorial, app_.images, "art/tut_game" + std::to_string(page) + ".png");
  anchor::TopCenter(*tutorialPic_);
  tutorialPic_->x = w_ / 2;
  tutorialPic_->y = 0;
  if (app_.pixelHeight() == 480) tutorialPic_->xScale = tutorialPic_->yScale = kShortDeviceScale;
  tutorialPic_->addTouchListener([this](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began && tutorialPic_) {
      // The rest of this touch reaches nothing: not the top strip under the page.
      if (Stage* stage = tutorialPic_->stage()) stage->setFocus(&view(), e.id);
      closeTutorialPage();
    }
    return true;
  });
  holdForTutorial(tutorialPageHolds(page, built_));
  refreshActive();
}

void SimScreen::closeTutorialPage() {
  const int page = day_.tutorial_page;
  tutorialPic_->removeSelf();
  tutorialPic_ = nullptr;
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
}

void SimScreen::holdForTutorial(TimerSet timers) {
  tutorialHeld_ = tutorialHeld_.with(timers);
  timers_.hold(HoldReason::kTutorial, tutorialHeld_);
}

// Also called when a held timer's work is over (the patience at a hand-over), so that
// the hold does not pass to the next customer's.
void SimScreen::releaseFromTutorial(TimerSet timers) {
  tutorialHeld_ = tutorialHeld_.without(timers);
  timers_.hold(HoldReason::kTutorial, tutorialHeld_);
}

void SimScreen::onTweet() {
  if (leaving_ || summary_->tweetFrameShown()) return;
  if (!gs_.online) {
    app_.playSound("sfx_error");
    showAlert("Oops! Please check your internet connection.");
    return;
  }
  if (!day_.continue_enabled) return;
  if (day_.tweeted) {
    app_.playSound("sfx_error");
    showAlert("Oops! You can tweet your daily stats only once!");
    return;
  }
  app_.playSound("sfx_tap");
  summary_->showTweetFrame([this] { closeTweetWindow(); });
  const std::string link = isAndroid(gs_.whichPlatform) ? build::kStoreLinkAndroid : build::kStoreLinkIos;
  const std::string text = tweetText(day_, gs_.player_rank, gs_.num_days - 1, link);
  app_.services->webView().open(tweetAddress(build::kTweetIntentUrl, text), summary_->webViewBounds());
}

// The bonus is paid when the window closes, tweeted or not; the books closed without it.
void SimScreen::closeTweetWindow() {
  app_.playSound("sfx_tap");
  app_.services->webView().close();
  summary_->hideTweetFrame();
  if (gs_.loggedIntoGC) unlockAchievement(gs_, *app_.gameNetwork, "0302201030", 100);
  day_.tweeted = true;
  app_.playSound("sfx_money");
  const int bonus = tweetBonus(day_.earnings);
  day_.earnings += bonus;
  day_.cash += bonus;
  day_.net_change += bonus;
  gs_.player_cash = day_.cash;
  gs_.net_worth += bonus;
  app_.settings.set("player_cash", gs_.player_cash);
  app_.settings.set("net_worth", gs_.net_worth);
  summary_->setEarnings(day_.earnings);
  refreshCash();
}

// The day's one way to show an alert.
void SimScreen::showAlert(const std::string& message) {
  app_.services->alerts().show(scope(), {"Munchvale", message, {"OK"}}, nullptr);
}

// ---- tips and cleanliness ----

// After a big tip the jar turns on four clock ticks and ends where it began.
void SimScreen::tipJarWobble() {
  static constexpr double kTurns[] = {10, -20, 20, -10};
  if (!tipJar_ || wobbleStep_ == 0) return;
  tipJar_->rotation += kTurns[wobbleStep_ - 1];
  wobbleStep_ = wobbleStep_ == 4 ? 0 : wobbleStep_ + 1;
}

// On the tick after a doubling six gleams spin, grow and fade over the bust.
void SimScreen::bustSparkle() {
  if (!sparkleDue_ || !bust_) return;
  sparkleDue_ = false;
  for (const auto& g : sparkles_) {
    app_.runtime.cancelTransitionsOf(g.get());
    g->removeSelf();
  }
  sparkles_.clear();
  GameRandom& r = app_.random;
  const Bounds b = bust_->contentBounds();
  for (int i = 0; i < 6; ++i) {
    auto g = ui::newImageRectNoDimensions(*layers_.sparkles, app_.images, "art/gleam.png");
    g->x = b.xMin + r.U(0, 25);
    g->y = b.yMin + r.U(0, static_cast<int>(b.height()));
    g->xScale = g->yScale = 0.2;
    TweenParams p;
    p.rotation = g->rotation + 180;
    p.xScale = 1 + r.r();
    p.yScale = 1 + r.r();
    p.alpha = 0;
    p.time = r.U(500, 1000);
    app_.runtime.transitionTo(scope(), g, p);
    sparkles_.push_back(g);
  }
}

// One smudge a touch, the first on show in the order 1 to 6, with its gleam.
void SimScreen::onClean() {
  std::size_t first = smudges_.size();
  for (std::size_t i = 0; i < smudgeShown_.size() && first == smudges_.size(); ++i)
    if (smudgeShown_[i]) first = i;
  // Dirt without a smudge on show (the counter wiped while still dirty) has nothing to wipe.
  if (day_.dirt <= 2 || first == smudges_.size()) {
    app_.playSound("sfx_notallowed");
    return;
  }
  app_.playSound("sfx_wipe");
  smudges_[first]->isVisible = false;
  smudgeShown_[first] = false;
  day_.smudges -= 1;
  day_.dirt -= 3;
  if (day_.dirt < 9) badge_->isVisible = false;
  Sprite& gleam = *gleams_[first];
  gleam.isVisible = true;
  gleam.setSequence("start_gleam");
  gleam.play();
  // The sixth wiped last: the counter starts clean again.
  if (first == 5) day_.dirt = day_.smudges = 0;
}

// ---- customers ----

void SimScreen::chooseCustomer() {
  customer_ = mv::chooseCustomer(gs_, day_.male_pool, day_.female_pool, day_.repeat_count, app_.random);
}

void SimScreen::sendFirstCustomer() {
  balloon_ = ui::newImageRectNoDimensions(*layers_.balloon, app_.images, "art/balloon.png");
  balloon_->x = kBalloonX;
  balloon_->y = counter_ - kBalloonAboveCounter;
  balloon_->isVisible = false;
  for (auto* mark : {&check_, &cross_}) {
    *mark = ui::newImageRectNoDimensions(*layers_.marks, app_.images, mark == &check_ ? "art/check.png" : "art/X.png");
    (*mark)->x = balloon_->x;
    (*mark)->y = balloon_->y;
    (*mark)->isVisible = false;
  }
  walkIn();
}

void SimScreen::placeCustomer(double scale, double y) {
  customerPic_->xScale = customerPic_->yScale = scale;
  customerPic_->y = y;
}

void SimScreen::setFace(const char* face) {
  face_ = face;
  if (!customerPic_) return;
  customerPic_->setFile(std::string("art/char_") + (customer_.gender == kMale ? "m" : "f") +
                        std::to_string(customer_.type) + "_" + face + ".png");
}

void SimScreen::walkIn() {
  face_ = "def";
  customerPic_ = ui::newImageRectNoDimensions(
      *layers_.customer, app_.images,
      std::string("art/char_") + (customer_.gender == kMale ? "m" : "f") + std::to_string(customer_.type) + "_def.png");
  customerPic_->x = w_ / 2 + kWalkInStart;
  customerPic_->tint = grey(100);
  placeCustomer(0.7, counter_ - kCustomerHalfHeight * 0.7);
  app_.playSound("sfx_footsteps01");
  timers_.start(DayTimer::kWalk, 100, 0, [this] { walkInStep(); });
}

void SimScreen::walkInStep() {
  if (customerPic_->x <= w_ / 2 + kStandAt) {
    customerPic_->tint = grey(255);
    placeCustomer(1, counter_ - kCustomerHalfHeight);
    timers_.stop(DayTimer::kWalk);
    customer_.state = 1;
    timers_.start(DayTimer::kPatience, 300, 0, [this] { customerTick(); });
    return;
  }
  customerPic_->x -= 20;
  if (customerPic_->x <= w_ / 2 + 110 && customerPic_->xScale < 0.85) {
    customerPic_->tint = grey(150);
    placeCustomer(0.85, counter_ - kCustomerHalfHeight * 0.85);
  }
}

void SimScreen::speak() {
  const int voice = voiceFor(customer_, app_.random);
  app_.playVoice("sfx_talk" + std::to_string(voice) + ".mp3");
}

void SimScreen::sayGoodbye() {
  const int voice = voiceFor(customer_, app_.random);
  app_.playVoice("sfx_walkaway" + std::to_string(voice) + ".mp3");
}

void SimScreen::customerTick() {
  const bool menu = gs_.sel_menu == 1;
  const int state = customer_.state;
  if (state >= customer_.waittime) {
    patienceOver();
  } else if (state == 1) {
    day_.visit_trashes = 0;
    if (menu) {
      speak();
      setFace("talk");
      day_.order_open = true;
      makeOrder();
    } else {
      setFace("def");
    }
  } else if (state == 3 && !menu) {
    if (gs_.tutorial.game[2]) showTutorialPage(2);
    speak();
    setFace("talk");
    day_.order_open = true;
    makeOrder();
  } else if (state == 2 || state == 6) {
    setFace("def");
  } else if (state == 5) {
    setFace("idle");
  }
  customer_.state += 1;
}

void SimScreen::patienceOver() {
  timers_.stop(DayTimer::kPatience);
  releaseFromTutorial({DayTimer::kPatience});
  setFace("argh");
  app_.playSound("sfx_error");
  cross_->isVisible = true;
  day_.last_served_ok = false;
  day_.order_open = false;
  timers_.start(DayTimer::kLeave, 500, 1, [this] { leaveStep(); });
  if (built_.level > 0) {
    day_.goods_wasted += 1;
    day_.order_value = 0;
    removeBuiltOrder();
  }
}

void SimScreen::makeOrder() {
  removeBuiltOrder();
  OrderContext ctx;
  ctx.foodcart_level = gs_.foodcart_level;
  ctx.special = specialRules(customer_.gender, customer_.type);
  ctx.supply_fishballs = gs_.supply_fishballs;
  ctx.supply_corndogs = gs_.supply_corndogs;
  ctx.supply_kk = gs_.supply_kk;
  ctx.tutorialOrder = gs_.tutorial.game[2];
  const OrderDraws draws = drawOrder(ctx, app_.random);
  balloon_->isVisible = true;
  if (orderPic_) orderPic_->removeSelf();
  wanted_ = orderFrom(draws, ctx);
  orderPic_ = ui::newImageRectNoDimensions(*layers_.orderPicture, app_.images,
                                           orderPicture(wanted_.prep, wanted_.type, wanted_.sauce));
  orderPic_->x = balloon_->x;
  orderPic_->y = balloon_->y - 5;
}

void SimScreen::leaveStep() {
  if (closed_) return;
  const bool served = day_.last_served_ok;
  if (served) {
    check_->isVisible = false;
  } else {
    app_.playSound("sfx_footsteps01");
    cross_->isVisible = false;
  }
  balloon_->isVisible = false;
  if (orderPic_) {
    orderPic_->removeSelf();
    orderPic_ = nullptr;
  }
  if (served && ordersAgain(customer_, gs_.selected_location, day_.repeat_count, app_.random)) {
    customer_.state = 1;
    timers_.start(DayTimer::kPatience, 300, 0, [this] { customerTick(); });
  } else {
    if (served) sayGoodbye();
    setFace("back");
    walkStage_ = 0;
    walkDrop_ = 0;
    timers_.start(DayTimer::kWalk, 100, 0, [this] { walkOffStep(); });
  }
  built_.level = 0;
  rateVisit(day_, gs_);
  day_.dropped = false;
}

void SimScreen::walkOffStep() {
  customerPic_->x -= 30;
  const double fromCentre = customerPic_->x - w_ / 2;
  struct Step {
    double at, shade, scale, drop;
  };
  static constexpr Step kSteps[] = {{-40, 200, 0.9, 10}, {-100, 150, 0.8, 7}, {-130, 100, 0.7, 8}};
  if (walkStage_ < 3 && fromCentre <= kSteps[walkStage_].at) {
    const Step& s = kSteps[walkStage_++];
    walkDrop_ += s.drop;
    customerPic_->tint = grey(s.shade);
    placeCustomer(s.scale, counter_ - kCustomerHalfHeight + walkDrop_);
  }
  if (customerPic_->x <= -customerPic_->width() * customerPic_->xScale / 2) {
    timers_.stop(DayTimer::kWalk);
    customerPic_->removeSelf();
    customerPic_ = nullptr;
    chooseCustomer();
    walkIn();
  }
}

// ---- orders ----

void SimScreen::onTrayTouch(int index) {
  if (!day_.active) return;
  if (!day_.order_open || (index == kFriesSupply && built_.prep != kCartons) || supply(index) <= 0 ||
      (index == kHotSauceSupply && built_.type == kKwekKwek)) {
    app_.playSound("sfx_notallowed");
    return;
  }
  app_.playSound("sfx_pop");
  const bool container = index == kSticksSupply || index == kCartonsSupply;
  const bool sauce = index == kGravySupply || index == kHotSauceSupply;
  const int needs = container ? 0 : sauce ? 2 : 1;
  if (built_.level != needs) return;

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
      food(kFishballs, prices_.fishballs + (teddy ? app_.random.U(1, 4) + 2 : 0), stats.fishballs, 3);
      break;
    case kCorndogsSupply:
      food(kCorndogs, prices_.corndogs + (teddy ? app_.random.U(1, 4) : 0), stats.corndogs, 2);
      break;
    case kFriesSupply:
      food(kFries, prices_.fries + (teddy ? app_.random.U(1, 4) : 0), stats.fries, 20);
      take = 20;
      break;
    case kKwekKwekSupply:
      food(kKwekKwek, prices_.kk + (teddy ? app_.random.U(1, 4) : 0), stats.kk, 3);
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
  drawBuiltOrder();
  supply(index) -= take;
  drawSupply(index);
  built_.level += 1;
  const int page = container ? 3 : sauce ? 5 : (index == kCorndogsSupply || index == kFriesSupply) ? 4 : 0;
  if (page != 0 && gs_.tutorial.game[page]) showTutorialPage(page);
}

void SimScreen::drawBuiltOrder() {
  const std::string file = orderPicture(built_.prep, built_.type, built_.sauce);
  if (builtPic_) {
    builtPic_->setFile(file);
  } else {
    builtPic_ = ui::newImageRectNoDimensions(*layers_.built, app_.images, file);
    builtPic_->x = kMatX;
    builtPic_->y = kBuiltY + dy_;
    builtPic_->addTouchListener([this](const TouchEvent& e) { return onBuiltOrderTouch(e); });
  }
}

void SimScreen::removeBuiltOrder() {
  if (builtPic_) builtPic_->removeSelf();  // a drag in progress loses its touch with it
  builtPic_ = nullptr;
  dragging_ = false;
  built_ = BuiltOrder{};
}

void SimScreen::returnBuiltOrder() {
  dragging_ = false;
  if (!builtPic_) return;
  if (Stage* s = builtPic_->stage()) s->setFocus(nullptr, dragTouch_);
  builtPic_->x = kMatX;
  builtPic_->y = kBuiltY + dy_;
}

bool SimScreen::onBuiltOrderTouch(const TouchEvent& e) {
  using Phase = TouchEvent::Phase;
  if (e.phase == Phase::Began) {
    if (!day_.active) return true;
    if (customer_.state >= customer_.waittime) {
      app_.playSound("sfx_notallowed");
      return true;
    }
    if (built_.level < 2) return false;
    if (day_.dropped) {
      app_.playSound("sfx_notallowed");
      return true;
    }
    dragging_ = true;
    dragTouch_ = e.id;
    dragDx_ = builtPic_->x - e.x;
    dragDy_ = builtPic_->y - e.y;
    if (Stage* s = builtPic_->stage()) s->setFocus(builtPic_.get(), e.id);
    return true;
  }
  if (!dragging_) return true;
  switch (e.phase) {
    case Phase::Moved:
      builtPic_->x = e.x + dragDx_;
      builtPic_->y = e.y + dragDy_;
      break;
    case Phase::Ended:
      builtPic_->x = e.x + dragDx_;
      builtPic_->y = e.y + dragDy_;
      if (customerPic_ && builtPic_->y < customerPic_->contentBounds().yMax) {
        handOver();
      } else {
        app_.playSound("sfx_wipe");
        returnBuiltOrder();
      }
      break;
    case Phase::Cancelled:
      returnBuiltOrder();
      break;
    case Phase::Began:
      break;
  }
  return true;
}

void SimScreen::handOver() {
  const double orderX = builtPic_->x;
  if (Stage* s = builtPic_->stage()) s->setFocus(nullptr, dragTouch_);
  dragging_ = false;
  day_.dropped = true;
  day_.last_served_ok = ordersMatch(wanted_, built_);
  day_.order_open = false;
  if (day_.last_served_ok) {
    const DirtStep dirt = advanceDirt(day_, smudgeShown_, gs_.tutorial.game[7], app_.random);
    for (int s : dirt.show) smudges_[static_cast<std::size_t>(s - 1)]->isVisible = true;
    if (dirt.alarm) {
      badge_->isVisible = true;
      app_.playSound("sfx_alarm");
    }
    int tip = 0;
    if (gs_.sel_tipjar == 1) {
      const Tip t = tipFor(customer_, app_.random);
      tip = t.coins;
      app_.playSound(t.big ? "sfx_tip" : "sfx_money");
      day_.tips_total += tip;
      // Upright for the new total; a big tip starts the wobble afresh.
      if (tipJar_) {
        tipJar_->setFile(tipJarPicture(gs_.tipjar_level, day_.tips_total));
        tipJar_->rotation = 0;
      }
      if (t.big) wobbleStep_ = 1;
    } else {
      app_.playSound("sfx_money");
    }
    // The Tycoon Bust may double the tip paid; the jar has counted it once.
    if (gs_.sel_goldencat == 1 && tip > 0 && app_.random.U(1, 2) == 2) {
      tip *= 2;
      sparkleDue_ = true;
    }
    if (isQuickServe(customer_.state, gs_.sel_menu)) {
      playQuickServe(orderX);
      day_.order_value += kQuickServeBonus;
    }
    const int paid = day_.order_value + tip;
    day_.cash += paid;
    day_.net_change += paid;
    day_.earnings += paid;
    day_.items_served += 1;
    day_.order_value = 0;
    refreshCash();
    check_->isVisible = true;
    setFace("smile");
  } else {
    day_.goods_wasted += 1;
    day_.order_value = 0;
    app_.playSound("sfx_error");
    cross_->isVisible = true;
    setFace("argh");
  }
  timers_.stop(DayTimer::kPatience);
  releaseFromTutorial({DayTimer::kPatience});
  timers_.start(DayTimer::kLeave, 500, 1, [this] { leaveStep(); });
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

void SimScreen::playQuickServe(double x) {
  quickServe_->x = x;
  quickServe_->y = customerPic_->contentBounds().yMax + quickServe_->height() * quickServe_->yScale / 2;
  quickServe_->isVisible = true;
  quickServe_->setSequence("showbonus");
  quickServe_->play();
}

void SimScreen::onTrash() {
  if (built_.level <= 0) {
    app_.playSound("sfx_notallowed");
    return;
  }
  if (gs_.loggedIntoGC) unlockAchievement(gs_, *app_.gameNetwork, "0302201002", 100);
  app_.logEvent("Trash_Food");
  app_.playSound("sfx_trash");
  day_.goods_wasted += 1;
  day_.visit_trashes += 1;
  day_.order_value = 0;
  removeBuiltOrder();
}

// ---- supplies ----

int& SimScreen::supply(int index) { return gs_.*supplyInfo(index).field; }

void SimScreen::drawSupply(int index) {
  if (!cartHasSupply(index, gs_.foodcart_level)) return;
  auto& pic = supplyPics_[static_cast<std::size_t>(index)];
  if (pic) pic->removeSelf();
  pic = nullptr;
  const std::string file = fillPicture(index, supply(index));
  const Tray& tray = trayOf(index);
  if (!file.empty()) {
    pic = ui::newImageRectNoDimensions(*layers_.supplies[static_cast<std::size_t>(index)], app_.images, file);
    pic->x = tray.x;
    pic->y = tray.y + dy_;
  } else {
    restock_[static_cast<std::size_t>(index)]->isVisible = true;
  }
}

void SimScreen::onRestockPress(int index) {
  const int price = prices_.*supplyInfo(index).price;
  if (day_.restocking) {
    app_.playSound("sfx_notallowed");
    return;
  }
  if (day_.cash < price) {
    day_.cash_alert = true;
    app_.playSound("sfx_notallowed");
    return;
  }
  day_.restocking = true;
  day_.restock_item = index;
  app_.playSound("sfx_trash");
  restock_[static_cast<std::size_t>(index)]->isVisible = false;
  const Tray& tray = trayOf(index);
  const double barY = tray.y + dy_;  // on the bare tray, where the button was
  // The bar grows under its frame.
  bar_ = ui::newImageRectNoDimensions(*layers_.restockBar, app_.images, "art/pbar.png");
  barFull_ = bar_->width();
  anchor::CenterLeft(*bar_);
  bar_->x = tray.x - barFull_ / 2;
  bar_->y = barY;
  bar_->setSize(2, bar_->height());
  barFrame_ = ui::newImageRectNoDimensions(*layers_.restockBar, app_.images, "art/pbar_border.png");
  barFrame_->x = tray.x;
  barFrame_->y = barY;
  timers_.start(DayTimer::kRestock, 100, 0, [this] { restockStep(); });
}

void SimScreen::restockStep() {
  double width = bar_->width() + (gs_.sel_sbox == 1 ? 4 : 2);
  if (gs_.sel_assistant == 1) width = barFull_;
  bar_->setSize(std::min(width, barFull_), bar_->height());
  if (width < barFull_) return;

  app_.playSound("sfx_restock");
  finishRestock(false);
}

// A restock still running at the closing is finished at once and paid from the cash,
// but the day's earnings are already settled.
void SimScreen::finishRestock(bool atClosing) {
  const int index = day_.restock_item;
  const SupplyInfo& info = supplyInfo(index);
  timers_.stop(DayTimer::kRestock);
  day_.restocking = false;
  bar_->removeSelf();
  barFrame_->removeSelf();
  bar_ = barFrame_ = nullptr;
  app_.logEvent(info.event);
  supply(index) = fullAmount(index, gs_.foodtray_level);
  drawSupply(index);
  const int price = prices_.*info.price;
  if (!atClosing) day_.earnings -= price;
  day_.cash -= price;
  day_.net_change -= price;
  refreshCash();
  restock_[static_cast<std::size_t>(index)]->isVisible = false;
  if (!atClosing) showRestockPrice(index, price);
}

void SimScreen::showRestockPrice(int index, int price) {
  if (restockPrice_) {
    app_.runtime.cancelTransitionsOf(restockPrice_.get());
    restockPrice_->removeSelf();
  }
  const Tray& tray = trayOf(index);
  TextOptions t;
  t.font = gs_.fontName;
  t.size = 24;
  t.color = kWhite;
  t.text = "-" + std::to_string(price);
  t.x = tray.x;
  t.y = tray.y + dy_ - kRestockPriceAbove;
  restockPrice_ = newText(*layers_.restockPrice, t);
  TweenParams p;
  p.time = 1000;
  p.y = restockPrice_->y - 50;
  p.alpha = 0;
  std::weak_ptr<Text> weak = restockPrice_;
  p.onComplete = [this, weak] {
    auto text = weak.lock();
    if (!text || text != restockPrice_) return;
    text->removeSelf();
    restockPrice_ = nullptr;
  };
  app_.runtime.transitionTo(scope(), restockPrice_, p);
}

void SimScreen::refreshCash() { cashText_->setText(std::to_string(day_.cash)); }

// ---- the app and the device ----

void SimScreen::onLifecycle(bool suspended) {
  if (suspended && clockStarted_ && !closed_) {
    timers_.hold(HoldReason::kSuspend, TimerSet::all());
    if (rain_) rain_->pause();
  } else if (!suspended) {
    timers_.release(HoldReason::kSuspend);
    if (rain_ && !day_.paused && !closed_) rain_->resume();
  }
}

void SimScreen::onGyro(double rate, double dt) {
  constexpr double kPi = 3.14159265358979323846;
  const double a = rate * dt * 180 / kPi;
  const double offset = background_->x - w_ / 2;
  if (a > 1 && offset > -10) background_->x -= 1;
  if (a < -1 && offset < 10) background_->x += 1;
}

// ---- automation ----

std::optional<nlohmann::json> SimScreen::automationRecord(const std::string& op) {
  if (op != "day") return std::nullopt;
  using nlohmann::json;
  auto orNull = [](int v) { return v == 0 ? json(nullptr) : json(v); };
  const DayState& d = day_;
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
  const DayPrices& p = prices_;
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
  day["customer"] = {{"gender", customer_.gender}, {"type", customer_.type},   {"waittime", customer_.waittime},
                     {"state", customer_.state},   {"sound", customer_.sound}, {"face", face_}};
  day["wanted"] = {{"prep", wanted_.prep}, {"type", wanted_.type}, {"sauce", wanted_.sauce}};
  day["built"] = {{"level", built_.level}, {"prep", built_.prep}, {"type", built_.type}, {"sauce", built_.sauce}};
  return json{{"day", std::move(day)}};
}

}  // namespace mv
