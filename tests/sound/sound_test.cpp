// The generated sounds and data files as the game sees them: decoded by SDL_mixer from
// <build>/assets, checked against the lengths the synthesiser reported.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(MV_BINARY_DIR) / "assets";
const fs::path kSoundWork = fs::path(MV_BINARY_DIR) / "tools" / "sound";
const fs::path kManifests = fs::path(MV_SOURCE_DIR) / "assets" / "manifest";
constexpr int kRate = 44100;

// A manifest that cannot be opened gives an empty list, which the manifest tests turn into a
// failure by checking the size. Only a '#' in the first column marks a comment.
std::vector<std::string> manifest(const std::string& name) {
  std::ifstream in(kManifests / name);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The synthesiser's own count of frames for a rendered sound.
std::optional<int64_t> synthesisedFrames(const std::string& name) {
  // Gives nullopt when the file is missing or does not start with a number; callers assert on that
  // before they dereference.
  std::ifstream in(kSoundWork / (name + ".frames"));
  int64_t n = 0;
  if (!(in >> n)) return std::nullopt;
  return n;
}

// Interleaved stereo 16-bit samples as SDL_mixer decoded them.
struct Decoded {
  // Left and right alternate, so channel c of frame i is at i * 2 + c.
  std::vector<int16_t> samples;
  int64_t frames() const { return int64_t(samples.size()) / 2; }
  // Right only while the mixer runs at kRate, which SetUp() checks before each test.
  double seconds() const { return double(frames()) / kRate; }
};

class SoundAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must come before the audio subsystem starts, since SDL picks its driver then. The dummy
    // driver needs no sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Mix_LoadWAV converts to the format of the open device, and Mix_OpenAudio may settle for
  // another rate or channel count than the one asked for. decode() and Decoded assume 16-bit
  // stereo at kRate, so any other device must fail here and not skew the lengths measured later.
  void SetUp() override {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
    ASSERT_EQ(freq, kRate);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
  }

  static std::optional<Decoded> decode(const std::string& file) {
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets / file).string().c_str());
    if (!chunk) return std::nullopt;
    Decoded d;
    // alen counts bytes, and each sample takes two of them.
    d.samples.resize(chunk->alen / sizeof(int16_t));
    // The samples are copied out because Mix_FreeChunk releases the buffer they sit in.
    std::memcpy(d.samples.data(), chunk->abuf, d.samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return d;
  }
};

// A loop's join (last frame to first) must not click: its step is no bigger than the
// ordinary steps between neighbouring samples of the same sound.
bool joinsWithoutAClick(const std::vector<int16_t>& s, std::string* why = nullptr) {
  // Needs at least two frames, as a single frame has no step to average.
  size_t frames = s.size() / 2;
  double sum = 0, join = 0;
  // Each channel is compared with its own previous sample; stepping through the raw array would
  // measure left against right.
  for (size_t i = 1; i < frames; ++i)
    for (size_t c = 0; c < 2; ++c) {
      double d = double(s[i * 2 + c]) - s[(i - 1) * 2 + c];
      sum += d * d;
    }
  // Root mean square over the 2 * (frames - 1) steps, two for each pair of neighbouring frames.
  double typical = std::sqrt(sum / double(2 * (frames - 1)));
  // The worse channel decides, since a click in one ear is still a click.
  for (size_t c = 0; c < 2; ++c) join = std::max(join, std::fabs(double(s[c]) - s[(frames - 1) * 2 + c]));
  if (why) *why = "join step " + std::to_string(join) + ", typical step " + std::to_string(typical);
  // Four times the typical step is allowed, because single steps often exceed the average. With a
  // typical step of 500, a join of 2000 passes and 2001 fails.
  return join <= 4.0 * typical;
}

// from and count are in samples, not frames, and must lie inside s. Both channels go into one
// figure.
double rms(const std::vector<int16_t>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(count));
}

// A steady sound (the rain) must also keep its level across the join: the last and
// the first 50 ms are equally loud within 3 dB, so there is no dip or swell.
bool keepsItsLevelAcrossTheJoin(const std::vector<int16_t>& s, std::string* why = nullptr) {
  // 44100 / 20 is 2205 frames, so 4410 samples. The sound must be at least that long, or the
  // tail's start would wrap below zero.
  size_t window = size_t(kRate / 20) * 2;
  double head = rms(s, 0, window), tail = rms(s, s.size() - window, window);
  // The floor of 1 keeps silence from causing a division by zero or the logarithm of zero. A head
  // of 1000 against a tail of 700 gives 3.1 dB and fails.
  double db = 20 * std::log10(std::max(head, 1.0) / std::max(tail, 1.0));
  if (why) *why = "head " + std::to_string(head) + ", tail " + std::to_string(tail);
  return std::fabs(db) < 3.0;
}

