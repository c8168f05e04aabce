/*
 * Turns a plain-text score into audio samples and packs them as 16-bit WAV or CAF bytes. Parser
 * reads the text line by line into a Score of patches and notes, with times already in seconds and
 * pitches in hertz. render then makes a mono buffer for each note, mixes it into the shared output
 * with pan, adds reverb, settles the length and sets the level. Random values come from seeds kept
 * in the score and its notes, so the same text gives the same noise again. Parsing and rendering
 * both take the fixed length from Score::fixedFrames, so they agree on it.
 */
#include "Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace mv::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Both limits also stand as plain numbers in the error texts of run and addNote, which must change
// together with them.
constexpr double kMaxSeconds = 600;  // refuse absurd lengths instead of allocating them
constexpr size_t kMaxNotes = 200000;

// xorshift32: small, fast and the same everywhere.
struct Rng {
  uint32_t s;
  // A zero state would stay zero through all three xorshift steps, so seed 0 is replaced.
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  // Uses the top 24 bits, so the largest result is 16777215 / 16777216, just below 1.
  double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double bipolar() { return uniform() * 2.0 - 1.0; }
  double range(double a, double b) { return a + (b - a) * uniform(); }
};

uint32_t mixSeed(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x85ebca6bu ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  return h ? h : 1;
}

std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The whole word must be a finite number: "1.5x", "inf" and an empty word give no value.
std::optional<double> number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

struct LineError {
  std::string message;
};

class Parser {
 public:
  // Only a reference to the text is kept, so the string must outlive the parser. run moves the
  // score out at its end, so a parser serves for one run.
  explicit Parser(const std::string& text) : text_(text) {}

