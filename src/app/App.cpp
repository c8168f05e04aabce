#include "app/App.h"

#include <cmath>
#include <cstdio>

#include "BuildSettings.h"
#include "app/Config.h"
#include "core/DailyChallenge.h"
#include "core/GameNetworkBridge.h"
#include "core/GameNetworkOps.h"
#include "core/SavedFields.h"
#include "platform/audio/LateAudio.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

ServiceOptions serviceOptionsFrom(const LaunchOptions& o) {
  ServiceOptions s;
  s.dataDir = o.dataDir;
  s.offline = o.offline;
  s.connectHost = o.connectHost;
  s.newsServer = o.newsServer;
  s.gameNetworkSignedIn = o.gameNetworkSignedIn;
  s.gyroscope = o.gyroscope;
  s.notificationText = o.notification;
  s.platform = o.platform;
  s.model = o.model;
  s.screenHeight = o.screenHeight;
  s.contentScale = o.contentScale;
  s.otherAudio = o.otherAudio;
  s.headless = o.headless;
  return s;
}

// The in-game windows in the game's style: its font, a wooden panel with a paper card,
// wooden buttons with a green default, and the banner board.
OverlayTheme gameOverlayTheme(const std::string& font, const Resources& resources) {
  OverlayTheme t;
  t.font = t.boldFont = font;
  // Channels run from 0 to 1, and the .0 in the divisor keeps this from being integer division:
  // 0x3a is 58, and 58 / 255.0 is about 0.227, where 58 / 255 would be 0.
  t.ink = Color{0x3a / 255.0, 0x24 / 255.0, 0x18 / 255.0, 1};
  t.softInk = Color{0x6e / 255.0, 0x45 / 255.0, 0x2a / 255.0, 1};
  t.headingInk = Color{1, 0xf3 / 255.0, 0xd6 / 255.0, 1};
  t.buttonInk = Color{1, 1, 1, 1};
  t.goodInk = Color{0x2e / 255.0, 0x7d / 255.0, 0x32 / 255.0, 1};
  t.accentInk = Color{1, 0xc9 / 255.0, 0x3c / 255.0, 1};
  t.dimmer = Color{0.12, 0.06, 0.02, 0.55};
  t.panelTop = "art/popup_top.png";
  t.panelMiddle = "art/popup_middle.png";
  t.panelBottom = "art/popup_bottom.png";
  t.headerHeight = 42;
  t.button = "art/popup_button.png";
  t.buttonDown = "art/popup_button_down.png";
  t.defaultButton = "art/popup_button_default.png";
  t.defaultButtonDown = "art/popup_button_default_down.png";
  t.banner = "art/popup_banner.png";
  t.coin = "art/icon_coins.png";
  // Holds a reference, not a copy, so the Resources must outlive the theme. App declares resources
  // before services, which makes services go first on destruction.
  t.imageSize = [&resources](const std::string& file) { return pngSize(resources.path(file)); };
  return t;
}

// The sound device: headless runs record what plays; a window opens the device once its
// first frame is on show.
std::unique_ptr<Audio> openGameAudio(bool headless, const Resources& resources) {
  auto soundPath = [&resources](const std::string& f) { return resources.path(f); };
  if (headless) return openAudio(true, soundPath);
  return std::make_unique<LateAudio>(soundPath);
}

}  // namespace