TEST_F(SoundAssets, EverySoundInTheManifestDecodesAndIsAudible) {
  auto files = manifest("sound.txt");
  ASSERT_EQ(files.size(), 39u);  // 16 table sounds, 2 celebrations, 20 voices, the reminder
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(fs::exists(kAssets / file));
    if (file.ends_with(".caf")) continue;  // played by notifications only; see ReminderSound
    auto d = decode(file);
    ASSERT_TRUE(d) << Mix_GetError();
    // 882 frames, or 20 ms: enough to rule out a file that decodes to next to nothing.
    ASSERT_GT(d->frames(), kRate / 50);
    int peak = 0;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (int16_t v : d->samples) peak = std::max(peak, std::abs(int(v)));
    // The loudest sample must pass 8191, a quarter of full scale.
    EXPECT_GT(peak, 32767 / 4) << "too quiet";
  }
}

TEST_F(SoundAssets, LoopsAreLongEnoughAndDecodeToTheirExactSynthesisedLength) {
  struct Case {
    const char* name;
    double minSeconds;
  };
  for (const Case& c : {Case{"track_munchvale", 30}, Case{"track_munchvale2", 30}, Case{"sfx_rain", 7}}) {
    SCOPED_TRACE(c.name);
    auto expected = synthesisedFrames(c.name);
    ASSERT_TRUE(expected);
    auto d = decode(std::string(c.name) + ".mp3");
    ASSERT_TRUE(d) << Mix_GetError();
    // Exact equality matters: even a few frames of added silence would be heard as a gap on every
    // pass of the loop.
    EXPECT_EQ(d->frames(), *expected);  // no encoder delay or padding left in the loop
    EXPECT_GE(d->seconds(), c.minSeconds);
  }
}

TEST_F(SoundAssets, LoopsJoinTheirEndToTheirStartWithoutAJump) {
  for (const char* file : {"sfx_rain.mp3", "track_munchvale.mp3", "track_munchvale2.mp3"}) {
    SCOPED_TRACE(file);
    auto d = decode(file);
    ASSERT_TRUE(d);
    std::string why;
    EXPECT_TRUE(joinsWithoutAClick(d->samples, &why)) << why;
  }
  // Only the rain gets the level check, since music may well start and end at different loudness.
  auto rain = decode("sfx_rain.mp3");
  ASSERT_TRUE(rain);
  std::string why;
  EXPECT_TRUE(keepsItsLevelAcrossTheJoin(rain->samples, &why)) << why;
}

// Damages a good loop in two ways to prove that each check can fail, and that the two look for
// different faults.
TEST_F(SoundAssets, TheJoinChecksCatchAClickAndAFadedEnd) {
  auto d = decode("sfx_rain.mp3");
  ASSERT_TRUE(d);
  // A loop whose end sits on an offset: the join clicks.
  auto clicking = d->samples;
  // Changes the last 1000 frames. Halving first keeps the result between -7384 and 25383, so the
  // cast back to 16 bits cannot overflow.
  for (size_t i = clicking.size() - 2000; i < clicking.size(); ++i) clicking[i] = int16_t(clicking[i] / 2 + 9000);
  EXPECT_FALSE(joinsWithoutAClick(clicking));
  // A loop rendered like a one-shot, fading out over its last 100 ms: the level dips.
  auto faded = d->samples;
  // 4410 frames, so 8820 samples: twice the window that the level check measures.
  size_t fade = size_t(kRate / 10) * 2;
  for (size_t i = 0; i < fade; ++i) {
    size_t at = faded.size() - fade + i;
    // The gain falls in a straight line from 1 to 1/8820. Over the last 50 ms it runs from a half
    // to nearly zero, which puts an even sound about 11 dB down, well past the 3 dB limit.
    faded[at] = int16_t(faded[at] * double(fade - i) / double(fade));
  }
  EXPECT_FALSE(keepsItsLevelAcrossTheJoin(faded));
  EXPECT_TRUE(joinsWithoutAClick(faded));  // a fade alone does not click
}

