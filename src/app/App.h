#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/GameSounds.h"
#include "app/Options.h"
#include "app/RunClock.h"
#include "app/ScreenContext.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "kit/Ui.h"
#include "platform/audio/Audio.h"
#include "platform/display/Display.h"
#include "platform/render/Resources.h"
#include "platform/runtime/Keys.h"
#include "platform/services/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneChanger.h"

namespace mv {

class Fonts;
class GameNetworkPort;
class Services;
class Settings;
class SoftwareCanvas;

// What the process knows before the App exists: the command line, where the assets
// are, and the wall clock read once at start (the App never reads it again).
struct AppOptions {
  LaunchOptions launch;
  std::filesystem::path assetsDir;    // empty: next to the executable
  long long wallSecondsAtLaunch = 0;  // seconds since the epoch
  LocalDateTime localTimeAtLaunch;    // the local date and time at launch
  // Registers the game's screens with the scene changer (the screens sit above the
  // core, so the caller hands them in).
  std::function<void(class App&)> registerScreens;
};

// Everything of one run: the engine, the services, the game state, the save store and
// the sounds. Screens are built with its ScreenContext, never the App; the runs, the
// script driver and the tests reach its parts through the accessors below. Headless
// runs move the clock only through advance(); a window advances it by real time.
class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The launch steps, in order, ending with the switch to the title screen.
  void launch();
  // Moves the game clock forward: timers, transitions and frames run, network replies
  // that have arrived are delivered; the save file gets each one's changes at its end.
  void advance(double ms);
  // Delivers arrived network replies (between frames) and ends the event.
  void poll();
  // Called once an outside event (a command, a touch) has been handled: the changes
  // it made to the save store are written, as one durable write.
  void finishEvent();
  // A key from the keyboard (the window): the in-game windows answer Enter and Escape.
  void keyPress(Key key);

  // Opens the sound device (in a window, once its first frame is on show). Until
  // then the music holds its channel and starts when the device opens.
  void openSoundDevice() { audio_->openDevice(); }

  // Lifecycle events from the window or the automation.
  void suspend();
  void resume();
  bool suspended() const { return suspended_; }

  const AppOptions& options() const { return options_; }
  bool headless() const { return options_.launch.headless; }
  // Why this run cannot go on (its data folder cannot be used, or another run has it);
  // launch() then does nothing and the caller says so and stops.
  std::optional<std::string> startupError() const;

  // The device and its content area.
  int pixelHeight() const { return options_.launch.screenHeight; }
  int pixelWidth() const;
  double contentScale() const { return options_.launch.contentScale; }
  double contentWidth() const { return stage_.contentWidth(); }
  double contentHeight() const { return stage_.contentHeight(); }
  // Screens 960, 1024 or 2048 pixels high (480-unit content).
  bool shortScreen() const;

  // Time. The wall clock moves with the game clock from its value at launch.
  long long wallSeconds() const { return clock_.wallSeconds(); }
  LocalDateTime localNow() const { return clock_.localNow(); }
  std::string timeStamp() const { return clock_.timeStamp(); }
  std::uint32_t seedNow() const { return clock_.seedNow(); }

  // The console: a plain line to standard error, recorded for the automation log.
  void console(const std::string& line);
  // An analytics event by name.
  void logEvent(const std::string& name);

  // Makes a headless frame at the device's pixel size and writes it as PNG.
  struct Shot {
    bool ok = false;
    int width = 0, height = 0;
    std::string error;
  };
  Shot screenshot(const std::string& path);

  // What every screen is built with.
  const ScreenContext& screenContext() const { return context_; }

  // The parts of the run, for the runs, the script driver and the tests.
  const Resources& resources() const { return resources_; }
  Fonts& fonts() { return *fonts_; }
  Stage& stage() { return stage_; }
  const Stage& stage() const { return stage_; }
  Runtime& runtime() { return runtime_; }
  const Runtime& runtime() const { return runtime_; }
  Group& overlay() { return *overlay_; }
  Services& services() { return *services_; }
  const Services& services() const { return *services_; }
  GameNetworkPort& gameNetwork() { return *gameNetwork_; }
  const ui::ImageSource& images() const { return images_; }
  const GameSounds& sounds() const { return *sounds_; }
  GameState& gs() { return gs_; }
  const GameState& gs() const { return gs_; }
  Settings& settings() { return settings_; }
  GameRandom& random() { return random_; }
  SceneChanger& scenes() { return scenes_; }
  const SceneChanger& scenes() const { return scenes_; }

 private:
  void lifecycleStarted();
  void scheduleReminder();
  void startNetwork();
  void wireNotificationsAndLifecycle();

  // In the order they are made. First: the documents folder is made, checked and
  // locked before anything reads it.
  AppOptions options_;
  DataFolder dataFolder_;

  // The engine.
  Resources resources_;
  std::shared_ptr<Fonts> fonts_;
  Stage stage_;
  Runtime runtime_;
  RunClock clock_;
  Ref<Group> overlay_;  // above every screen: alerts, adverts, banners
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<GameNetworkPort> gameNetwork_;  // the game's calls on services->gameNetwork()
  ui::ImageSource images_;

  // The game.
  std::unique_ptr<Settings> settingsStore_;
  Settings& settings_;
  GameState gs_;
  GameRandom random_;
  std::unique_ptr<GameSounds> sounds_;
  ScreenArea area_;
  bool suspended_ = false;
  bool launched_ = false;
  std::set<std::string> missingImages_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  Scope scope_;
  ScreenContext context_;

  // Last, so the screen on show goes first: it holds on to everything above.
  SceneChanger scenes_;
};

}  // namespace mv
