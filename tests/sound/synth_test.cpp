// The synthesiser's source language and renderer: pitches, errors, loops, determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Synth.h"

namespace {

using mv::synth::parse;
using mv::synth::parsePitch;
using mv::synth::render;

TEST(SynthPitch, NamesAndFrequencies) {
  struct Case {
    const char* token;
    double hz;
  };
  // Note names follow equal temperament from A4 = 440: C4 lies nine semitones lower, 440 *
  // 2^(-9/12) = 261.6256. The octave may be negative, and a bare number or one ending in "hz" is
  // taken as the frequency itself.
  for (const Case& c : {Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.6256}, Case{"F#5", 739.9888},
                        Case{"Bb3", 233.0819}, Case{"C-1", 8.1758}, Case{"440", 440.0}, Case{"1200hz", 1200.0}}) {
    SCOPED_TRACE(c.token);
    auto p = parsePitch(c.token);
    ASSERT_TRUE(p);
    EXPECT_NEAR(*p, c.hz, 1e-3);
  }
  // A name needs its octave, nothing may follow it, and both octaves and frequencies have limits.
  for (const char* bad : {"", "H4", "C", "C#", "C10", "A4x", "0", "-5", "50000", "x"}) {
    EXPECT_FALSE(parsePitch(bad)) << bad;
  }
}

TEST(SynthParse, BadSourcesGiveALineNumberedError) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"bogus 1", "line 1: unknown command 'bogus'"},
      {"patch p\n\nnote 0 1 A4 q", "line 3: unknown patch 'q'"},
      {"patch p wave=wobble", "line 1: unknown wave 'wobble'"},
      {"patch p a=abc", "line 1: bad number for a: 'abc'"},
      {"patch p s=2", "line 1: s must be within 0..1, got 2"},
      {"patch p partials=1:1,0:2", "line 1: bad partial '0:2'"},
      {"patch p\nseq p 0 1 : _ A4", "line 2: '_' must follow a note"},
      {"patch p\nseq p 0 1 A4", "line 2: 'seq' needs ':' before its tokens"},
      {"patch p\nseq p 0 1 :", "line 2: 'seq' has no tokens"},
      {"length 99999", "line 1: length must be within 0.001..600, got 99999"},
      {"loop\npatch p\nnote 0 1 A4 p", "'loop' needs a fixed 'length' or 'beats'"},
      {"beats 8", "'beats' needs a 'tempo'"},
      {"patch p\nnote 0 1 A4 p\ntempo 120", "line 3: 'tempo' must come before the notes"},
      {"note 0 1", "line 1: 'note' needs AT DUR PITCH PATCH"},
      {"patch p\nnote 599 2 A4 p", "line 2: a note may not sound past 600 seconds"},
      {"tempo 60\npatch p\nseq p 0 1 repeat=700 : A4", "line 3: a note may not sound past 600 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    auto r = parse(c.source);
    // A failed parse leaves the score unset, so no half-read score can be rendered.
    EXPECT_FALSE(r.score);
    EXPECT_EQ(r.error, c.error);
  }
}

TEST(SynthParse, HashStartsACommentOnlyAtTheStartOfAWord) {
  // The '#' in F#4 stands inside a word and stays part of the note, while the one before "rest"
  // starts a comment and must not add a third note.
  auto r = parse("# a comment\npatch p   # a trailing comment\nseq p 0 1 : F#4 Bb4 # rest\n");
  ASSERT_TRUE(r.score) << r.error;
  ASSERT_EQ(r.score->notes.size(), 2u);
  // Shows that the sharp survived: a plain F4 would be 349.228 Hz.
  EXPECT_NEAR(r.score->notes[0].freq, 369.994, 1e-3);
}