// Median speaking pitch in Hz: the best autocorrelation lag (70..400 Hz) of each loud,
// clearly periodic 23 ms stretch. Nullopt when fewer than three stretches are voiced.
std::optional<double> medianPitch(const Decoded& d) {
  std::vector<double> x;
  // Takes the left channel only.
  for (size_t i = 0; i < d.samples.size(); i += 2) x.push_back(d.samples[i]);
  // Starting at 1 and not 0 makes the loudness test below skip every stretch of a silent sound.
  double peak = 1;
  for (double v : x) peak = std::max(peak, std::fabs(v));
  // The lags run from 44100 / 400 = 110 to 44100 / 70 = 630 samples, the periods of the highest
  // and lowest pitch looked for.
  const size_t window = 1024, minLag = kRate / 400, maxLag = kRate / 70;
  std::vector<double> pitches;
  // The furthest sample read is at + 1023 + 630, so this bound keeps the shifted window inside x.
  // Written as a sum, it also ends at once for a short sound, where a subtraction would wrap.
  // Stretches overlap, starting 256 samples apart.
  for (size_t at = 0; at + window + maxLag < x.size(); at += 256) {
    double energy = 0;
    for (size_t i = 0; i < window; ++i) energy += x[at + i] * x[at + i];
    // Stretches below a tenth of the peak are pauses or dying sounds, whose pitch would mean
    // little.
    if (std::sqrt(energy / window) < 0.1 * peak) continue;
    double best = 0;
    size_t bestLag = 0;
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
      double num = 0, e2 = 0;
      for (size_t i = 0; i < window; ++i) {
        num += x[at + i] * x[at + i + lag];
        e2 += x[at + i + lag] * x[at + i + lag];
      }
      // Dividing by both windows' energies makes r independent of loudness: near 1 when the wave
      // repeats after lag samples, near 0 for noise. The added 1 avoids dividing by zero when the
      // shifted window is silent.
      double r = num / (std::sqrt(energy * e2) + 1);
      if (r > best) best = r, bestLag = lag;
    }
    // Passing 0.6 means some lag was stored, so bestLag is not zero. A best lag of 220 gives 44100
    // / 220, about 200 Hz.
    if (best > 0.6) pitches.push_back(double(kRate) / double(bestLag));
  }
  if (pitches.size() < 3) return std::nullopt;
  std::sort(pitches.begin(), pitches.end());
  // The median shrugs off a few stretches where a multiple of the true period won. With an even
  // count this is the upper of the middle two.
  return pitches[pitches.size() / 2];
}

TEST_F(SoundAssets, VoicesOneToFiveAreMenAndSixToTenWomen) {
  constexpr double kSplitHz = 165;  // men speak below it, women above
  for (const std::string kind : {"sfx_talk", "sfx_walkaway"}) {
    for (int n = 1; n <= 10; ++n) {
      std::string file = kind + std::to_string(n) + ".mp3";
      SCOPED_TRACE(file);
      auto d = decode(file);
      ASSERT_TRUE(d);
      auto pitch = medianPitch(*d);
      ASSERT_TRUE(pitch) << "no voiced speech found";
      if (n <= 5)
        EXPECT_LT(*pitch, kSplitHz);
      else
        EXPECT_GT(*pitch, kSplitHz);
    }
  }
}

TEST_F(SoundAssets, VoicesAreShortAndEachSoundsDifferent) {
  std::vector<Decoded> talks;
  for (int n = 1; n <= 10; ++n) {
    for (const std::string kind : {"sfx_talk", "sfx_walkaway"}) {
      std::string file = kind + std::to_string(n) + ".mp3";
      SCOPED_TRACE(file);
      auto d = decode(file);
      ASSERT_TRUE(d);
      bool talk = kind == "sfx_talk";
      EXPECT_GE(d->seconds(), talk ? 0.5 : 0.25);
      EXPECT_LE(d->seconds(), talk ? 1.0 : 1.2);
      // Only the talk sounds are kept for the comparison below.
      if (talk) talks.push_back(*d);
    }
  }
  // Each of the 45 pairs is compared once. Only sample-for-sample copies fail, such as one voice
  // rendered under two names.
  for (size_t a = 0; a < talks.size(); ++a)
    for (size_t b = a + 1; b < talks.size(); ++b)
      EXPECT_NE(talks[a].samples, talks[b].samples) << "voices " << a + 1 << " and " << b + 1;
}

TEST_F(SoundAssets, EffectsAreShort) {
  for (const auto& file : manifest("sound.txt")) {
    // rfind from position 0 tests for the prefix. The rain is left out because it is a loop of at
    // least 7 seconds.
    if (file.rfind("sfx_", 0) != 0 || file == "sfx_rain.mp3") continue;
    SCOPED_TRACE(file);
    auto d = decode(file);
    ASSERT_TRUE(d);
    EXPECT_LE(d->seconds(), 3.5);
  }
}

