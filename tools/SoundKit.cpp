/*
 * Synthesizes every sound as 16-bit mono samples and writes each one as a wave file. WriteSoundKit
 * is the driver: it asks Effect, ExtraEffect or Track for a vector of samples, turns that into
 * bytes and stops at the first file that cannot be written. The generators share nothing but the
 * sample rate and the helpers above them, and their randomness comes from a local generator, so
 * the same seed gives the same samples again.
 */
#include "tools/SoundKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/DataKit.h"
#include "tools/WaveWriter.h"

namespace tavo::tool {

namespace {

constexpr DWORD kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

// A linear congruential generator whose 32-bit state wraps on purpose. Unit takes 15 of the upper
// bits, as the low ones of such a generator repeat quickly, and returns 0 to 1 with both ends
// possible.
struct Lcg {
  std::uint32_t s;
  double Unit() {
    s = s * 1103515245u + 12345u;
    return static_cast<double>((s >> 16) & 0x7FFF) / 32767.0;
  }
};

// Clamping comes first, so a mix that overshoots flattens at 32000 or -32000 instead of wrapping
// around in 16 bits.
std::int16_t ToSample(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0)); }

// Effect n: one of five kinds of sound, each number with its own pitch and length.
std::vector<std::int16_t> Effect(int n, std::uint32_t seed) {
  const int kind = n % 5;
  // Lengths run from 120 to 449 ms: number 7 gives 120 + 371 % 330 = 161 ms, or 3550 frames.
  const double ms = 120 + (n * 53) % 330;
  const int frames = static_cast<int>(kRate * ms / 1000);
  // The pitch climbs in semitones from 180 Hz and starts over after 29 numbers; number 12 is an
  // octave up, 360 Hz.
  const double f0 = 180.0 * std::pow(2.0, (n % 29) / 12.0);
  // Noise is drawn in kind 2 alone, so the seed changes just the effects 2, 7, 12 and so on.
  Lcg noise{seed ^ (0x9E3779B9u * static_cast<std::uint32_t>(n + 1))};
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames));
  double phase = 0, low = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double left = 1.0 - static_cast<double>(i) / frames;
    // A 4 ms rise from zero avoids a click at the start, and the power of the remaining share
    // fades the end.
    const double env = std::min(1.0, i / (0.004 * kRate)) * std::pow(left, 1.5);
    double v = 0;
    switch (kind) {
      case 0:  // rising blip
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by t would bend the pitch further than meant.
        phase += kTwoPi * f0 * (1 + 2 * t) / kRate;
        v = std::sin(phase);
        break;
      case 1:  // falling square
        phase += kTwoPi * f0 * 2 * (1 - 0.6 * (1 - left)) / kRate;
        v = std::sin(phase) > 0 ? 0.5 : -0.5;
        break;
      case 2:  // noise burst, darker for some numbers
        // A one-pole low-pass filter: the smaller the factor, the duller the noise. Number 7 gets
        // 0.05, number 27 gets 0.41.
        low += (noise.Unit() * 2 - 1 - low) * (0.05 + (n % 7) * 0.06);
        v = low * 1.5;
        break;
      case 3:  // chime
        v = 0.6 * std::sin(kTwoPi * f0 * 2 * t) + 0.4 * std::sin(kTwoPi * f0 * 3 * t) * left;
        break;
      default:  // metallic
        v = std::sin(kTwoPi * f0 * t + 3 * left * std::sin(kTwoPi * f0 * 1.41 * t));
        break;
    }
    out[static_cast<std::size_t>(i)] = ToSample(0.7 * env * v);
  }
  return out;
}

// A few notes in a row, with soft edges.
std::vector<std::int16_t> Notes(const std::vector<double>& freqs, double noteSeconds) {
  const int per = static_cast<int>(kRate * noteSeconds);
  std::vector<std::int16_t> out;
  for (double f : freqs) {
    for (int i = 0; i < per; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double env = std::min(1.0, i / (0.005 * kRate)) * std::pow(1.0 - static_cast<double>(i) / per, 1.2);
      out.push_back(ToSample(0.6 * env * (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * f * 2 * t))));
    }
  }
  return out;
}

// The four longer effects: success, failure, fanfare, alarm.
std::vector<std::int16_t> ExtraEffect(int n) {
  switch (n) {
    case 0:
      return Notes({523.3, 659.3, 784.0, 1046.5}, 0.12);
    case 1:
      return Notes({392.0, 329.6, 261.6, 196.0}, 0.16);
    case 2:
      return Notes({392.0, 392.0, 523.3, 659.3, 784.0}, 0.1);
    default:
      return Notes({880.0, 740.0, 880.0, 740.0, 880.0, 740.0}, 0.07);
  }
}

// A four-second loop on a pentatonic scale: a tune over a drone, different
// for every track and seed.
std::vector<std::int16_t> Track(int track, std::uint32_t seed) {
  static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  // Steps of five semitones visit all twelve roots before repeating: track 2 lies 10 semitones
  // above 196 Hz, and so does track 14.
  const double root = 196.0 * std::pow(2.0, ((track * 5) % 12) / 12.0);
  const double beat = 0.18 + (track % 4) * 0.04;
  const int frames = static_cast<int>(kRate * 4);
  const int perNote = static_cast<int>(kRate * beat);
  Lcg rng{seed * 977u + static_cast<std::uint32_t>(track) * 7919u};
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames));
  double freq = root;
  for (int i = 0; i < frames; ++i) {
    const int inNote = i % perNote;
    // The factor stays below 8 so that a Unit of exactly 1 still picks the last entry, index 7.
    if (inNote == 0) freq = root * std::pow(2.0, kScale[static_cast<int>(rng.Unit() * 7.99)] / 12.0);
    const double t = static_cast<double>(i) / kRate;
    const double noteEnv = std::min(1.0, inNote / (0.01 * kRate)) * (1.0 - 0.7 * inNote / perNote);
    // Ramps of 20 ms at both ends bring the loop close to silence where its end meets its start.
    const double edge = std::min({1.0, i / (0.02 * kRate), (frames - i) / (0.02 * kRate)});
    const double tune = std::sin(kTwoPi * freq * t) + 0.25 * std::sin(kTwoPi * freq * 2 * t);
    const double drone = 0.35 * std::sin(kTwoPi * root / 2 * t);
    out[static_cast<std::size_t>(i)] = ToSample(0.45 * edge * (noteEnv * tune + drone));
  }
  return out;
}

}  // namespace

std::string WriteSoundKit(const std::filesystem::path& dir, std::uint32_t seed) {
  const WAVEFORMATEX mono16 = PcmFormat(1, kRate, 16);
  char name[40];
  for (int n = 0; n <= 82; ++n) {
    std::snprintf(name, sizeof name, "se%02d.wav", n);
    if (auto e = WriteWaveFile(dir / name, mono16, Pcm16Bytes(Effect(n, seed))); !e.empty()) return e;
  }
  for (int n = 0; n <= 3; ++n) {
    std::snprintf(name, sizeof name, "seex%02d.wav", n);
    if (auto e = WriteWaveFile(dir / name, mono16, Pcm16Bytes(ExtraEffect(n))); !e.empty()) return e;
  }
  for (int t = kSoundKitFirstTrack; t <= kSoundKitLastTrack; ++t) {
    std::snprintf(name, sizeof name, "Track%02d.wav", t);
    if (auto e = WriteWaveFile(dir / "Music" / name, mono16, Pcm16Bytes(Track(t, seed))); !e.empty()) return e;
  }
  return {};
}

TAVO_DATAKIT_PART("sounds", WriteSoundKit);

}  // namespace tavo::tool