TEST(SynthParse, SequencesInBeatsHoldTiesChordsAndRepeats) {
  // At 120 bpm a beat is 0.5 s and each step 0.25 s. C4 starts at 0.5 s and '_' holds it until 1.0
  // s, '.' rests until 1.25 s, then '+' sounds two notes together. every=4 moves the second pass
  // on by 2 s.
  auto r = parse("tempo 120\nbeats 8\npatch p\nseq p 1 0.5 gate=1 repeat=2 every=4 : C4 _ . E4+G4");
  ASSERT_TRUE(r.score) << r.error;
  const auto& n = r.score->notes;
  ASSERT_EQ(n.size(), 6u);             // 3 notes per pass, two passes
  EXPECT_DOUBLE_EQ(n[0].start, 0.5);   // beat 1 at 120 bpm
  EXPECT_DOUBLE_EQ(n[0].dur, 0.5);     // held over two half-beat steps
  EXPECT_DOUBLE_EQ(n[1].start, 1.25);  // the chord on step 3
  EXPECT_DOUBLE_EQ(n[2].start, 1.25);
  EXPECT_DOUBLE_EQ(n[3].start, 2.5);  // the repeat, four beats later
  // Eight beats last 4 s. The fixed length comes from 'beats', not from where the last note ends.
  EXPECT_EQ(r.score->fixedFrames(), 4 * 44100);
}

TEST(SynthRender, TheSameSourceGivesTheSameSamples) {
  const char* src =
      "seed 5\npatch n wave=noise filter=bp cutoff=900 d=0.05 s=0\nscatter n 0 0.2 10 1 1 0.01 0.03 0.2 0.8";
  // Noise and scatter both draw on chance, so two equal renders show that the seed alone decides
  // the outcome.
  auto a = render(*parse(src).score), b = render(*parse(src).score);
  EXPECT_EQ(a.samples, b.samples);
  // Position 5 is the digit in "seed 5"; the rest of the source stays the same.
  auto c = render(*parse(std::string(src).replace(5, 1, "6")).score);
  EXPECT_NE(a.samples, c.samples);  // another seed, other noise
}

TEST(SynthRender, ALoopKeepsItsLengthAndWrapsTailsToTheStart) {
  // A note that starts just before the end of a 0.5 s loop and rings past it.
  auto r = parse("length 0.5\nloop\npatch p a=0.001 d=0.2 s=0 r=0.1\nnote 0.45 0.2 A4 p");
  ASSERT_TRUE(r.score) << r.error;
  auto out = render(*r.score);
  // 0.5 s at 44100 Hz, although the note itself would last until 0.65 s before its release.
  ASSERT_EQ(out.frames(), 22050);
  double head = 0;
  // The only note starts at 0.45 s, so whatever sounds in these first samples must have wrapped
  // round from the end.
  for (int i = 0; i < 2000; ++i) head = std::max(head, double(std::fabs(out.samples[size_t(i)])));
  EXPECT_GT(head, 0.05);  // the tail sounds at the start
  // And the samples either side of the join are neighbours of one wave.
  EXPECT_LT(std::fabs(out.samples.back() - out.samples.front()), 0.1);
}

TEST(SynthRender, WithoutAFixedLengthTheSoundEndsSoonAfterItsLastNote) {
  auto out = render(*parse("patch p a=0.001 d=0.02 s=0 r=0.01\nnote 0 0.05 A4 p").score);
  // More than 10 ms and less than 250 ms, around a 50 ms note with a 10 ms release.
  EXPECT_GT(out.frames(), 441);
  EXPECT_LT(out.frames(), 44100 / 4);
  // Exactly zero, not merely quiet, so playback stops without a step.
  EXPECT_EQ(out.samples.back(), 0.0f);  // faded to silence, no click
}

TEST(SynthEncode, WavAndCafHeadersDescribeTheSamples) {
  auto out = render(*parse("channels 2\nlength 0.01\npatch p\nnote 0 0.01 A4 p").score);
  ASSERT_EQ(out.frames(), 441);
  auto wav = mv::synth::encodeWav(out);
  // A 44-byte header, then 441 frames of two channels at two bytes each: 44 + 1764 = 1808.
  ASSERT_EQ(wav.size(), 44u + 441 * 4);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // WAV stores its numbers low byte first, so the count shows in the first byte of its field.
  EXPECT_EQ(wav[22], 2);  // channels
  auto caf = mv::synth::encodeCaf(out);
  // The CAF headers take 64 bytes and the data chunk's edit count 4 more before the samples begin.
  ASSERT_EQ(caf.size(), 68u + 441 * 4);
  EXPECT_EQ(std::string(caf.begin(), caf.begin() + 4), "caff");
  EXPECT_EQ(std::string(caf.begin() + 28, caf.begin() + 32), "lpcm");
  // The last byte of the 32-bit field at 44, where a small big-endian number shows.
  EXPECT_EQ(caf[47], 2);  // channels per frame (big-endian)
}

}  // namespace