App::App(AppOptions options)
    : options_(std::move(options)),
      dataFolder_(options_.launch.dataDir),
      resources_(options_.assetsDir.empty() ? Resources() : Resources(options_.assetsDir)),
      fonts_(std::make_shared<Fonts>()),
      stage_(kContentWidth, contentHeightFor(options_.launch.screenHeight),
             fonts_->ok() ? std::shared_ptr<TextMeasurer>(std::make_shared<TtfTextMeasurer>(fonts_)) : nullptr),
      runtime_(&stage_),
      clock_(runtime_, {options_.wallSecondsAtLaunch, options_.localTimeAtLaunch, options_.launch.seed}),
      overlay_(newGroup(stage_)),
      audio_(openGameAudio(options_.launch.headless, resources_)),
      services_(std::make_unique<Services>(serviceOptionsFrom(options_.launch),
                                           [this] { return static_cast<double>(wallSeconds()); })),
      gameNetwork_(std::make_unique<GameNetworkBridge>(services_->gameNetwork())),
      settingsStore_(std::make_unique<Settings>(
          dataFolder_.ok() ? dataFolder_.path() : std::string(), [this](const std::string& line) { console(line); },
          Settings::Options{[this] { return timeStamp(); }, [this] { return runtime_.now(); }})),
      settings_(*settingsStore_),
      sounds_(std::make_unique<GameSounds>(*audio_, gs_, services_->log())),
      area_{stage_.contentWidth(), stage_.contentHeight(), options_.launch.contentScale, options_.launch.screenHeight,
            isShortScreen(options_.launch.screenHeight)},
      scope_(runtime_),
      context_{
          gs_,        settings_,     *sounds_, clock_,  runtime_,  area_, images_, resources_, stage_.textMeasurer(),
          *services_, *gameNetwork_, random_,  scenes_, suspended_},
      scenes_(runtime_, stage_) {
  overlay_->name = "overlay";
  services_->setOverlayTheme(gameOverlayTheme(launchValues(services_->device().facts().platform).fontName, resources_));
  services_->attachOverlay(*overlay_, runtime_);
  images_.size = [this](const std::string& file) { return pngSize(resources_.path(file)); };
  images_.log = [this](const std::string& line) {
    if (missingImages_.insert(line).second) console(line);
  };
  // Every timer's firing and every frame is an event: its sets reach the file at its
  // end (after the scene changer's listener, so a screen built then is included).
  runtime_.addAfterTickListener(scope_, [this] { settings_.commit(); });
  // The player hears once that the game cannot save, and why; the store keeps trying.
  settings_.onWriteFailing([this](const std::string& reason) {
    services_->alerts().show(
        scope_,
        {"Munchvale",
         "Your progress can't be saved: " + reason + ". The game keeps trying, and nothing saved before is lost.",
         {"OK"}},
        nullptr);
  });
  if (options_.registerScreens) options_.registerScreens(*this);
}

App::~App() {
  // Quitting: a last try at what is pending, while everything it reports to still stands.
  settings_.onWriteFailing(nullptr);
  settings_.flush();
  // An advert the services take down as they go resumes no music: the sounds go first.
  services_->adverts().init(nullptr);
}

std::optional<std::string> App::startupError() const {
  if (dataFolder_.ok()) return std::nullopt;
  return dataFolder_.error();
}

int App::pixelWidth() const { return static_cast<int>(std::lround(pixelHeight() * kContentWidth / contentHeight())); }

bool App::shortScreen() const { return isShortScreen(pixelHeight()); }