  ParseResult run() {
    std::istringstream in(text_);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
      ++lineNo;
      // '#' after a space (or at the start) begins a comment; inside a word it is a sharp.
      for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
          raw.erase(i);
          break;
        }
      }
      auto words = splitWords(raw);
      if (words.empty()) continue;
      std::string err = command(words);
      if (!err.empty()) return {std::nullopt, "line " + std::to_string(lineNo) + ": " + err};
    }
    // render looks patches up with at(), which throws on an unknown name, so a parsed score must
    // not hold one.
    for (size_t i = 0; i < score_.notes.size(); ++i) {
      if (!score_.patches.count(score_.notes[i].patch))
        return {std::nullopt, "unknown patch '" + score_.notes[i].patch + "'"};
    }
    if (score_.beats && score_.tempo <= 0) return {std::nullopt, "'beats' needs a 'tempo'"};
    // The separate ranges of beats and tempo don't limit the length: 4000 beats at tempo 20 would
    // be 12000 seconds, so the result is checked here.
    auto frames = score_.fixedFrames();
    if (frames && (*frames <= 0 || double(*frames) > kMaxSeconds * score_.rate))
      return {std::nullopt, "length must be above 0 and at most 600 seconds"};
    // render wraps a loop's samples at its frame count, so that count must not depend on how long
    // the notes ring.
    if (score_.loop && !frames) return {std::nullopt, "'loop' needs a fixed 'length' or 'beats'"};
    return {std::move(score_), ""};
  }

 private:
  // Seconds from a time value (beats when a tempo is set).
  double toSeconds(double t) const { return score_.tempo > 0 ? t * 60.0 / score_.tempo : t; }

  // An empty string means success, here and in the other parsing methods. out is written only
  // then, so a default survives a bad value. Both ends of the range are allowed.
  std::string want(const std::string& s, double& out, double lo, double hi, const char* what) {
    auto v = number(s);
    if (!v) return std::string("bad number for ") + what + ": '" + s + "'";
    if (*v < lo || *v > hi) {
      std::ostringstream m;
      m << what << " must be within " << lo << ".." << hi << ", got " << *v;
      return m.str();
    }
    out = *v;
    return "";
  }

  std::string wantPitch(const std::string& s, double& out) {
    auto p = parsePitch(s);
    if (!p) return "bad pitch '" + s + "'";
    out = *p;
    return "";
  }

  // Splits "key=value" options from the positional words.
  static bool option(const std::string& w, std::string& key, std::string& value) {
    auto eq = w.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = w.substr(0, eq);
    value = w.substr(eq + 1);
    return true;
  }

  std::string command(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    // This must be tested before w[1] is read. The || in the branches below stops at the first
    // error, which keeps that order.
    auto needArgs = [&](size_t n) -> std::string {
      return w.size() < n + 1 ? "'" + c + "' needs " + std::to_string(n) + " value(s)" : "";
    };
    std::string err;
    double v = 0;
    if (c == "rate") {
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 8000, 192000, "rate")).empty()) return err;
      score_.rate = int(v);
    } else if (c == "channels") {
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 1, 2, "channels")).empty()) return err;
      score_.channels = int(v);
    } else if (c == "seed") {
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 0, 4294967295.0, "seed")).empty()) return err;
      // Notes mix the seed in when they are added, so a seed line affects only the notes and
      // scatters after it.
      score_.seed = uint32_t(v);
    } else if (c == "peak") {
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 0.01, 1, "peak")).empty()) return err;
      score_.peak = v;
    } else if (c == "gain") {
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 0, 16, "gain")).empty()) return err;
      score_.gain = v;
    } else if (c == "length") {
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 0.001, kMaxSeconds, "length")).empty()) return err;
      score_.length = v;
    } else if (c == "tempo") {
      // Times become seconds as each note is added, so a later tempo would leave the earlier notes
      // in the old unit.
      if (!score_.notes.empty()) return "'tempo' must come before the notes";
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 20, 400, "tempo")).empty()) return err;
      score_.tempo = v;
    } else if (c == "beats") {
      if (!(err = needArgs(1)).empty() || !(err = want(w[1], v, 1, 4000, "beats")).empty()) return err;
      score_.beats = v;
    } else if (c == "loop") {
      score_.loop = true;
    } else if (c == "reverb") {
      return reverb(w);
    } else if (c == "patch") {
      return patch(w);
    } else if (c == "note") {
      return note(w);
    } else if (c == "seq") {
      return seq(w);
    } else if (c == "scatter") {
      return scatter(w);
    } else {
      return "unknown command '" + c + "'";
    }
    return "";
  }

  // Values go straight into the score, so a key that isn't named keeps its earlier value, also
  // across several reverb lines.
  std::string reverb(const std::vector<std::string>& w) {
    for (size_t i = 1; i < w.size(); ++i) {
      std::string k, val, err;
      if (!option(w[i], k, val)) return "expected key=value, got '" + w[i] + "'";
      if (k == "mix")
        err = want(val, score_.reverb.mix, 0, 1, "mix");
      else if (k == "size")
        err = want(val, score_.reverb.size, 0, 1, "size");
      else if (k == "damp")
        err = want(val, score_.reverb.damp, 0, 1, "damp");
      else
        return "unknown reverb key '" + k + "'";
      if (!err.empty()) return err;
    }
    return "";
  }

  // Starts from a default Patch and stores it only once all options are accepted. Notes keep the
  // patch's name, not a copy, so defining the name again changes the sound of earlier notes too;
  // only a pitch they took through 'x' stays as it was.
  std::string patch(const std::vector<std::string>& w) {
    if (w.size() < 2) return "'patch' needs a name";
    Patch p;
    for (size_t i = 2; i < w.size(); ++i) {
      std::string k, val, err;
      if (!option(w[i], k, val)) return "expected key=value, got '" + w[i] + "'";
      if (k == "wave") {
        static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                                        {"tri", Wave::Triangle},
                                                        {"square", Wave::Square},
                                                        {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise}};
        auto it = kWaves.find(val);
        if (it == kWaves.end()) return "unknown wave '" + val + "'";
        p.wave = it->second;
      } else if (k == "filter") {
        static const std::map<std::string, FilterMode> kModes{{"off", FilterMode::Off},
                                                              {"lp", FilterMode::LowPass},
                                                              {"bp", FilterMode::BandPass},
                                                              {"hp", FilterMode::HighPass}};
        auto it = kModes.find(val);
        if (it == kModes.end()) return "unknown filter '" + val + "'";
        p.filter = it->second;
      } else if (k == "partials") {
        // The given list replaces the default one. "1:1,2:0.5,3" gives ratios 1, 2 and 3 with
        // levels 1, 0.5 and 1, since a missing level counts as 1.
        p.partials.clear();
        std::istringstream in(val);
        std::string item;
        while (std::getline(in, item, ',')) {
          auto colon = item.find(':');
          auto r = number(item.substr(0, colon));
          auto a = colon == std::string::npos ? std::optional<double>(1.0) : number(item.substr(colon + 1));
          if (!r || !a || *r <= 0 || *r > 64 || *a < 0) return "bad partial '" + item + "'";
          p.partials.push_back({*r, *a});
        }
        if (p.partials.empty()) return "'partials' is empty";
      } else if (k == "fade") {
        if (val != "linear" && val != "equal") return "fade must be linear or equal, got '" + val + "'";
        p.equalPower = val == "equal";
      } else if (k == "pitch") {
        err = wantPitch(val, p.pitch);
      } else {
        struct Key {
          const char* name;
          double* field;
          double lo, hi;
        };
        // The table points into the local p, so it can't be static like the two maps above. The
        // lower limits matter: d, r and pitchtime are divisors in the envelope and the pitch
        // sweep, and res is one in the filter, so none of them may reach 0.
        const Key keys[] = {
            {"pdecay", &p.partialDecay, 0, 4},
            {"noise", &p.noise, 0, 1},
            {"a", &p.attack, 0, 10},
            {"d", &p.decay, 0.0005, 30},
            {"s", &p.sustain, 0, 1},
            {"r", &p.release, 0.0005, 30},
            {"pitchenv", &p.pitchEnv, -48, 48},
            {"pitchtime", &p.pitchTime, 0.0005, 10},
            {"vib", &p.vibDepth, 0, 12},
            {"vibrate", &p.vibRate, 0, 50},
            {"detune", &p.detune, 0, 100},
            {"cutoff", &p.cutoff, 10, 20000},
            {"res", &p.resonance, 0.3, 20},
            {"fenv", &p.filterEnv, -20000, 20000},
            {"track", &p.keyTrack, 0, 32},
            {"hp", &p.highPass, 0, 10000},
            {"drive", &p.drive, 0, 20},
            {"amp", &p.amp, 0, 8},
        };
        const Key* found = nullptr;
        for (const auto& key : keys)
          if (k == key.name) found = &key;
        if (!found) return "unknown patch key '" + k + "'";
        err = want(val, *found->field, found->lo, found->hi, found->name);
      }
      if (!err.empty()) return err;
    }
    score_.patches[w[1]] = p;
    return "";
  }

  // Shared note options: vel, pan, glide.
  std::string noteOptions(const std::string& k, const std::string& val, Note& n, bool& known) {
    // Stays true when the key is right but its value is rejected, so callers can tell a bad value
    // from an unknown key.
    known = true;
    if (k == "vel") return want(val, n.vel, 0, 4, "vel");
    if (k == "pan") return want(val, n.pan, -1, 1, "pan");
    if (k == "glide") return wantPitch(val, n.glideTo);
    known = false;
    return "";
  }

  // The notes of note, seq and scatter all enter the score here, with times already in seconds.
  // The time limit covers the held part, not the release.
  std::string addNote(Note n) {
    if (n.start + n.dur > kMaxSeconds) return "a note may not sound past 600 seconds";
    if (score_.notes.size() >= kMaxNotes) return "more than 200000 notes";
    // The seed depends on the note's place in the list, so notes with the same patch get different
    // noise, and inserting a note changes the noise of those after it.
    n.seed = mixSeed(score_.seed, uint32_t(score_.notes.size() + 1));
    score_.notes.push_back(std::move(n));
    return "";
  }

  std::string note(const std::vector<std::string>& w) {
    if (w.size() < 5) return "'note' needs AT DUR PITCH PATCH";
    Note n;
    double at = 0, dur = 0;
    std::string err;
    if (!(err = want(w[1], at, 0, 1e6, "time")).empty()) return err;
    if (!(err = want(w[2], dur, 0, 1e6, "duration")).empty()) return err;
    n.patch = w[4];
    // The [] lookup below would add an empty patch under an unknown name, so this check has to
    // come first.
    if (!score_.patches.count(n.patch)) return "unknown patch '" + n.patch + "'";
    const Patch& p = score_.patches[n.patch];
    if (w[3] == "x")
      n.freq = p.pitch;
    else if (!(err = wantPitch(w[3], n.freq)).empty())
      return err;
    for (size_t i = 5; i < w.size(); ++i) {
      std::string k, val;
      bool known = false;
      if (!option(w[i], k, val)) return "expected key=value, got '" + w[i] + "'";
      if (!(err = noteOptions(k, val, n, known)).empty()) return err;
      if (!known) return "unknown note key '" + k + "'";
    }
    // At tempo 120 a note at 4 with duration 2 starts at 2.0 s and is held for 1.0 s. Without a
    // tempo the numbers are seconds already.
    n.start = toSeconds(at);
    n.dur = toSeconds(dur);
    return addNote(n);
  }

  // Patch, start, step and options stand before the ':' and the tokens after it. The ':' is found
  // only as a word of its own.
  std::string seq(const std::vector<std::string>& w) {
    auto colon = std::find(w.begin(), w.end(), ":");
    if (colon == w.end()) return "'seq' needs ':' before its tokens";
    size_t head = size_t(colon - w.begin());
    if (head < 4) return "'seq' needs PATCH AT STEP";
    const std::string& name = w[1];
    if (!score_.patches.count(name)) return "unknown patch '" + name + "'";
    const Patch& p = score_.patches[name];
    // A negative every means that it wasn't given. It can't clash with a real value, as the option
    // accepts nothing below 1e-4.
    double at = 0, step = 0, gate = 0.9, repeat = 1, every = -1, swing = 0, transpose = 0;
    std::string err;
    if (!(err = want(w[2], at, 0, 1e6, "time")).empty()) return err;
    if (!(err = want(w[3], step, 1e-4, 1e4, "step")).empty()) return err;
    Note proto;
    for (size_t i = 4; i < head; ++i) {
      std::string k, val;
      bool known = false;
      if (!option(w[i], k, val)) return "expected key=value, got '" + w[i] + "'";
      if (k == "gate")
        err = want(val, gate, 0.01, 16, "gate");
      else if (k == "repeat")
        err = want(val, repeat, 1, 10000, "repeat");
      else if (k == "every")
        err = want(val, every, 1e-4, 1e6, "every");
      else if (k == "swing")
        err = want(val, swing, 0, 0.9, "swing");
      else if (k == "transpose")
        err = want(val, transpose, -48, 48, "transpose");
      else {
        err = noteOptions(k, val, proto, known);
        if (!known) return "unknown seq key '" + k + "'";
      }
      if (!err.empty()) return err;
    }
    // Tokens into (step index, length in steps, pitches).
    struct Hit {
      int index;
      int steps;
      std::vector<double> freqs;
    };
    // "C4 _ . E4" gives a hit at index 0 lasting 2 steps and one at index 3 lasting 1, and leaves
    // index at 4.
    std::vector<Hit> hits;
    int index = 0;
    for (size_t i = head + 1; i < w.size(); ++i) {
      const std::string& t = w[i];
      if (t == "|") continue;
      if (t == ".") {
        ++index;
        continue;
      }
      if (t == "_") {
        // A hold must begin exactly where the last hit ends. After a rest, index has moved past
        // that point and the hold is refused.
        if (hits.empty() || hits.back().index + hits.back().steps != index) return "'_' must follow a note";
        ++hits.back().steps;
        ++index;
        continue;
      }
      Hit h{index, 1, {}};
      // '+' joins a chord: "C4+E4+G4" is one hit with three frequencies, each of which becomes a
      // note of its own.
      std::istringstream parts(t);
      std::string one;
      while (std::getline(parts, one, '+')) {
        double f = 0;
        if (one == "x")
          f = p.pitch;
        else if (!(err = wantPitch(one, f)).empty())
          return err;
        // The transposition is in semitones, so 12 doubles the frequency. It also applies to the
        // patch's own pitch taken by 'x'.
        h.freqs.push_back(f * std::pow(2.0, transpose / 12.0));
      }
      hits.push_back(h);
      ++index;
    }
    if (index == 0) return "'seq' has no tokens";
    // By default the phrase repeats right after its last token, rests included: 8 tokens at step
    // 0.5 repeat every 4.
    if (every < 0) every = step * index;
    for (int r = 0; r < int(repeat); ++r) {
      for (const Hit& h : hits) {
        // Odd steps come late by swing * step: with step 0.5 and swing 0.2, index 1 starts at 0.6
        // instead of 0.5. The index starts from 0 in each repeat, so the first step of a repeat is
        // not delayed.
        double t = at + r * every + h.index * step + ((h.index % 2) ? swing * step : 0);
        for (double f : h.freqs) {
          Note n = proto;
          n.patch = name;
          n.freq = f;
          n.start = toSeconds(t);
          // The gate shortens only the last step of a held note: 2 steps of 0.5 at gate 0.9 last
          // 0.5 * 1.9 = 0.95. A gate above 1 runs on into the next step.
          n.dur = toSeconds(step * (h.steps - 1 + gate));
          if (!(err = addNote(n)).empty()) return err;
        }
      }
    }
    return "";
  }

  std::string scatter(const std::vector<std::string>& w) {
    if (w.size() < 11) return "'scatter' needs PATCH FROM TO COUNT PITCH_LO PITCH_HI DUR_LO DUR_HI VEL_LO VEL_HI";
    const std::string& name = w[1];
    if (!score_.patches.count(name)) return "unknown patch '" + name + "'";
    double from, to, count, plo, phi, dlo, dhi, vlo, vhi, pan = 0;
    std::string err;
    if (!(err = want(w[2], from, 0, 1e6, "from")).empty()) return err;
    // The lower value serves as the limit for the upper one, here and for duration and velocity.
    // The two pitches may come in either order, since the formula below works both ways.
    if (!(err = want(w[3], to, from, 1e6, "to")).empty()) return err;
    if (!(err = want(w[4], count, 0, 100000, "count")).empty()) return err;
    if (!(err = wantPitch(w[5], plo)).empty() || !(err = wantPitch(w[6], phi)).empty()) return err;
    if (!(err = want(w[7], dlo, 0, 1e4, "duration")).empty()) return err;
    if (!(err = want(w[8], dhi, dlo, 1e4, "duration")).empty()) return err;
    if (!(err = want(w[9], vlo, 0, 4, "vel")).empty()) return err;
    if (!(err = want(w[10], vhi, vlo, 4, "vel")).empty()) return err;
    for (size_t i = 11; i < w.size(); ++i) {
      std::string k, val;
      if (!option(w[i], k, val) || k != "pan") return "unknown scatter option '" + w[i] + "'";
      if (!(err = want(val, pan, 0, 1, "pan")).empty()) return err;
    }
    // The note count goes into the seed, so the same scatter line gives another pattern when more
    // notes stand before it.
    Rng rng(mixSeed(score_.seed, 0x5ca7u + uint32_t(score_.notes.size())));
    for (int i = 0; i < int(count); ++i) {
      Note n;
      n.patch = name;
      // These lines take their numbers from rng in turn, so reordering them would change how
      // existing scores sound.
      n.start = toSeconds(rng.range(from, to));
      n.dur = toSeconds(rng.range(dlo, dhi));
      // Spreads the notes evenly by musical interval, not by hertz: between 200 and 800 the middle
      // is 400, not 500.
      n.freq = plo * std::pow(phi / plo, rng.uniform());
      n.vel = rng.range(vlo, vhi);
      n.pan = rng.range(-pan, pan);
      if (!(err = addNote(n)).empty()) return err;
    }
    return "";
  }

  const std::string& text_;
  Score score_;
};

