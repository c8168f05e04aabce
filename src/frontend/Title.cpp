/*
 * Builds the title screen from the saved game and routes the player to the to-do, cash or cast
 * screen. The constructor loads the save first, because the menu's buttons and their places depend
 * on it. Then it either plays the opening, which ends in reveal(), or calls reveal() at once.
 * reveal() shows the menu and starts the 100 ms tick that turns the rays, blinks the eyes and
 * scrolls the news. Each way out must stop that tick and the news ticker before it changes scene.
 */
#include "frontend/Title.h"

#include "BuildSettings.h"
#include "app/ScreenContext.h"
#include "core/GameNetworkOps.h"
#include "core/Handovers.h"
#include "core/SaveData.h"
#include "app/Decor.h"
#include "frontend/NewsTicker.h"
#include "kit/Anchor.h"
#include "platform/services/Services.h"

namespace mv {

TitleScreen::TitleScreen(const SceneSetup& setup, const ScreenContext& ctx)
    : Scene(setup), ctx_(ctx), w_(ctx.area.contentWidth), h_(ctx.area.contentHeight) {
  kindle_ = isKindleModel(ctx.services.device().facts().model);
  loadData(ctx.gs, ctx.settings, [&ctx](const std::string& l) { ctx.services.console().print(l); });
  buildScenery();
  buildMenu();
  // title_anim is 0 until reveal() sets it, so coming back to this screen skips the opening.
  if (ctx.gs.title_anim == 0) {
    playOpening();
  } else {
    reveal();
  }
  // Created last, so the band lies over the art and the menu, and news_ can be null for good when
  // offline; all users test it. The ticker keeps a reference to playChosen_, which is declared
  // before news_ and therefore outlives it.
  if (ctx.gs.online) news_ = std::make_unique<NewsTicker>(ctx, view(), scope(), playChosen_);
}

// Defined here and not in the header, because destroying the unique_ptr needs the full NewsTicker
// type, which the header only declares.
TitleScreen::~TitleScreen() = default;

void TitleScreen::buildScenery() {
  auto& g = view();
  auto bg = ui::newImageRectNoDimensions(g, ctx_.images, "art/bg_title.png");
  bg->x = w_ / 2;
  bg->y = h_ / 2;
  if (ctx_.area.pixelHeight == 480) bg->xScale = bg->yScale = 1.15;

  struct CloudSpot {
    const char* file;
    double dx, dy;
  };
  // playOpening() picks clouds by their position in this list, so reordering it changes how far
  // each one rises.
  static constexpr CloudSpot kClouds[] = {{"art/cloud1.png", 0, 0},       {"art/cloud2.png", 100, -50},
                                          {"art/cloud3.png", -150, -150}, {"art/cloud3.png", 0, -200},
                                          {"art/cloud2.png", -100, -230}, {"art/cloud1.png", 140, -140}};
  for (const CloudSpot& c : kClouds) {
    auto cloud = ui::newImageRectNoDimensions(g, ctx_.images, c.file);
    cloud->x = w_ / 2 + c.dx;
    cloud->y = h_ / 2 + c.dy;
    clouds_.push_back(cloud);
  }

  rays_ = ui::newImageRectNoDimensions(g, ctx_.images, "art/title_bg_rays.png");
  rays_->x = w_ / 2;
  // A height of exactly 1024 pixels still takes the offset of 110; only taller screens use 80.
  rays_->y = h_ / 2 - (ctx_.area.pixelHeight > 1024 ? 80 : 110);
  rays_->isVisible = false;

  for (auto* slot : {&bldgsBg_, &bldgsFg_}) {
    *slot = ui::newImageRectNoDimensions(g, ctx_.images,
                                         slot == &bldgsBg_ ? "art/title_bldgs_bg.png" : "art/title_bldgs_fg.png");
    anchor::BottomCenter(**slot);
    (*slot)->x = w_ / 2;
    (*slot)->y = h_;
  }

  logo_ = ui::newImageRectNoDimensions(g, ctx_.images, "art/title.png");
  anchor::BottomCenter(*logo_);
  logo_->x = w_ / 2;
  logo_->y = h_;
  if (!ctx_.area.shortScreen) logo_->yScale = 1.1;

  if (kindle_) {
    banner_ = ui::newImageRectNoDimensions(g, ctx_.images, "art/title_extreme.png");
    // Parks the banner with its left edge on the screen's right edge, just out of sight, until
    // reveal() slides it in.
    banner_->x = w_ + banner_->width() / 2;
    banner_->y = h_ / 2 - 66;
  }

  TextOptions v;
  v.text = ctx_.gs.vernum;
  v.font = ctx_.gs.fontName;
  v.size = 14;
  v.color = {1, 1, 1, 1};
  v.outline = ui::darkOutline();
  auto version = newText(g, v);
  anchor::BottomLeft(*version);
  version->x = 0;
  version->y = h_;
}

// Needs menu_ to exist, as the button is added to it. The caller gets the button back only to show
// or hide it later; the group keeps the others.
Ref<ui::Button> TitleScreen::menuButton(const std::string& file, double x, double y, std::function<void()> action) {
  ui::ButtonParams p;
  p.defaultFile = file;
  p.over = file;
  p.x = x;
  p.y = y;
  auto b = ui::newButton(*menu_, ctx_.images, p);
  // The listener is stored in the button itself, so it takes a plain pointer; an owning reference
  // would make the button keep itself alive.
  ui::Button* raw = b.get();
  b->addTouchListener([raw, action = std::move(action)](const TouchEvent& e) {
    switch (e.phase) {
      case TouchEvent::Phase::Began:
        raw->xScale = raw->yScale = 0.95;
        break;
      case TouchEvent::Phase::Moved:
        // Moving the finger restores the full size, but the action still runs if the touch then
        // ends on the button.
        raw->xScale = raw->yScale = 1;
        break;
      case TouchEvent::Phase::Ended:
        raw->xScale = raw->yScale = 1;
        action();
        break;
      case TouchEvent::Phase::Cancelled:
        raw->xScale = raw->yScale = 1;
        break;
    }
    return true;
  });
  return b;
}

// Lays the menu out from top to bottom by advancing y. With a game to continue, the rows below the
// top ornament are at +44 (continue), +98 (new game), +142 (small buttons) and +186 (sound).
// Without one, the small buttons move up to +98 and the sound row to +142. The group stays hidden
// until reveal().
void TitleScreen::buildMenu() {
  menu_ = newGroup(view());
  menu_->isVisible = false;
  GameState& gs = ctx_.gs;
  // The mascot goes under the buttons: where its frame's clear parts overlap a button,
  // the button takes the touch.
  mascot_ = ui::newImageRectNoDimensions(*menu_, ctx_.images, "art/mascot_def.png");
  anchor::BottomRight(*mascot_);
  mascot_->x = w_ + 20;
  mascot_->y = h_;
  mascot_->addTouchListener([this](const TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Ended) return true;
    ctx_.sounds.play("sfx_tap");
    leave();
    ctx_.scenes.gotoScene("cast", true);
    return true;
  });
  // The eyes layer and the medal share the mascot's frame.
  eyes_ = ui::newImageRectNoDimensions(*menu_, ctx_.images, "art/mascot_eyes.png");
  anchor::BottomRight(*eyes_);
  eyes_->x = mascot_->x;
  eyes_->y = mascot_->y;
  eyes_->isVisible = false;
  if (gs.donated == 1) {
    // Pinned on the ball's lower left: 73 across and 172 down from the mascot's top-left corner.
    medal_ = ui::newImageRectNoDimensions(*menu_, ctx_.images, "art/medal.png");
    anchor::TopLeft(*medal_);
    medal_->x = mascot_->x - mascot_->width() + 73;
    medal_->y = mascot_->y - mascot_->height() + 172;
  }