uint64_t be(const std::string& b, size_t at, int bytes) {
  uint64_t v = 0;
  // Reads big-endian, so 00 00 00 20 gives 32. The uint8_t cast stops bytes of 0x80 and above from
  // being sign-extended over the bits already gathered. Eight bytes at most fit.
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

TEST(ReminderSound, IsACoreAudioFileOfLinearPcmUnderThirtySeconds) {
  std::string b = readAll(kAssets / "alarm.caf");
  // 8 bytes of file header, 12 + 32 for the description chunk, 12 for the data chunk's header and
  // 4 for its edit count. Every fixed offset read below lies within them.
  ASSERT_GE(b.size(), 68u);
  EXPECT_EQ(b.substr(0, 4), "caff");
  EXPECT_EQ(be(b, 4, 2), 1u);  // version
  EXPECT_EQ(b.substr(8, 4), "desc");
  // An assert, since the later offsets depend on it: the description starts at 20, so 32 bytes put
  // the data chunk at 52.
  ASSERT_EQ(be(b, 12, 8), 32u);
  uint64_t rateBits = be(b, 20, 8);
  double rate = 0;
  // The rate is stored as a big-endian double; be() puts its bits in order and the copy
  // reinterprets them without converting the number.
  std::memcpy(&rate, &rateBits, sizeof(rate));
  EXPECT_EQ(rate, 44100.0);
  EXPECT_EQ(b.substr(28, 4), "lpcm");
  uint64_t channels = be(b, 44, 4), bits = be(b, 48, 4);
  EXPECT_EQ(be(b, 36, 4), channels * bits / 8);  // bytes per packet
  EXPECT_EQ(be(b, 40, 4), 1u);                   // frames per packet
  EXPECT_EQ(bits, 16u);
  EXPECT_EQ(b.substr(52, 4), "data");
  uint64_t dataSize = be(b, 56, 8);
  EXPECT_EQ(dataSize, b.size() - 64);  // the data chunk runs to the end of the file
  // The data chunk opens with a 4-byte edit count that is not sound. 441 stereo frames make a size
  // of 1768, and (1768 - 4) / 4 gives 441 back.
  uint64_t frames = (dataSize - 4) / (channels * bits / 8);
  auto expected = synthesisedFrames("alarm");
  ASSERT_TRUE(expected);
  EXPECT_EQ(int64_t(frames), *expected);
  EXPECT_GT(frames, 0u);
  EXPECT_LT(double(frames) / rate, 30.0);
}

TEST(StarBurst, DescriptionIsAFiniteAdditiveGoldBurstWithItsTexture) {
  // With exceptions off, bad JSON yields a discarded value, which the next line reports as a plain
  // failure.
  auto params = nlohmann::json::parse(readAll(kAssets / "npstars.json"), nullptr, false);
  ASSERT_FALSE(params.is_discarded());
  ASSERT_TRUE(params.is_object());
  // The fallbacks here and for the particle count, duration, blend and final alpha are values that
  // fail their own check, so a missing key fails too.
  EXPECT_EQ(params.value("emitterType", -1), 0);
  EXPECT_GT(params.value("maxParticles", 0), 0);
  double duration = params.value("duration", -1.0);
  EXPECT_GT(duration, 0.0);  // a burst that ends, not a fountain
  EXPECT_LT(duration, 5.0);
  // Keeps the shortest life, the mean less its variance, above zero.
  EXPECT_GT(params.value("particleLifespan", 0.0), params.value("particleLifespanVariance", 0.0));
  EXPECT_EQ(params.value("blendFuncDestination", 0), 1);
  EXPECT_EQ(params.value("finishColorAlpha", 1.0), 0.0);  // stars fade out
  EXPECT_GT(params.value("startParticleSize", 0.0), params.value("finishParticleSize", 0.0));
  std::string texture = params.value("textureFileName", "");
  ASSERT_EQ(texture, "art/particle_star.png");
  EXPECT_TRUE(fs::exists(kAssets / texture));
  EXPECT_TRUE(fs::exists(kAssets / "art/particle_star_2x.png"));
}

TEST(DataAssets, EveryDataFileInTheManifestIsBuilt) {
  auto files = manifest("data.txt");
  // Without this, an empty or missing manifest would pass, as the loop would have nothing to
  // check.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) EXPECT_TRUE(fs::exists(kAssets / file)) << file;
}

}  // namespace