// PolyBLEP correction for the band-limited saw and square.
double polyBlep(double t, double dt) {
  // t is the phase and dt its step per sample. Just after a jump the result rises from -1 to 0,
  // just before one it rises from 0 to 1, and elsewhere it is 0. For the saw at phase 0 this gives
  // -1 + 1 = 0, halfway through the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// phase must lie in [0, 1); renderNote keeps it there by dropping whole cycles after each step.
double oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::Saw:
      return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += polyBlep(phase, dt);
      // The square also jumps down at half a cycle. Shifting the phase by 0.5 lets the same
      // correction serve there, with its sign reversed.
      double shifted = phase + 0.5;
      if (shifted >= 1.0) shifted -= 1.0;
      return v - polyBlep(shifted, dt);
    }
    case Wave::Noise:
      return 0;
  }
  return 0;
}

// Envelope level at time t of a note released at `dur`, with the decay time `decay`.
double envelope(const Patch& p, double decay, double t, double dur) {
  // The level while the note is held: up to 1 over the attack, then an exponential fall towards
  // the sustain level. With attack 0 the first branch isn't taken, so nothing is divided by 0.
  auto held = [&](double x) {
    if (x < p.attack) return p.equalPower ? std::sin(0.5 * kPi * x / p.attack) : x / p.attack;
    return p.sustain + (1.0 - p.sustain) * std::exp(-(x - p.attack) / decay);
  };
  if (t < dur) return held(t);
  // The release starts from held(dur), the level reached at that moment, so a note let go during
  // its attack doesn't jump.
  double x = t - dur;
  if (p.equalPower) return x >= p.release ? 0.0 : held(dur) * std::cos(0.5 * kPi * x / p.release);
  // An exponential alone would not reach 0, so the linear factor brings it there after 5 release
  // times; after one, 0.368 * 0.8 = 0.294 of the level is left. noteFrames uses the same 5, and 1
  // for the equal-power fade, so both places must change together.
  double span = 5.0 * p.release;
  if (x >= span) return 0.0;
  return held(dur) * std::exp(-x / p.release) * (1.0 - x / span);
}