  const double col = w_ / 2 - 50;
  double y = h_ / 2 + (ctx_.area.shortScreen ? 6 : 40);

  auto top = ui::newImageRectNoDimensions(*menu_, ctx_.images, "art/title_decor_top.png");
  top->x = col;
  top->y = y;

  const bool continuing = gs.player_cash > 0;
  y += 44;
  menuButton(continuing ? "art/title_button_continue.png" : "art/title_button_play.png", col, y, [this] {
    ctx_.sounds.play("sfx_tap");
    playChosen_ = true;
    leave();
    // Looks at the cash when tapped, by the same test that chose the button's picture, so the
    // picture and the destination agree.
    if (ctx_.gs.player_cash > 0) {
      interstitialDue(ctx_.gs);
      ctx_.services.analytics().logEvent("Continue_Game");
      ctx_.scenes.gotoScene("todo", true);
    } else {
      ctx_.services.analytics().logEvent("New_Game");
      ctx_.scenes.gotoScene("cash", true);
    }
  });

  if (continuing) {
    y += 54;
    menuButton("art/title_button_newgame.png", col, y, [this] {
      ctx_.sounds.play("sfx_tap");
      // Set as soon as the question is asked, so an icon still on its way does not pop up behind
      // the alert.
      playChosen_ = true;
      ctx_.services.alerts().show(
          scope(), {"Munchvale", "This will delete your existing game & start a new one, continue?", {"Yes", "No"}},
          [this](int button) {
            if (button == 1) startNewGame();
          });
    });
    y += 44;
  } else {
    y += 54;
  }

