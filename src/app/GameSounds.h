#pragma once

#include <map>
#include <string>

#include "platform/audio/Audio.h"

namespace mv {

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

class EventLog;
struct GameState;

// The game's sounds by key on the run's audio device. Effects play only while gs.sfx
// is 1; the event log records each by key.
class GameSounds {
 public:
  GameSounds(Audio& audio, GameState& gs, EventLog& log) : audio_(audio), gs_(gs), log_(log) {}

  // Loads the sixteen sounds of kSoundFiles (a launch step).
  void load();

  void play(const std::string& key) const;
  // A voice loaded when played ("sfx_talk3.mp3"), also only while gs.sfx is 1.
  void voice(const std::string& file) const;
  // Plays a sound by key on a free channel with loops (-1 forever); the channel or -1.
  int loop(const std::string& key, int loops) const;
  void stopChannel(int channel) const;
  // Takes a free channel into gs.availableChannel and loops the jingle when
  // gs.sel_music is 1, else the theme.
  void startMusic() const;
  void stopMusic() const;
  void pauseMusic() const;
  void resumeMusic() const;

 private:
  SoundId idOf(const std::string& key) const;

  Audio& audio_;
  GameState& gs_;
  EventLog& log_;
  std::map<std::string, SoundId> ids_;
};

}  // namespace mv
