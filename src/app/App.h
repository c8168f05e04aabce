#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/Options.h"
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

// The sixteen sounds, loaded once at launch, by key; the music is streamed from its
// file as it plays.
struct SoundEntry {
  const char* key;
  const char* file;
  bool music = false;
};
inline constexpr SoundEntry kSoundFiles[] = {
    {"mus_startday", "track_munchvale.mp3", true},
    {"mus_jingle", "track_munchvale2.mp3", true},
    {"sfx_money", "sfx_money.mp3"},
    {"sfx_error", "sfx_error.mp3"},
    {"sfx_notallowed", "sfx_notallowed.mp3"},
    {"sfx_pop", "sfx_pop.mp3"},
    {"sfx_trash", "sfx_trash.mp3"},
    {"sfx_wipe", "sfx_wipe.mp3"},
    {"sfx_footsteps01", "sfx_footsteps01.mp3"},
    {"sfx_endday", "sfx_endday.mp3"},
    {"sfx_alarm", "sfx_alarm.mp3"},
    {"sfx_restock", "sfx_restock.mp3"},
    {"sfx_tip", "sfx_tip.mp3"},
    {"sfx_tap", "sfx_tap.mp3"},
    {"sfx_rain", "sfx_rain.mp3"},
    {"sfx_newspaper", "sfx_newspaper.mp3"},
};

// Everything of one run: the engine, the services, the game state, the save store and
// the sounds. Screens reach all of it through the App they are built with. Headless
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
  void openSoundDevice() { audio->openDevice(); }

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
  double contentWidth() const { return stage.contentWidth(); }
  double contentHeight() const { return stage.contentHeight(); }
  // Screens 960, 1024 or 2048 pixels high (480-unit content).
  bool shortScreen() const;

  // Time. The wall clock moves with the game clock from its value at launch.
  long long wallSeconds() const;
  LocalDateTime localNow() const;
  // The local date and time as "YYYYMMDD-HHMMSS" (names of files kept aside).
  std::string timeStamp() const;
  // The seed used wherever the game seeds its generator "from the clock in whole
  // seconds": --seed N gives N + the whole seconds since launch.
  std::uint32_t seedNow() const;

  // Sounds. Effects play only while gs.sfx is 1; the log records each by key.
  void playSound(const std::string& key);
  // A voice loaded when played ("sfx_talk3.mp3"), also only while gs.sfx is 1.
  void playVoice(const std::string& file);
  // Takes a free channel into gs.availableChannel and loops the jingle when
  // gs.sel_music is 1, else the theme.
  void startMusic();
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  // Plays a sound by key on a free channel with loops (-1 forever); the channel or -1.
  int loopSound(const std::string& key, int loops);
  void stopChannel(int channel);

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

  // First: the documents folder is made, checked and locked before anything reads it.
  DataFolder dataFolder;

  // The engine.
  Resources resources;
  std::shared_ptr<Fonts> fonts;
  Stage stage;
  Runtime runtime;
  Ref<Group> overlay;  // above every screen: alerts, adverts, banners
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Services> services;
  std::unique_ptr<GameNetworkPort> gameNetwork;  // the game's calls on services->gameNetwork()
  ui::ImageSource images;

 private:
  std::unique_ptr<Settings> settingsStore_;  // before `settings`, which refers to it

 public:
  // The game. The save store is declared in core/Settings.h, which the screens that
  // save or read settings include (it brings the JSON library).
  GameState gs;
  Settings& settings;
  GameRandom random;

  // Last, so the screen on show goes first: it holds on to everything above.
  SceneChanger scenes;

 private:
  void lifecycleStarted();
  void scheduleReminder();
  void startNetwork();
  void wireNotificationsAndLifecycle();

  AppOptions options_;
  std::map<std::string, SoundId> soundIds_;
  std::set<std::string> missingImages_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  Scope scope_;
  bool suspended_ = false;
  bool launched_ = false;
};

}  // namespace mv