// Topology-preserving state-variable filter (stable at every cutoff).
struct Svf {
  // These carry the filter's memory from sample to sample, so each note needs its own Svf and must
  // feed it in order.
  double ic1 = 0, ic2 = 0;
  double process(double x, double cutoff, double q, FilterMode mode, double rate) {
    // The tangent below grows without limit towards half the sample rate, and a negative filterEnv
    // can push the cutoff below 0. At 44100 Hz the upper limit is 19845 Hz.
    double fc = std::clamp(cutoff, 10.0, 0.45 * rate);
    double g = std::tan(kPi * fc / rate), k = 1.0 / q;
    double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (mode) {
      case FilterMode::LowPass:
        return v2;
      case FilterMode::BandPass:
        return v1;
      case FilterMode::HighPass:
        return x - k * v1 - v2;
      case FilterMode::Off:
        return x;
    }
    return x;
  }
};

// Renders one note into a mono scratch buffer; returns its samples from note start.
// How many frames a note sounds for, release included.
int64_t noteFrames(const Note& n, const Patch& p, int rate) {
  // A note without sustain has died away (below -70 dB) after eight decay times.
  double span = n.dur + (p.equalPower ? 1.0 : 5.0) * p.release;
  // With attack 0.01, decay 0.1 and no sustain, a note held for 5 s is rendered for only 0.81 s.
  if (p.sustain <= 0.0005) span = std::min(span, p.attack + 8.0 * p.decay);
  return std::max<int64_t>(1, int64_t(std::ceil(span * rate)));
}

