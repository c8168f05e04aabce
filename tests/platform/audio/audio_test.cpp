/*
 * Checks sound playback by channel: a file is loaded to get a sound id, the id is played on a
 * channel, and pausing, resuming and stopping then go by channel number. The recording backend
 * needs no device; its clock moves only when a test calls tick(), so play times can be checked
 * exactly. The mixer backend runs on SDL's dummy driver with WAV files written to a temporary
 * directory. The driver is chosen by an environment variable, which must be set before the device
 * is opened. The last test starts on the recorder and changes to the mixer while music is playing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/LateAudio.h"
#include "platform/audio/MixerAudio.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// The map is captured by value, so the returned object does not depend on the caller's. A file
// that is not in the map has an unknown duration, which is a case of its own for how long a
// channel stays busy.
RecordingAudio withDurations(std::map<std::string, double> ms) {
  return RecordingAudio([ms](const std::string& file) -> std::optional<double> {
    auto it = ms.find(file);
    if (it == ms.end()) return std::nullopt;
    return it->second;
  });
}

TEST(RecordingAudio, PlaysOnTheLowestFreeChannelAndReportsFullness) {
  // Three channels and no duration function. Looping with -1 keeps each channel busy until it is
  // stopped, so the test can fill them without touching the clock.
  RecordingAudio audio({}, 3);
  const SoundId music = audio.load("music.mp3");
  EXPECT_EQ(audio.play(music, -1), 0);
  EXPECT_EQ(audio.play(music, -1), 1);
  EXPECT_EQ(audio.findFreeChannel(), 2);
  EXPECT_EQ(audio.playOnChannel(2, music, -1), 2);
  EXPECT_EQ(audio.findFreeChannel(), -1);
  // With all channels taken, play() gives -1 and does not cut off a sound that is already playing.
  EXPECT_EQ(audio.play(music, 0), -1);
  audio.stop(1);
  EXPECT_EQ(audio.findFreeChannel(), 1);
}

TEST(RecordingAudio, LoadingTheSameFileGivesTheSameSound) {
  RecordingAudio audio;
  const SoundId a = audio.load("sfx_tap.mp3");
  EXPECT_EQ(audio.load("sfx_tap.mp3"), a);
  EXPECT_NE(audio.load("sfx_coin.mp3"), a);
  EXPECT_EQ(audio.fileOf(a), "sfx_tap.mp3");
  // An id that was never handed out gives an empty name rather than an error.
  EXPECT_EQ(audio.fileOf(99), "");
}

// loops counts the repeats after the first play, so 400 ms with 2 loops lasts 3 * 400 = 1200 ms:
// busy at 1199 and free at 1200. The end time itself already counts as free.
struct OccupancyCase {
  const char* what;
  std::optional<double> durationMs;
  int loops;
  double stillBusyAt;  // ms after the start; < 0: not busy even at once
  double freeAt;       // ms after the start; < 0: never free
};

TEST(RecordingAudio, ChannelStaysOccupiedForTheSoundsPlayTime) {
  const OccupancyCase cases[] = {
      {"known, once", 500, 0, 499, 500},         {"known, two extra loops", 400, 2, 1199, 1200},
      {"unknown, once", std::nullopt, 0, -1, 0}, {"unknown, forever", std::nullopt, -1, 1e9, -1},
      {"known, forever", 300, -1, 1e9, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, double> d;
    if (c.durationMs) d["s.wav"] = *c.durationMs;
    RecordingAudio audio = withDurations(d);
    // The clock starts at 1000 rather than 0, so an end time that forgot to add the start time
    // would show up as a failure.
    audio.tick(1000);
    const int ch = audio.play(audio.load("s.wav"), c.loops);
    ASSERT_EQ(ch, 0);
    if (c.stillBusyAt >= 0) {
      // The busy moment is checked before the free one because the test's clock only goes forward.
      audio.tick(1000 + c.stillBusyAt);
      EXPECT_TRUE(audio.isPlaying(ch));
    } else {
      // A sound of unknown length played once gives its channel back at once, though play() still
      // returned channel 0. Otherwise nothing would tell the recorder when to free it.
      EXPECT_FALSE(audio.isPlaying(ch));
    }
    if (c.freeAt >= 0) {
      audio.tick(1000 + c.freeAt);
      EXPECT_FALSE(audio.isPlaying(ch));
      EXPECT_EQ(audio.findFreeChannel(), ch);
    } else {
      EXPECT_EQ(audio.findFreeChannel(), 1);
    }
  }
}

TEST(RecordingAudio, PauseHoldsTheChannelAndStopsItsClock) {
  RecordingAudio audio = withDurations({{"jingle.wav", 500}});
  const int ch = audio.play(audio.load("jingle.wav"), 0);
  audio.tick(200);
  audio.pause(ch);
  // 200 of the 500 ms were played before the pause, so 300 remain however long it lasts. After
  // resuming at 10000 the sound is still playing at 10299 and ends at 10300.
  audio.tick(10'000);
  EXPECT_FALSE(audio.isPlaying(ch));
  EXPECT_TRUE(audio.isPaused(ch));
  EXPECT_EQ(audio.findFreeChannel(), 1);  // a paused channel is not free
  audio.resume(ch);
  audio.tick(10'299);
  EXPECT_TRUE(audio.isPlaying(ch));
  audio.tick(10'300);
  EXPECT_FALSE(audio.isPlaying(ch));
  EXPECT_FALSE(audio.isPaused(ch));
}

// The channel is paused before it is taken over, to show that the pause belongs to the old sound
// and does not carry over to the new one.
TEST(RecordingAudio, PlayOnChannelReplacesWhatWasThere) {
  RecordingAudio audio;
  const SoundId a = audio.load("a.mp3"), b = audio.load("b.mp3");
  audio.play(a, -1);
  audio.pause(0);
  EXPECT_EQ(audio.playOnChannel(0, b, -1), 0);
  EXPECT_EQ(audio.soundOn(0), b);
  EXPECT_TRUE(audio.isPlaying(0));  // the new sound starts unpaused
}

TEST(RecordingAudio, BadArgumentsDoNothing) {
  RecordingAudio audio({}, 2);
  const SoundId s = audio.load("s.mp3");
  EXPECT_EQ(audio.play(kNoSound, 0), -1);
  EXPECT_EQ(audio.play(42, 0), -1);
  // With two channels, 2 is one past the end. Channel -1 matters too: findFreeChannel() returns it
  // when nothing is free, and callers pass that result straight to playOnChannel().
  EXPECT_EQ(audio.playOnChannel(2, s, -1), -1);
  EXPECT_EQ(audio.playOnChannel(-1, s, -1), -1);
  for (int ch : {-1, 2, 1000}) {
    audio.pause(ch);
    audio.resume(ch);
    audio.stop(ch);
    EXPECT_FALSE(audio.isPlaying(ch));
    EXPECT_FALSE(audio.isPaused(ch));
  }
  audio.resume(0);  // resuming a free channel starts nothing
  EXPECT_FALSE(audio.isPlaying(0));
}

// play() is recorded as PlayOnChannel with the channel it picked, so a reader of the log sees one
// kind of start. Each entry carries the clock of the last tick: 100 for the start, 250 for the
// pause.
TEST(RecordingAudio, RecordsEveryCallInOrder) {
  RecordingAudio audio;
  audio.tick(100);
  const SoundId m = audio.load("music.mp3");
  const int ch = audio.play(m, -1);
  audio.tick(250);
  audio.pause(ch);
  audio.resume(ch);
  audio.stop(ch);
  using Op = AudioCall::Op;
  const auto& calls = audio.calls();
  // An ASSERT, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].op, Op::Load);
  EXPECT_EQ(calls[1].op, Op::PlayOnChannel);
  EXPECT_EQ(calls[1].file, "music.mp3");
  EXPECT_EQ(calls[1].channel, 0);
  EXPECT_EQ(calls[1].loops, -1);
  EXPECT_EQ(calls[1].atMs, 100);
  EXPECT_EQ(calls[2].op, Op::Pause);
  EXPECT_EQ(calls[2].atMs, 250);
  EXPECT_EQ(calls[3].op, Op::Resume);
  EXPECT_EQ(calls[4].op, Op::Stop);
  EXPECT_EQ(calls[4].channel, 0);
}

// The durations are unknown, so the one channel is free again for every play and each of the
// 100000 plays is recorded. The log may grow to twice kKeptCalls before old entries go, and the
// newest entry must survive the trimming.
TEST(RecordingAudio, KeepsTheNewestCallsOnlyHoweverLongItPlays) {
  RecordingAudio audio({}, 1);
  const SoundId s = audio.load("pop.mp3");
  for (int i = 0; i < 100000; ++i) {
    audio.tick(i);
    audio.play(s, 0);
  }
  const auto& calls = audio.calls();
  EXPECT_GE(calls.size(), RecordingAudio::kKeptCalls);
  EXPECT_LE(calls.size(), 2 * RecordingAudio::kKeptCalls);
  EXPECT_EQ(calls.back().atMs, 99999);
  EXPECT_EQ(calls.back().op, AudioCall::Op::PlayOnChannel);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, since the pointer from getenv may no longer be valid
    // once the variable changes.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // A variable that was not set before is removed again rather than left empty. The tests declare
  // this object ahead of their audio object, so the audio is destroyed first, while the driver
  // setting still holds.
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A short mono 16-bit WAV of silence.
fs::path writeWav(const fs::path& path, int ms) {
  // 200 ms gives 44100 * 200 / 1000 = 8820 samples, or 17640 bytes at two bytes each. The product
  // is 32 bits wide, so ms must stay at or below 97391.
  const std::uint32_t rate = 44100, samples = rate * static_cast<std::uint32_t>(ms) / 1000;
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  // Writes the value's bytes in the machine's own order, which is the order WAV expects on a
  // little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second, then bytes per sample frame, then bits per sample. They have to agree with
  // one another: one channel of 16 bits is 2 bytes a frame.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  const std::string silence(dataBytes, '\0');
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
  return path;
}

TEST(OpenAudio, FallsBackToRecordingWithoutADevice) {
  // SDL knows no driver of this name, so opening the device fails even on a machine that has
  // sound. The caller still gets a working object whose play() hands out channels.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  auto audio = openAudio(false, [](const std::string& f) { return f; });
  ASSERT_NE(audio, nullptr);
  EXPECT_STREQ(audio->backendName(), "recording");
  EXPECT_EQ(audio->play(audio->load("sfx_tap.mp3"), 0), 0);
}

// The path function is empty, so opening a headless run must get by without calling it.
TEST(OpenAudio, HeadlessRunsRecord) {
  auto audio = openAudio(true, {});
  EXPECT_STREQ(audio->backendName(), "recording");
}

TEST(MixerAudio, PlaysPausesAndStopsByChannelOnTheDummyDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  const fs::path dir = fs::temp_directory_path() / "mv_audio_test";
  fs::create_directories(dir);
  writeWav(dir / "loop.wav", 200);
  auto audio = openAudio(false, [&](const std::string& f) { return (dir / f).string(); });
  ASSERT_STREQ(audio->backendName(), "mixer");
  const SoundId loop = audio->load("loop.wav");
  ASSERT_NE(loop, kNoSound);
  EXPECT_EQ(audio->load("loop.wav"), loop);
  // A missing file is already noticed at load and gives kNoSound; playing that id is refused with
  // -1, so callers need no check between the two.
  EXPECT_EQ(audio->load("missing.wav"), kNoSound);
  EXPECT_EQ(audio->play(kNoSound, 0), -1);

  // The file lasts only 200 ms, but looping forever keeps the channel busy however slowly the
  // checks below run.
  const int ch = audio->play(loop, -1);
  ASSERT_EQ(ch, 0);
  EXPECT_TRUE(audio->isPlaying(ch));
  EXPECT_EQ(audio->findFreeChannel(), 1);
  audio->pause(ch);
  EXPECT_TRUE(audio->isPaused(ch));
  EXPECT_FALSE(audio->isPlaying(ch));
  EXPECT_EQ(audio->findFreeChannel(), 1);
  audio->resume(ch);
  EXPECT_TRUE(audio->isPlaying(ch));
  audio->stop(ch);
  EXPECT_FALSE(audio->isPlaying(ch));
  EXPECT_EQ(audio->findFreeChannel(), 0);
  // Channels outside the range, -3 and one past the last, must simply be ignored.
  audio->stop(-3);
  audio->pause(kAudioChannels);
  // The backend is closed before the directory is deleted, so that it holds no file there any
  // more.
  audio.reset();
  fs::remove_all(dir);
}

TEST(MixerAudio, StreamHoldsItsChannelAndPausesResumesAndStopsByIt) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  const fs::path dir = fs::temp_directory_path() / "mv_audio_stream_test";
  fs::create_directories(dir);
  // The mixer runs in real time, so both files last 2 seconds: the blip is played only once and
  // must still be sounding when the checks on its channel run.
  writeWav(dir / "music.wav", 2000);
  writeWav(dir / "blip.wav", 2000);
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is loaded.
  std::ofstream(dir / "broken.wav") << "not a sound";
  auto audio = openAudio(false, [&](const std::string& f) { return (dir / f).string(); });
  ASSERT_STREQ(audio->backendName(), "mixer");
  const SoundId music = audio->loadStream("music.wav"), blip = audio->load("blip.wav");
  ASSERT_NE(music, kNoSound);
  EXPECT_EQ(audio->loadStream("music.wav"), music);
  EXPECT_EQ(audio->loadStream("missing.wav"), kNoSound);

  ASSERT_EQ(audio->playOnChannel(audio->findFreeChannel(), music, -1), 0);
  EXPECT_TRUE(audio->isPlaying(0));
  EXPECT_EQ(audio->findFreeChannel(), 1) << "effects leave the music's channel alone";
  EXPECT_EQ(audio->play(blip, 0), 1);
  // Pausing goes by channel: the stream on 0 stops while the blip on 1 plays on.
  audio->pause(0);
  EXPECT_TRUE(audio->isPaused(0));
  EXPECT_FALSE(audio->isPlaying(0));
  EXPECT_TRUE(audio->isPlaying(1));
  EXPECT_EQ(audio->findFreeChannel(), 2) << "paused music keeps its channel";
  audio->resume(0);
  EXPECT_TRUE(audio->isPlaying(0));

  // Starting the stream elsewhere moves it; an effect on its channel ends it.
  EXPECT_EQ(audio->playOnChannel(3, music, -1), 3);
  EXPECT_FALSE(audio->isPlaying(0));
  // Channel 0 is free again because the stream moved to 3. The blip still holds 1, so 0 is the
  // lowest free channel.
  EXPECT_EQ(audio->findFreeChannel(), 0);
  EXPECT_EQ(audio->playOnChannel(3, blip, 0), 3);
  EXPECT_EQ(audio->findFreeChannel(), 0);
  audio->stop(3);
  audio->stop(1);
  EXPECT_FALSE(audio->isPlaying(3));

  // A file that is there but is no sound fails when it is first played.
  const SoundId broken = audio->load("broken.wav");
  EXPECT_EQ(audio->play(broken, 0), -1);
  // Played twice to show that the first failure leaves nothing behind that would make a second try
  // look like a success.
  EXPECT_EQ(audio->play(broken, 0), -1);
  audio.reset();
  fs::remove_all(dir);
}

// A window's audio opens its device after the first frame: the music started before
// goes on there from its channel, paused if it was; without a device it stays silent.
TEST(LateAudio, MusicStartedBeforeTheDeviceOpensSoundsOnItFromItsChannel) {
  const fs::path dir = fs::temp_directory_path() / "mv_late_audio_test";
  fs::create_directories(dir);
  writeWav(dir / "music.wav", 2000);
  writeWav(dir / "blip.wav", 200);
  const auto path = [&](const std::string& f) { return (dir / f).string(); };
  for (const bool paused : {false, true}) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LateAudio audio(path);
    // Both ids are handed out before there is a device. They must keep their meaning afterwards,
    // because callers hold on to them.
    const SoundId blip = audio.load("blip.wav"), music = audio.loadStream("music.wav");
    EXPECT_STREQ(audio.backendName(), "recording");
    ASSERT_EQ(audio.playOnChannel(audio.findFreeChannel(), music, -1), 0);
    EXPECT_EQ(audio.play(blip, 0), 1) << "a sound before the device opens is not heard";
    EXPECT_EQ(audio.findFreeChannel(), 1);
    if (paused) audio.pause(0);
    // The recorder's state goes over to the mixer here: the music keeps channel 0 and its paused
    // or playing state.
    audio.openDevice();
    ASSERT_STREQ(audio.backendName(), "mixer");
    EXPECT_EQ(audio.isPaused(0), paused);
    EXPECT_EQ(audio.isPlaying(0), !paused);
    // Channel 1 is free, so the blip from before the device opened is not played late.
    EXPECT_EQ(audio.findFreeChannel(), 1);
    EXPECT_EQ(audio.play(blip, 0), 1);
    EXPECT_EQ(audio.load("blip.wav"), blip);
    EXPECT_NE(audio.load("music.wav"), kNoSound) << "a file first loaded once the device is open";
    audio.stop(0);
    EXPECT_EQ(audio.findFreeChannel(), 0);
  }
  {
    // openDevice() fails here and the recorder stays in use. The music still counts as playing on
    // channel 0, so code that asks about it behaves as it would with sound.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LateAudio audio(path);
    const SoundId music = audio.loadStream("music.wav");
    ASSERT_EQ(audio.playOnChannel(0, music, -1), 0);
    audio.openDevice();
    EXPECT_STREQ(audio.backendName(), "recording");
    EXPECT_TRUE(audio.isPlaying(0));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mv
