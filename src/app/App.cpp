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
  t.imageSize = [&resources](const std::string& file) { return pngSize(resources.path(file)); };
  return t;
}

}  // namespace

App::App(AppOptions options)
    : dataFolder(options.launch.dataDir),
      resources(options.assetsDir.empty() ? Resources() : Resources(options.assetsDir)),
      fonts(std::make_shared<Fonts>()),
      stage(kContentWidth, contentHeightFor(options.launch.screenHeight),
            fonts->ok() ? std::shared_ptr<TextMeasurer>(std::make_shared<TtfTextMeasurer>(fonts)) : nullptr),
      runtime(&stage),
      settingsStore_(std::make_unique<Settings>(
          dataFolder.ok() ? dataFolder.path() : std::string(), [this](const std::string& line) { console(line); },
          Settings::Options{[this] { return timeStamp(); }, [this] { return runtime.now(); }})),
      settings(*settingsStore_),
      scenes(runtime, stage),
      options_(std::move(options)),
      scope_(runtime) {
  overlay = newGroup(stage);
  overlay->name = "overlay";
  services = std::make_unique<Services>(serviceOptionsFrom(options_.launch),
                                        [this] { return static_cast<double>(wallSeconds()); });
  services->setOverlayTheme(gameOverlayTheme(launchValues(services->device().facts().platform).fontName, resources));
  services->attachOverlay(*overlay, runtime);
  gameNetwork = std::make_unique<GameNetworkBridge>(services->gameNetwork());
  auto soundPath = [this](const std::string& f) { return resources.path(f); };
  audio = headless() ? openAudio(true, soundPath) : std::make_unique<LateAudio>(soundPath);
  images.size = [this](const std::string& file) { return pngSize(resources.path(file)); };
  images.log = [this](const std::string& line) {
    if (missingImages_.insert(line).second) console(line);
  };
  // Every timer's firing and every frame is an event: its sets reach the file at its
  // end (after the scene changer's listener, so a screen built then is included).
  runtime.addAfterTickListener(scope_, [this] { settings.commit(); });
  // The player hears once that the game cannot save, and why; the store keeps trying.
  settings.onWriteFailing([this](const std::string& reason) {
    services->alerts().show(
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
  settings.onWriteFailing(nullptr);
  settings.flush();
}

std::optional<std::string> App::startupError() const {
  if (dataFolder.ok()) return std::nullopt;
  return dataFolder.error();
}

int App::pixelWidth() const { return static_cast<int>(std::lround(pixelHeight() * kContentWidth / contentHeight())); }

bool App::shortScreen() const { return isShortScreen(pixelHeight()); }

long long App::wallSeconds() const {
  return options_.wallSecondsAtLaunch + static_cast<long long>(runtime.now() / 1000.0);
}

LocalDateTime App::localNow() const {
  return fromCalendarSeconds(toCalendarSeconds(options_.localTimeAtLaunch) +
                             static_cast<long long>(runtime.now() / 1000.0));
}

std::string App::timeStamp() const {
  const LocalDateTime t = localNow();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

std::uint32_t App::seedNow() const {
  const long long elapsed = static_cast<long long>(runtime.now() / 1000.0);
  if (options_.launch.seed) return static_cast<std::uint32_t>(*options_.launch.seed + elapsed);
  return static_cast<std::uint32_t>(options_.wallSecondsAtLaunch + elapsed);
}

void App::console(const std::string& line) {
  if (services) {
    services->console().print(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void App::logEvent(const std::string& name) { services->analytics().logEvent(name); }

// ---- sounds ----

void App::playSound(const std::string& key) {
  if (gs.sfx != 1) return;
  auto it = soundIds_.find(key);
  if (it == soundIds_.end()) return;
  audio->play(it->second, 0);
  services->log().add(LogList::kSounds, key);
}

void App::playVoice(const std::string& file) {
  if (gs.sfx != 1) return;
  audio->play(audio->load(file), 0);
  services->log().add(LogList::kSounds, file);
}

int App::loopSound(const std::string& key, int loops) {
  auto it = soundIds_.find(key);
  if (it == soundIds_.end()) return -1;
  int ch = audio->play(it->second, loops);
  services->log().add(LogList::kSounds, key);
  return ch;
}

void App::stopChannel(int channel) {
  if (channel < 0) return;
  audio->stop(channel);
  services->log().add(LogList::kSounds, "stop:" + std::to_string(channel));
}

void App::startMusic() {
  const std::string key = gs.sel_music == 1 ? "mus_jingle" : "mus_startday";
  int ch = audio->findFreeChannel();
  gs.availableChannel = ch;
  if (ch < 0) return;
  audio->playOnChannel(ch, soundIds_[key], -1);
  services->log().add(LogList::kSounds, nlohmann::json{{"music", key}, {"channel", ch}});
}

void App::stopMusic() {
  if (gs.availableChannel < 0) return;
  stopChannel(gs.availableChannel);
}

void App::pauseMusic() {
  if (gs.availableChannel < 0) return;
  audio->pause(gs.availableChannel);
  services->log().add(LogList::kSounds, "pause:" + std::to_string(gs.availableChannel));
}

void App::resumeMusic() {
  if (gs.availableChannel < 0) return;
  audio->resume(gs.availableChannel);
  services->log().add(LogList::kSounds, "resume:" + std::to_string(gs.availableChannel));
}

// ---- the launch ----

void App::launch() {
  if (launched_ || startupError()) return;
  launched_ = true;
  auto& s = *services;

  // 1. Opened from a local notification: show its text first.
  if (auto text = s.notifications().launchNotification()) {
    s.alerts().show(scope_, {"Munchvale", *text, {"OK"}}, nullptr);
  }
  // 2. The platform.
  const std::string platform = s.device().facts().platform;
  // 3. Adverts: the end of a video advert resumes the music channel.
  s.adverts().init([this](const AdvertEvent& e) {
    if (e.kind == AdvertKind::kVideo && e.phase == AdvertPhase::kEnded) resumeMusic();
  });
  // 5. Launch values.
  gs = launchValues(platform);
  // 6. Audio session: with another app playing, mix with it and leave the saved
  // sound settings alone.
  const bool otherAudio = s.device().facts().otherAudioPlaying;
  // 7. The day's challenge.
  random.seed(seedNow());
  const LocalDateTime today = localNow();
  drawDailyChallenge(gs, random, today.month, today.day);
  gs.dailychallenge_done = false;
  gs.dailychallenge_ctr = 0;
  gs.lastchallengedate.reset();
  // 8. Prices start at 0 (launch values); the sounds.
  for (const SoundEntry& e : kSoundFiles) soundIds_[e.key] = e.music ? audio->loadStream(e.file) : audio->load(e.file);
  // 9. Notifications, badge, lifecycle.
  if (!gs.amazonBuild) wireNotificationsAndLifecycle();
  // 10. Analytics.
  s.analytics().init(isIos(platform) ? build::kAnalyticsKeyIos : build::kAnalyticsKeyOther);
  // 11. Start routine.
  settings.load();
  const Settings::Logger log = [this](const std::string& line) { console(line); };
  if (!otherAudio) {
    const bool sfxSaved = loadField(gs, settings, &GameState::sfx, log) != Loaded::kAbsent;
    loadField(gs, settings, &GameState::music, log);
    const bool selMusicSaved = loadField(gs, settings, &GameState::sel_music, log) != Loaded::kAbsent;
    if (!sfxSaved) {
      gs.sfx = 1;
      gs.music = 1;
      saveFields(settings, gs, {&GameState::sfx, &GameState::music});
    }
    if (!selMusicSaved) {
      gs.sel_music = 0;
      saveFields(settings, gs, {&GameState::sel_music});
    }
  }
  if (gs.music == 1) startMusic();
  gs.viewed_ad = 0;
  saveFields(settings, gs, {&GameState::viewed_ad});
  // Absent or unreadable: none yet, and saved so.
  if (loadField(gs, settings, &GameState::lastchallengedate, log) != Loaded::kRead)
    saveFields(settings, gs, {&GameState::lastchallengedate});
  gs.online = s.connectivity().testNetworkConnection();
  initPrices(gs, random, seedNow());
  scenes.gotoScene("title", true);
  scenes.applyPending();
  lifecycleStarted();
  finishEvent();
}

void App::wireNotificationsAndLifecycle() {
  auto& s = *services;
  s.notifications().setArrivalListener([this](const std::string& text) {
    services->notifications().setBadge(0);
    services->alerts().show(scope_, {"Munchvale", text, {"OK"}}, nullptr);
  });
  s.notifications().setBadge(0);
  s.lifecycle().subscribe([this](LifecycleEvent e) {
    switch (e) {
      case LifecycleEvent::kStarted:
        startNetwork();
        break;
      case LifecycleEvent::kResumed:
        startNetwork();
        services->notifications().setBadge(0);
        break;
      case LifecycleEvent::kSuspended:
        scheduleReminder();
        break;
      case LifecycleEvent::kExiting:
        break;
    }
  });
}

void App::lifecycleStarted() { services->lifecycle().emit(LifecycleEvent::kStarted); }

void App::startNetwork() { startGameNetwork(gs, *gameNetwork); }

void App::scheduleReminder() {
  auto& n = services->notifications();
  n.cancelAll();
  random.seed(seedNow());
  const std::string text = reminderText(gs, random);
  gs.notification = static_cast<int>(n.schedule(text, 86400, 1, "alarm.caf").id);
}

void App::suspend() {
  if (suspended_) {
    // A second suspend without a resume between still replaces the reminder, so the
    // one pending reminder is due a day after the last suspend.
    scheduleReminder();
    settings.flush();
    return;
  }
  suspended_ = true;
  services->lifecycle().emit(LifecycleEvent::kSuspended);
  settings.flush();  // the app may not come back
}

void App::resume() {
  if (!suspended_) return;
  suspended_ = false;
  services->lifecycle().emit(LifecycleEvent::kResumed);
  finishEvent();
}

// ---- running ----

void App::poll() {
  services->poll();
  finishEvent();
}

void App::advance(double ms) {
  const double target = runtime.now() + ms;
  // Network replies arrive between frames: step frame by frame, polling in between.
  while (runtime.now() < target) {
    const double next = std::min(target, runtime.now() + Runtime::kFrameMs);
    runtime.advanceTo(next);
    audio->tick(runtime.now());
    services->poll();  // the replies that arrived: one event
    settings.commit();
  }
  finishEvent();
}

void App::finishEvent() { settings.commit(); }

void App::keyPress(Key key) {
  services->keyPress(key);
  finishEvent();
}

App::Shot App::screenshot(const std::string& path) {
  Shot shot;
  if (!canvas_) {
    canvas_ = std::make_unique<SoftwareCanvas>(pixelWidth(), pixelHeight(), resources, *fonts);
    // The simulated device picks its images by its content scale.
    if (canvas_->stageRenderer()) canvas_->stageRenderer()->setDoubleImages(usesDoubleImages(contentScale()));
  }
  if (!canvas_->ok()) {
    shot.error = "the software renderer is not available";
    return shot;
  }
  ScreenshotResult r = canvas_->screenshot(stage, contentWidth(), contentHeight(), path);
  shot.ok = r.ok;
  shot.width = r.width;
  shot.height = r.height;
  shot.error = r.error;
  return shot;
}

}  // namespace mv
