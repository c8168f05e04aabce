// The game's sound synthesiser: a small text language of patches (oscillators,
// additive partials, noise, envelopes, a resonant filter, pitch sweeps) and timed
// notes, rendered to 16-bit PCM. Rendering is deterministic: the same source gives
// the same samples on every run (noise comes from a seeded generator, never the clock).
//
// Source lines (one command per line; '#' at the start of a word begins a comment):
//   rate 44100 | channels 1|2 | seed N | peak 0.9 | gain 1.0
//   length SECONDS            fixed length (otherwise: up to the last sound)
//   tempo BPM  + beats N      fixed length in beats; times are then in beats
//   loop                      tails past the end wrap to the start (seamless loops)
//   reverb mix=0.2 size=0.5 damp=0.4
//   patch NAME key=value ...  keys: wave=sine|tri|square|saw|noise, partials=1:1,2.76:0.4,
//       pdecay, noise, a d s r (envelope), fade=linear|equal, pitchenv, pitchtime, vib,
//       vibrate, detune, filter=off|lp|bp|hp, cutoff, res, fenv, track, hp, drive, amp,
//       pitch (the fields of Patch below, in that order)
//   note AT DUR PITCH PATCH [vel= pan= glide=PITCH]
//   seq PATCH AT STEP [vel= pan= gate= repeat= every= swing= transpose=] : TOKENS
//       tokens: a pitch, '.' a rest, '_' holds the previous note one step longer,
//       'x' the patch's own pitch, 'A+C+E' a chord; '|' is ignored (bar lines).
//   scatter PATCH FROM TO COUNT PITCH_LO PITCH_HI DUR_LO DUR_HI VEL_LO VEL_HI [pan=]
//       COUNT notes at seeded random times, pitches, lengths and velocities.
// Pitches are note names (C4, F#5, Bb3; A4 = 440 Hz) or frequencies in Hz (440).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mv::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterMode { Off, LowPass, BandPass, HighPass };

struct Partial {
  double ratio = 1;
  double amp = 1;
};

struct Patch {
  Wave wave = Wave::Sine;
  std::vector<Partial> partials{{1, 1}};  // additive: frequency ratios and amplitudes
  double partialDecay = 0;                // upper partials decay faster: decay / ratio^partialDecay
  double noise = 0;                       // white noise mixed into the oscillator, 0..1
  double attack = 0.002, decay = 0.2, sustain = 0.7, release = 0.05;  // seconds, level
  bool equalPower = false;  // sine-shaped attack and cosine-shaped release of exactly
                            // `release` seconds: overlapping notes cross-fade evenly
  double pitchEnv = 0;      // semitones added at the start, decaying away
  double pitchTime = 0.03;  // time constant of that decay, seconds
  double vibDepth = 0;      // semitones
  double vibRate = 5;       // Hz
  double detune = 0;        // cents of a second, detuned oscillator (0: none)
  FilterMode filter = FilterMode::Off;
  double cutoff = 2000;    // Hz
  double resonance = 0.7;  // filter Q
  double filterEnv = 0;    // Hz added to the cutoff at full envelope
  double keyTrack = 0;     // multiples of the note frequency added to the cutoff
  double highPass = 0;     // Hz, a gentle one-pole high-pass after everything (0: off)
  double drive = 0;        // soft saturation amount (0: clean)
  double amp = 1;
  double pitch = 440;  // default pitch for 'x' tokens
};

struct Note {
  double start = 0;    // seconds
  double dur = 0.1;    // seconds until release
  double freq = 440;   // Hz
  double glideTo = 0;  // Hz at the end of dur (0: no glide)
  double vel = 1;
  double pan = 0;  // -1 left .. +1 right
  std::string patch;
  uint32_t seed = 1;  // noise seed of this note
};

struct Reverb {
  double mix = 0, size = 0.5, damp = 0.4;
};

struct Score {
  int rate = 44100;
  int channels = 1;
  uint32_t seed = 1;
  double peak = 0;  // > 0: normalise the loudest sample to this
  double gain = 1;
  std::optional<double> length;  // seconds
  double tempo = 0;              // > 0: times are in beats
  std::optional<double> beats;
  bool loop = false;
  Reverb reverb;
  std::map<std::string, Patch> patches;
  std::vector<Note> notes;

  // Exact length in frames when fixed by `length` or `beats`, else nullopt.
  std::optional<int64_t> fixedFrames() const;
};

struct ParseResult {
  std::optional<Score> score;
  std::string error;  // "line N: message" when score is empty
};

// Parses a source text. Unknown commands or keys, bad numbers, unknown patches and
// impossible values are reported with the line number; nothing is rendered then.
ParseResult parse(const std::string& text);

// Parses a pitch: a note name (C4, F#5, Bb3) or a frequency in Hz. Nullopt if neither.
std::optional<double> parsePitch(const std::string& token);

// Interleaved samples in -1..1, `channels` per frame.
struct Rendered {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;
  int64_t frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
};

Rendered render(const Score& score);

// 16-bit little-endian PCM in a RIFF/WAVE container.
std::vector<uint8_t> encodeWav(const Rendered& audio);
// 16-bit big-endian linear PCM in a Core Audio Format container ('caff', 'desc', 'data').
std::vector<uint8_t> encodeCaf(const Rendered& audio);

}  // namespace mv::synth