  menuButton("art/title_button_options.png", w_ / 2 - 118, y, [this] {
    ctx_.sounds.play("sfx_tap");
    // The desktop has the local game network's achievements page as iOS has its own;
    // Android shows none.
    if (ctx_.gs.loggedIntoGC && !isAndroid(ctx_.gs.whichPlatform)) {
      ctx_.services.analytics().logEvent("Viewed_Achievements");
      showAchievements(ctx_.gs, ctx_.gameNetwork);
    }
  });
  menuButton("art/title_button_scores.png", col, y, [this] {
    ctx_.sounds.play("sfx_tap");
    if (ctx_.gs.loggedIntoGC) {
      ctx_.services.analytics().logEvent("Viewed_Leaderboards");
      showLeaderboards(ctx_.gs, ctx_.gameNetwork);
    }
  });
  // Asks for a rating only from players who are in profit and have not rated yet; the others find
  // the help button in the same place. The choice is made while the menu is built, so it changes
  // on the next visit.
  if (gs.ratedapp == 0 && gs.net_worth > 0) {
    menuButton("art/title_button_rate.png", w_ / 2 + 18, y, [this] {
      ctx_.sounds.play("sfx_tap");
      ctx_.services.alerts().show(
          scope(),
          {"Munchvale",
           "Help us improve Munchvale by providing your feedback. Would you like to rate the game?",
           {"Yes", "No"}},
          [this](int button) {
            if (button != 1) return;
            // Recorded on Yes and saved before the browser opens, since the screen reloads its
            // state from the settings on each visit.
            ctx_.gs.ratedapp = 1;
            saveFields(ctx_.settings, ctx_.gs, {&GameState::ratedapp});
            ctx_.services.analytics().logEvent("Rated_App");
            // The desktop's rate-this-app prompt is the game's store page.
            ctx_.services.browser().openUrl(isAndroid(ctx_.gs.whichPlatform) ? build::kStoreLinkAndroid
                                                                             : build::kStoreLinkIos);
          });
    });
  } else {
    menuButton("art/title_button_help.png", w_ / 2 + 18, y, [this] {
      const std::string links = isAndroid(ctx_.gs.whichPlatform) ? "android" : "ios";
      ctx_.services.browser().openUrl(std::string(build::kMoreGamesUrl) + "?game=" + build::kPromotedGame +
                                      "&links=" + links);
    });
  }

  y += 44;
  // Each switch is a pair of buttons on the same spot, one for on and one for off. A tap changes
  // the value, swaps the visible button and saves, so the choice lasts beyond this run.
  musicOn_ = menuButton("art/title_button_music.png", w_ / 2 - 101, y, [this] {
    ctx_.sounds.play("sfx_tap");
    ctx_.gs.music = 0;
    setSwitchImages();
    saveFields(ctx_.settings, ctx_.gs, {&GameState::music});
    ctx_.sounds.stopMusic();
  });
  musicOff_ = menuButton("art/title_button_music_off.png", w_ / 2 - 101, y, [this] {
    ctx_.sounds.play("sfx_tap");
    ctx_.gs.music = 1;
    setSwitchImages();
    saveFields(ctx_.settings, ctx_.gs, {&GameState::music});
    // Stopping first makes sure the track starts from a silent state and is not laid over one
    // already playing.
    ctx_.sounds.stopMusic();
    ctx_.sounds.startMusic();
  });
  sfxOn_ = menuButton("art/title_button_sfx.png", w_ / 2 + 1, y, [this] {
    ctx_.sounds.play("sfx_tap");  // the last tap before the effects go quiet
    ctx_.gs.sfx = 0;
    setSwitchImages();
    saveFields(ctx_.settings, ctx_.gs, {&GameState::sfx});
  });
  sfxOff_ = menuButton("art/title_button_sfx_off.png", w_ / 2 + 1, y, [this] {
    ctx_.gs.sfx = 1;
    setSwitchImages();
    saveFields(ctx_.settings, ctx_.gs, {&GameState::sfx});
  });
  // Must follow the creation of all four buttons, because it uses each of them without a null
  // test.
  setSwitchImages();

  y += 34;
  auto bottom = ui::newImageRectNoDimensions(*menu_, ctx_.images, "art/title_decor_bottom.png");
  bottom->x = col;
  bottom->y = y;
}

