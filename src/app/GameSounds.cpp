/*
 * Maps string keys to the ids the audio device gave out, plays them and records each action in the
 * event log. load() has to run first, since play() and loop() start nothing for a key that is not
 * in the map. The music's channel number is shared through gs.availableChannel: startMusic() sets
 * it and the stop, pause and resume calls read it back.
 */
#include "app/GameSounds.h"

#include <nlohmann/json.hpp>

#include "core/GameState.h"
#include "platform/services/EventLog.h"

namespace mv {

void GameSounds::load() {
  for (const SoundEntry& e : kSoundFiles) ids_[e.key] = e.music ? audio_.loadStream(e.file) : audio_.load(e.file);
}

SoundId GameSounds::idOf(const std::string& key) const {
  auto it = ids_.find(key);
  return it == ids_.end() ? kNoSound : it->second;
}

void GameSounds::play(const std::string& key) const {
  if (gs_.sfx != 1) return;
  auto it = ids_.find(key);
  if (it == ids_.end()) return;
  audio_.play(it->second, 0);
  log_.add(LogList::kSounds, key);
}

void GameSounds::voice(const std::string& file) const {
  if (gs_.sfx != 1) return;
  audio_.play(audio_.load(file), 0);
  log_.add(LogList::kSounds, file);
}

// gs.sfx is not consulted here, so a caller that wants loops muted has to test it. An unknown key
// gives -1, which stopChannel() ignores.
int GameSounds::loop(const std::string& key, int loops) const {
  auto it = ids_.find(key);
  if (it == ids_.end()) return -1;
  int ch = audio_.play(it->second, loops);
  log_.add(LogList::kSounds, key);
  return ch;
}

void GameSounds::stopChannel(int channel) const {
  if (channel < 0) return;
  audio_.stop(channel);
  log_.add(LogList::kSounds, "stop:" + std::to_string(channel));
}

void GameSounds::startMusic() const {
  const std::string key = gs_.sel_music == 1 ? "mus_jingle" : "mus_startday";
  int ch = audio_.findFreeChannel();
  // Stored before the test, so with no free channel the later stop, pause and resume calls find a
  // negative number and return.
  gs_.availableChannel = ch;
  if (ch < 0) return;
  audio_.playOnChannel(ch, idOf(key), -1);
  log_.add(LogList::kSounds, nlohmann::json{{"music", key}, {"channel", ch}});
}

void GameSounds::stopMusic() const {
  if (gs_.availableChannel < 0) return;
  stopChannel(gs_.availableChannel);
}

void GameSounds::pauseMusic() const {
  if (gs_.availableChannel < 0) return;
  audio_.pause(gs_.availableChannel);
  log_.add(LogList::kSounds, "pause:" + std::to_string(gs_.availableChannel));
}

void GameSounds::resumeMusic() const {
  if (gs_.availableChannel < 0) return;
  audio_.resume(gs_.availableChannel);
  log_.add(LogList::kSounds, "resume:" + std::to_string(gs_.availableChannel));
}

}  // namespace mv