// In each frame the partials are summed, mixed with noise, filtered, driven and high-passed. The
// envelope comes last, so any ringing of the filter fades out with the note.
std::vector<float> renderNote(const Note& n, const Patch& p, int rate) {
  int64_t count = noteFrames(n, p, rate);
  std::vector<float> out(size_t(count), 0.0f);

  Rng noise(n.seed);
  Svf svf;
  double hpState = 0, hpPrev = 0;
  double hpCoef = p.highPass > 0 ? std::exp(-2 * kPi * p.highPass / rate) : 0;
  // The first half holds the phases of the partials, the second half those of their detuned twins,
  // which start at 0.37 of a cycle.
  std::vector<double> phases(p.partials.size() * 2, 0.0);
  // Detuned twins start half a cycle apart so they never cancel at the onset.
  for (size_t i = p.partials.size(); i < phases.size(); ++i) phases[i] = 0.37;
  // Dividing by the sum of the levels keeps extra partials from raising the total: 1 and 0.5
  // become 0.667 and 0.333. If all levels are 0 the result is silence, not a division by 0.
  double norm = 0;
  for (const auto& part : p.partials) norm += part.amp;
  norm = norm > 0 ? 1.0 / norm : 0;
  // Detune is in cents, 1200 to the octave, so 12 gives a ratio of about 1.007.
  double detuneRatio = std::pow(2.0, p.detune / 1200.0);
  bool glide = n.glideTo > 0 && n.dur > 0;

  for (int64_t i = 0; i < count; ++i) {
    double t = double(i) / rate;
    // The sweep starts the full pitchEnv away and dies out: from 12 semitones, about 4.4 are left
    // after one pitchTime.
    double semis = p.pitchEnv * std::exp(-t / p.pitchTime);
    if (p.vibDepth > 0) semis += p.vibDepth * std::sin(2 * kPi * p.vibRate * t);
    double base = n.freq;
    // Glides by equal ratios: from 220 to 880 it passes 440 halfway. The cap at 1 holds the target
    // pitch during the release.
    if (glide) base = n.freq * std::pow(n.glideTo / n.freq, std::min(1.0, t / n.dur));
    double f = base * std::pow(2.0, semis / 12.0);

    double s = 0;
    if (p.wave != Wave::Noise) {
      for (size_t k = 0; k < p.partials.size(); ++k) {
        double pf = f * p.partials[k].ratio;
        // A partial at or above half the sample rate would fold back as a false lower tone, so it
        // is left out.
        if (pf >= 0.5 * rate) continue;
        // Higher partials die away sooner: with decay 0.8 and partialDecay 1, the partial at ratio
        // 4 gets 0.2.
        double decay = p.partialDecay > 0 ? p.decay / std::pow(p.partials[k].ratio, p.partialDecay) : p.decay;
        double e = p.partialDecay > 0 ? envelope(p, decay, t, n.dur) : 1.0;
        double dt = pf / rate;
        double v = oscillator(p.wave, phases[k], dt);
        phases[k] += dt;
        phases[k] -= std::floor(phases[k]);
        if (p.detune > 0) {
          double dt2 = dt * detuneRatio;
          v = 0.5 * (v + oscillator(p.wave, phases[p.partials.size() + k], dt2));
          phases[p.partials.size() + k] += dt2;
          phases[p.partials.size() + k] -= std::floor(phases[p.partials.size() + k]);
        }
        s += v * p.partials[k].amp * norm * e;
      }
    }
    // Drawn in each frame, used or not, so the noise at a given frame depends only on the seed and
    // the frame number.
    double white = noise.bipolar();
    if (p.wave == Wave::Noise)
      s = white;
    else if (p.noise > 0)
      s = s * (1.0 - p.noise) + white * p.noise;

    double env = envelope(p, p.decay, t, n.dur);
    if (p.filter != FilterMode::Off) {
      // With cutoff 500, filterEnv 2000, env at 0.5, keyTrack 1 and a 440 Hz note, this gives 500
      // + 1000 + 440 = 1940 Hz.
      double cutoff = p.cutoff + p.filterEnv * env + p.keyTrack * f;
      s = svf.process(s, cutoff, p.resonance, p.filter, rate);
    }
    // The division maps an input of 1 back to 1, so more drive adds colour without raising the
    // peak. Drive 0 is skipped because the curve would still bend the signal.
    if (p.drive > 0) s = std::tanh(s * (1.0 + p.drive)) / std::tanh(1.0 + p.drive);
    if (hpCoef > 0) {  // one-pole DC/rumble blocker
      // hpPrev must hold the filter's input, so it is stored before s is replaced by the output.
      hpState = hpCoef * (hpState + s - hpPrev);
      hpPrev = s;
      s = hpState;
    }
    out[size_t(i)] = float(s * env * p.amp * n.vel);
  }
  return out;
}