// Exactly one button of each pair is visible. Only the value 1 counts as on; anything else shows
// the off picture.
void TitleScreen::setSwitchImages() {
  musicOn_->isVisible = ctx_.gs.music == 1;
  musicOff_->isVisible = ctx_.gs.music != 1;
  sfxOn_->isVisible = ctx_.gs.sfx == 1;
  sfxOff_->isVisible = ctx_.gs.sfx != 1;
}

// Each piece is moved down from its resting place and then tweened back, so the positions set in
// buildScenery() remain the only ones to maintain.
void TitleScreen::playOpening() {
  Runtime& rt = ctx_.runtime;
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    auto& c = clouds_[i];
    const double rest = c->y;
    // Three of the upper clouds start 300 units low and the rest 150. All take the same time, so
    // those three move twice as fast, which gives depth.
    c->y = rest + ((i == 2 || i == 3 || i == 4) ? 300 : 150);
    TweenParams p;
    p.y = rest;
    p.delay = 100;
    p.time = 1200;
    p.easing = easing::outQuad;
    rt.transitionTo(scope(), c, p);
  }
  for (const auto& obj : {bldgsBg_, bldgsFg_, logo_}) {
    const double rest = obj->y;
    // The pieces are anchored at the bottom, so a shift by the drawn height hides them fully. The
    // scale matters for the logo: 400 high at 1.1 needs 440, and a shift of 400 would leave its
    // top 40 units in view.
    obj->y = rest + obj->height() * obj->yScale;  // just below the bottom edge
    TweenParams p;
    p.y = rest;
    p.delay = 100;
    p.time = 1000;
    p.easing = easing::outQuad;
    // Only the logo reports its end, so reveal() runs once. That is at 100 + 1000 = 1100 ms, while
    // the clouds settle until 1300 ms.
    if (obj == logo_) p.onComplete = [this] { reveal(); };
    rt.transitionTo(scope(), obj, p);
  }
}

// Runs once per visit, either from the constructor or from the end of the opening; a second call
// would start a second tick and lose the handle of the first. In the constructor's case news_ is
// not built yet, which is why tick() tests it.
void TitleScreen::reveal() {
  rays_->isVisible = true;
  tick_ = ctx_.runtime.performWithDelay(
      scope(), 100, [this](TimerEvent&) { tick(); }, 0);
  if (kindle_) {
    ctx_.sounds.play("sfx_wipe");
    TweenParams p;
    p.x = w_ / 2 + 50;
    p.time = 100;
    ctx_.runtime.transitionTo(scope(), banner_, p);
  }
  menu_->isVisible = true;
  setSwitchImages();
  ctx_.gs.title_anim = 1;
}

void TitleScreen::tick() {
  rays_->rotation += 1;
  blink();
  if (news_) news_->scroll();
}

void TitleScreen::blink() { eyes_->isVisible = blink_.step(ctx_.random); }

// For exits that go straight to another scene. The icon is removed explicitly, and stopping the
// ticker keeps a late reply from adding it again.
void TitleScreen::leave() {
  if (news_) {
    news_->removeIcon();
    news_->stop();
  }
  ctx_.runtime.cancel(tick_);
}

// Wipes the save and starts afresh. The order matters: the settings are emptied, the values to
// keep are written back, and only then does loadData() refill the game state from them.
void TitleScreen::startNewGame() {
  GameState& gs = ctx_.gs;
  if (news_) news_->removeIcon();
  ctx_.runtime.cancel(tick_);
  ctx_.settings.remove();
  ctx_.settings.load();
  Tutorial& t = gs.tutorial;
  t.todo1 = t.todo2 = t.stats = t.fc = false;
  t.todo1_done = t.todo2_done = t.stats_done = t.fc_done = 0;
  // Days are numbered from 1 to 7, so both arrays need eight elements and index 0 is left alone.
  for (int i = 1; i <= 7; ++i) {
    t.game[i] = false;
    t.game_done[i] = 0;
  }
  ctx_.services.analytics().logEvent("New_Game");
  gs.lastchallengedate = kNoChallengeDate;
  gs.sel_music = 0;
  // The sound switches in the game state still hold the player's choice from before the wipe.
  // Writing them out here is what carries them through the reload below.
  saveFields(ctx_.settings, gs,
             {&GameState::sfx, &GameState::music, &GameState::lastchallengedate, &GameState::sel_music});
  loadData(gs, ctx_.settings, [this](const std::string& l) { ctx_.services.console().print(l); });
  if (news_) news_->stop();
  ctx_.scenes.gotoScene("cash", true);
}

}  // namespace mv