void App::console(const std::string& line) {
  if (services_) {
    services_->console().print(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void App::logEvent(const std::string& name) { services_->analytics().logEvent(name); }

// ---- the launch ----

void App::launch() {
  if (launched_ || startupError()) return;
  launched_ = true;
  auto& s = *services_;

  // 1. Opened from a local notification: show its text first.
  if (auto text = s.notifications().launchNotification()) {
    s.alerts().show(scope_, {"Munchvale", *text, {"OK"}}, nullptr);
  }
  // 2. The platform.
  const std::string platform = s.device().facts().platform;
  // 3. Adverts: the end of a video advert resumes the music channel.
  s.adverts().init([this](const AdvertEvent& e) {
    if (e.kind == AdvertKind::kVideo && e.phase == AdvertPhase::kEnded) sounds_->resumeMusic();
  });
  // 5. Launch values.
  gs_ = launchValues(platform);
  // 6. Audio session: with another app playing, mix with it and leave the saved
  // sound settings alone.
  const bool otherAudio = s.device().facts().otherAudioPlaying;
  // 7. The day's challenge.
  random_.seed(seedNow());
  const LocalDateTime today = localNow();
  drawDailyChallenge(gs_, random_, today.month, today.day);
  gs_.dailychallenge_done = false;
  gs_.dailychallenge_ctr = 0;
  gs_.lastchallengedate.reset();
  // 8. Prices start at 0 (launch values); the sounds.
  sounds_->load();
  // 9. Notifications, badge, lifecycle.
  if (!gs_.amazonBuild) wireNotificationsAndLifecycle();
  // 10. Analytics.
  s.analytics().init(isIos(platform) ? build::kAnalyticsKeyIos : build::kAnalyticsKeyOther);
  // 11. Start routine.
  settings_.load();
  const Settings::Logger log = [this](const std::string& line) { console(line); };
  if (!otherAudio) {
    const bool sfxSaved = loadField(gs_, settings_, &GameState::sfx, log) != Loaded::kAbsent;
    loadField(gs_, settings_, &GameState::music, log);
    const bool selMusicSaved = loadField(gs_, settings_, &GameState::sel_music, log) != Loaded::kAbsent;
    if (!sfxSaved) {
      gs_.sfx = 1;
      gs_.music = 1;
      saveFields(settings_, gs_, {&GameState::sfx, &GameState::music});
    }
    if (!selMusicSaved) {
      gs_.sel_music = 0;
      saveFields(settings_, gs_, {&GameState::sel_music});
    }
  }
  if (gs_.music == 1) sounds_->startMusic();
  gs_.viewed_ad = 0;
  saveFields(settings_, gs_, {&GameState::viewed_ad});
  // Absent or unreadable: none yet, and saved so.
  if (loadField(gs_, settings_, &GameState::lastchallengedate, log) != Loaded::kRead)
    saveFields(settings_, gs_, {&GameState::lastchallengedate});
  gs_.online = s.connectivity().testNetworkConnection();
  initPrices(gs_, random_, seedNow());
  scenes_.gotoScene("title", true);
  scenes_.applyPending();
  lifecycleStarted();
  finishEvent();
}

void App::wireNotificationsAndLifecycle() {
  auto& s = *services_;
  s.notifications().setArrivalListener([this](const std::string& text) {
    services_->notifications().setBadge(0);
    services_->alerts().show(scope_, {"Munchvale", text, {"OK"}}, nullptr);
  });
  s.notifications().setBadge(0);
  s.lifecycle().subscribe([this](LifecycleEvent e) {
    switch (e) {
      case LifecycleEvent::kStarted:
        startNetwork();
        break;
      case LifecycleEvent::kResumed:
        startNetwork();
        services_->notifications().setBadge(0);
        break;
      case LifecycleEvent::kSuspended:
        scheduleReminder();
        break;
      case LifecycleEvent::kExiting:
        break;
    }
  });
}

void App::lifecycleStarted() { services_->lifecycle().emit(LifecycleEvent::kStarted); }

void App::startNetwork() { startGameNetwork(gs_, *gameNetwork_); }

void App::scheduleReminder() {
  auto& n = services_->notifications();
  n.cancelAll();
  random_.seed(seedNow());
  const std::string text = reminderText(gs_, random_);
  gs_.notification = static_cast<int>(n.schedule(text, 86400, 1, "alarm.caf").id);
}

void App::suspend() {
  if (suspended_) {
    // A second suspend without a resume between still replaces the reminder, so the
    // one pending reminder is due a day after the last suspend.
    scheduleReminder();
    settings_.flush();
    return;
  }
  suspended_ = true;
  services_->lifecycle().emit(LifecycleEvent::kSuspended);
  settings_.flush();  // the app may not come back
}

void App::resume() {
  if (!suspended_) return;
  suspended_ = false;
  services_->lifecycle().emit(LifecycleEvent::kResumed);
  finishEvent();
}

// ---- running ----

void App::poll() {
  services_->poll();
  finishEvent();
}

void App::advance(double ms) {
  const double target = runtime_.now() + ms;
  // Network replies arrive between frames: step frame by frame, polling in between.
  while (runtime_.now() < target) {
    const double next = std::min(target, runtime_.now() + Runtime::kFrameMs);
    runtime_.advanceTo(next);
    audio_->tick(runtime_.now());
    services_->poll();  // the replies that arrived: one event
    settings_.commit();
  }
  finishEvent();
}

void App::finishEvent() { settings_.commit(); }

void App::keyPress(Key key) {
  services_->keyPress(key);
  finishEvent();
}

App::Shot App::screenshot(const std::string& path) {
  Shot shot;
  if (!canvas_) {
    canvas_ = std::make_unique<SoftwareCanvas>(pixelWidth(), pixelHeight(), resources_, *fonts_);
    // The simulated device picks its images by its content scale.
    if (canvas_->stageRenderer()) canvas_->stageRenderer()->setDoubleImages(usesDoubleImages(contentScale()));
  }
  if (!canvas_->ok()) {
    shot.error = "the software renderer is not available";
    return shot;
  }
  ScreenshotResult r = canvas_->screenshot(stage_, contentWidth(), contentHeight(), path);
  shot.ok = r.ok;
  shot.width = r.width;
  shot.height = r.height;
  shot.error = r.error;
  return shot;
}

}  // namespace mv