// A small Schroeder reverb: four damped combs into two all-passes, per channel.
class ReverbUnit {
 public:
  ReverbUnit(const Reverb& r, int rate, int spread) {
    const int combs[4] = {1116, 1188, 1277, 1356};
    const int passes[2] = {556, 441};
    // The delay lengths are in samples at 44100 Hz. At that rate, size 0.5 gives scale 1, so the
    // first comb is 1116 samples, about 25 ms. The spread makes the second channel's delays
    // longer, so the two sides differ.
    double scale = rate / 44100.0 * (0.6 + 0.8 * r.size);
    for (int c : combs) combs_.push_back(Line(size_t((c + spread) * scale)));
    for (int a : passes) passes_.push_back(Line(size_t((a + spread) * rate / 44100.0)));
    // Ranges from 0.7 to 0.96. It must stay below 1, or the echoes would not die away.
    feedback_ = 0.7 + 0.26 * r.size;
    damp_ = r.damp;
  }
  double process(double x) {
    double out = 0;
    for (auto& c : combs_) {
      // The oldest sample is read before its slot is overwritten. store is a low-pass inside the
      // feedback, so a higher damp makes the treble fade faster.
      double y = c.buf[c.pos];
      c.store = y * (1 - damp_) + c.store * damp_;
      c.buf[c.pos] = x * 0.25 + c.store * feedback_;
      c.pos = (c.pos + 1) % c.buf.size();
      out += y;
    }
    for (auto& a : passes_) {
      double b = a.buf[a.pos];
      double y = -out + b;
      a.buf[a.pos] = out + b * 0.5;
      a.pos = (a.pos + 1) % a.buf.size();
      out = y;
    }
    return out;
  }

 private:
  struct Line {
    // At least one slot is kept, because process takes the position modulo the buffer size.
    explicit Line(size_t n) : buf(std::max<size_t>(n, 1), 0.0) {}
    std::vector<double> buf;
    size_t pos = 0;
    double store = 0;
  };
  std::vector<Line> combs_, passes_;
  double feedback_ = 0.8, damp_ = 0.4;
};

}  // namespace

std::optional<int64_t> Score::fixedFrames() const {
  // beats win over length when both are set: 16 beats at tempo 120 and 44100 Hz are 8 s, or 352800
  // frames. Without either, render finds the end from the notes.
  if (beats && tempo > 0) return int64_t(std::llround(*beats * 60.0 / tempo * rate));
  if (length) return int64_t(std::llround(*length * rate));
  return std::nullopt;
}

ParseResult parse(const std::string& text) { return Parser(text).run(); }

// A token that starts with a digit is a frequency, as in "440" or "440hz"; otherwise it must be a
// note name with its octave, as in "C#4".
std::optional<double> parsePitch(const std::string& token) {
  if (token.empty()) return std::nullopt;
  if (std::isdigit(static_cast<unsigned char>(token[0]))) {
    std::string digits = token;
    if (digits.size() > 2 && digits.compare(digits.size() - 2, 2, "hz") == 0) digits.resize(digits.size() - 2);
    auto v = number(digits);
    if (!v || *v <= 0 || *v > 40000) return std::nullopt;
    return v;
  }
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = char(std::toupper(static_cast<unsigned char>(token[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semi = kSemis[letter - 'A'];
  size_t i = 1;
  // An accidental may leave the octave: Cb4 gives semi -1 and midi 59, the same as B3.
  if (i < token.size() && (token[i] == '#' || token[i] == 'b')) {
    semi += token[i] == '#' ? 1 : -1;
    ++i;
  }
  if (i >= token.size()) return std::nullopt;
  std::string oct = token.substr(i);
  if (!(oct.size() == 1 && std::isdigit(static_cast<unsigned char>(oct[0]))) &&
      !(oct.size() == 2 && oct[0] == '-' && oct[1] == '1'))
    return std::nullopt;
  int octave = oct == "-1" ? -1 : oct[0] - '0';
  // A4 gives (4 + 1) * 12 + 9 = 69, which the next line turns into 440 Hz.
  int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Rendered render(const Score& score) {
  Rendered out;
  out.rate = score.rate;
  out.channels = score.channels;
  const int ch = score.channels;
  auto fixed = score.fixedFrames();

  // The natural end: where the last note has rung out.
  int64_t naturalEnd = 1;
  for (const Note& n : score.notes)
    naturalEnd = std::max<int64_t>(
        naturalEnd, int64_t(std::llround(n.start * score.rate)) + noteFrames(n, score.patches.at(n.patch), score.rate));
  double reverbTail = score.reverb.mix > 0 ? 0.4 + 2.0 * score.reverb.size : 0;
  int64_t frames = fixed ? *fixed : naturalEnd + int64_t(reverbTail * score.rate);
  // A loop's buffer is exactly one turn long. A fixed sound that ends before its notes still gets
  // room for all of them and is cut after mixing.
  int64_t bufferFrames = score.loop ? frames : std::max(frames, naturalEnd);

  // Each note is rendered and mixed in at once; a loop wraps what passes its end.
  std::vector<double> dry(size_t(bufferFrames * ch), 0.0);
  for (const Note& n : score.notes) {
    std::vector<float> samples = renderNote(n, score.patches.at(n.patch), score.rate);
    int64_t start = int64_t(std::llround(n.start * score.rate));
    // Pan -1, 0 and 1 give the angles 0, pi/4 and pi/2. The factor sqrt(2) below makes both gains
    // 1.0 in the centre, the same as in mono.
    double angle = (n.pan + 1.0) * 0.25 * kPi;  // equal-power pan
    double gainL = ch == 2 ? std::cos(angle) * std::sqrt(2.0) : 1.0;
    double gainR = ch == 2 ? std::sin(angle) * std::sqrt(2.0) : 1.0;
    for (size_t i = 0; i < samples.size(); ++i) {
      int64_t at = start + int64_t(i);
      if (score.loop)
        at %= frames;
      else if (at >= bufferFrames)
        break;
      double v = samples[i];
      if (ch == 2) {
        dry[size_t(at * 2)] += v * gainL;
        dry[size_t(at * 2 + 1)] += v * gainR;
      } else {
        dry[size_t(at)] += v;
      }
    }
  }

  // The reverb reads dry, twice for a loop, so its output goes into a copy.
  std::vector<double> mixed = dry;
  if (score.reverb.mix > 0) {
    for (int c = 0; c < ch; ++c) {
      ReverbUnit unit(score.reverb, score.rate, c * 23);
      // A loop runs through twice so the tail of its end rings into its start.
      int passes = score.loop ? 2 : 1;
      // The unit keeps its echoes between passes, and only the last pass is written out.
      for (int pass = 0; pass < passes; ++pass) {
        for (int64_t i = 0; i < bufferFrames; ++i) {
          double wet = unit.process(dry[size_t(i * ch + c)]);
          if (pass == passes - 1) mixed[size_t(i * ch + c)] = dry[size_t(i * ch + c)] + score.reverb.mix * wet;
        }
      }
    }
  }

  if (!fixed) {  // trim trailing silence, keep a few milliseconds
    int64_t last = 0;
    // Scans back to the last frame where a channel exceeds 2e-4, measured before the gain. If
    // there is none, last stays 0 and at most 5 ms remain, 220 frames at 44100 Hz.
    for (int64_t i = bufferFrames - 1; i >= 0 && last == 0; --i)
      for (int c = 0; c < ch; ++c)
        if (std::fabs(mixed[size_t(i * ch + c)]) > 2e-4) last = i + 1;
    frames = std::max<int64_t>(1, std::min(bufferFrames, last + score.rate / 200));
  }
  mixed.resize(size_t(frames * ch));

  // Measured after the cut, so a removed tail doesn't count. With peak 0.8 and a loudest sample of
  // 0.4, g is 2, and the gain setting is not used. Pure silence keeps the gain, which avoids
  // dividing by 0.
  double peak = 0;
  for (double v : mixed) peak = std::max(peak, std::fabs(v));
  double g = score.gain;
  if (score.peak > 0 && peak > 0) g = score.peak / peak;
  // A loop gets no fade, since the dip would be heard at each turn. At 44100 Hz the last 220
  // frames are faded: the final one is multiplied by 0, the one before it by 1/220.
  if (!score.loop) {  // a short fade so a cut-off end never clicks
    int64_t fade = std::min<int64_t>(frames, score.rate / 200);
    for (int64_t i = 0; i < fade; ++i)
      for (int c = 0; c < ch; ++c) mixed[size_t((frames - 1 - i) * ch + c)] *= double(i) / double(fade);
  }
  out.samples.resize(mixed.size());
  for (size_t i = 0; i < mixed.size(); ++i) out.samples[i] = float(std::clamp(mixed[i] * g, -1.0, 1.0));
  return out;
}

namespace {

void put16le(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v & 0xff));
  b.push_back(uint8_t(v >> 8));
}
void put32le(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void putBe(std::vector<uint8_t>& b, uint64_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
}
void putTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// Scaling by 32767 both ways keeps the range symmetric, so -1 becomes -32767.
int16_t toPcm(float s) { return int16_t(std::lrint(std::clamp(double(s), -1.0, 1.0) * 32767.0)); }

}  // namespace

std::vector<uint8_t> encodeWav(const Rendered& audio) {
  std::vector<uint8_t> b;
  uint32_t dataBytes = uint32_t(audio.samples.size() * 2);
  putTag(b, "RIFF");
  // 36 counts the header bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for
  // the head of the data chunk.
  put32le(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32le(b, 16);
  put16le(b, 1);  // PCM
  put16le(b, uint16_t(audio.channels));
  put32le(b, uint32_t(audio.rate));
  put32le(b, uint32_t(audio.rate * audio.channels * 2));
  put16le(b, uint16_t(audio.channels * 2));
  put16le(b, 16);
  putTag(b, "data");
  put32le(b, dataBytes);
  for (float s : audio.samples) put16le(b, uint16_t(toPcm(s)));
  return b;
}

std::vector<uint8_t> encodeCaf(const Rendered& audio) {
  std::vector<uint8_t> b;
  putTag(b, "caff");
  putBe(b, 1, 2);  // file version
  putBe(b, 0, 2);  // file flags
  putTag(b, "desc");
  // The size of the description: an 8-byte rate and six 4-byte fields. CAF stores its numbers
  // big-endian, so putBe is used here where the WAV writer uses the little-endian helpers.
  putBe(b, 32, 8);
  double rate = audio.rate;
  uint64_t rateBits = 0;
  static_assert(sizeof(rateBits) == sizeof(rate));
  // Copies the bits of the double unchanged. putBe then takes bytes out by shifting, so their
  // order doesn't depend on the machine.
  std::memcpy(&rateBits, &rate, sizeof(rate));
  putBe(b, rateBits, 8);  // sample rate, float64
  putTag(b, "lpcm");
  putBe(b, 0, 4);                             // flags: big-endian signed integers
  putBe(b, uint64_t(audio.channels * 2), 4);  // bytes per packet
  putBe(b, 1, 4);                             // frames per packet
  putBe(b, uint64_t(audio.channels), 4);      // channels per frame
  putBe(b, 16, 4);                            // bits per channel
  putTag(b, "data");
  putBe(b, 4 + audio.samples.size() * 2, 8);  // edit count + samples
  putBe(b, 0, 4);                             // edit count
  for (float s : audio.samples) putBe(b, uint16_t(toPcm(s)), 2);
  return b;
}

}  // namespace mv::synth
