// Tone, noise and envelope building blocks and the recipe of every clip.
#include "art/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(kSoundSampleRate);

// A sound under construction: layers are added into one buffer, then faded and levelled.
class Synth {
 public:
  explicit Synth(float seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

  // A sine whose pitch glides from `fromHz` to `toHz`, with a short attack and an exponential decay
  // of time constant `decay`; `overtone` adds that much of the octave above.
  void Tone(float start, float fromHz, float toHz, float amplitude, float decay, float attack = 0.004f,
            float overtone = 0.0f) {
    double phase = 0.0;
    const size_t first = Index(start);
    for (size_t i = first; i < samples_.size(); ++i) {
      const float t = (i - first) / kRate;
      const float glide = std::min(1.0f, t / std::max(decay * 2.0f, 1e-3f));
      const float hz = fromHz + (toHz - fromHz) * glide;
      phase += hz / kRate;
      const float envelope = std::min(1.0f, t / attack) * std::exp(-t / decay);
      if (envelope < 1e-4f && t > attack) break;
      const float wave = std::sin(kTwoPi * static_cast<float>(phase)) +
                         overtone * std::sin(2.0f * kTwoPi * static_cast<float>(phase));
      samples_[i] += amplitude * envelope * wave;
    }
  }

  // Filtered noise: a band-pass whose centre moves from `fromHz` to `toHz` over `length` seconds,
  // shaped by a sine-squared swell (`decay` 0) or a sharp attack and exponential decay.
  void Noise(float start, float length, float fromHz, float toHz, float amplitude, float decay,
             uint32_t seed) {
    float low = 0, band = 0;
    const size_t first = Index(start), last = std::min(samples_.size(), Index(start + length));
    for (size_t i = first; i < last; ++i) {
      const float t = (i - first) / kRate, u = t / length;
      const float hz = fromHz + (toHz - fromHz) * u;
      const float f = 2.0f * std::sin(3.14159265f * std::min(hz, 8000.0f) / kRate);
      seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
      const float white = (seed & 0xffff) / 32767.5f - 1.0f;
      low += f * band;
      band += f * (white - low - 0.7f * band);
      const float swell = std::sin(3.14159265f * u);
      const float envelope = decay > 0 ? std::exp(-t / decay) : swell * swell;
      samples_[i] += amplitude * envelope * band;
    }
  }

  // Fades both ends to silence and sets the level: the loudest 50 ms come to `loudnessDb` (RMS, dB
  // of full scale), so clips of different shapes sound alike in strength; peaks stay under kPeakLimit.
  engine::AudioClip Finish(std::string name, float loudnessDb) {
    const size_t fadeIn = std::min(samples_.size() / 4, Index(0.004f));
    const size_t fadeOut = std::min(samples_.size() / 3, std::max(Index(0.02f), samples_.size() / 7));
    for (size_t i = 0; i < fadeIn; ++i) samples_[i] *= Ramp(static_cast<float>(i) / fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
      samples_[samples_.size() - 1 - i] *= Ramp(static_cast<float>(i) / fadeOut);
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    const float level = LoudestWindowRms();
    if (loudest > 0 && level > 0) {
      const float gain = std::min(std::pow(10.0f, loudnessDb / 20.0f) / level, kPeakLimit / loudest);
      for (float& s : samples_) s *= gain;
    }
    return {std::move(name), kSoundSampleRate, std::move(samples_)};
  }

 private:
  static constexpr float kPeakLimit = 0.85f;

  // The RMS of the loudest 50 ms (of the whole clip when it is shorter).
  float LoudestWindowRms() const {
    const size_t window = std::min(samples_.size(), Index(0.05f));
    if (window == 0) return 0;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
      sum += samples_[i] * samples_[i];
      if (i >= window) sum -= samples_[i - window] * samples_[i - window];
      if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / window));
  }
  static size_t Index(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }
  static float Ramp(float u) { return 0.5f - 0.5f * std::cos(3.14159265f * u); }

  std::vector<float> samples_;
};

// Loudness tiers: game events alike; the button click a little under them, the time-mode tick that
// repeats every second further under; the spare blips barely there.
constexpr float kEventDb = -14, kFeedbackDb = -17, kTickDb = -19, kSpareDb = -28;

engine::AudioClip SoftClick() {
  Synth s(0.07f);
  s.Tone(0.0f, 1500, 950, 0.6f, 0.012f, 0.001f, 0.15f);
  s.Noise(0.0f, 0.03f, 3000, 2000, 0.5f, 0.004f, 17);
  return s.Finish("click", kFeedbackDb);
}

engine::AudioClip CoinPing() {
  Synth s(0.5f);
  s.Tone(0.0f, 988, 988, 0.5f, 0.03f, 0.002f, 0.2f);
  s.Tone(0.065f, 1319, 1319, 0.7f, 0.14f, 0.002f, 0.25f);
  return s.Finish("coin", kEventDb);
}

engine::AudioClip Whoosh() {
  Synth s(0.42f);
  s.Noise(0.0f, 0.42f, 300, 1600, 1.0f, 0.0f, 29);
  return s.Finish("whoosh", kEventDb);
}

engine::AudioClip Crack() {
  Synth s(0.32f);
  s.Noise(0.0f, 0.2f, 4200, 2500, 1.0f, 0.025f, 5);
  s.Tone(0.0f, 140, 60, 0.7f, 0.05f, 0.002f);
  for (float at : {0.035f, 0.07f, 0.12f})
    s.Noise(at, 0.04f, 5000, 3500, 0.6f, 0.006f, 91 + static_cast<int>(at * 1000));
  return s.Finish("crack", kEventDb);
}

engine::AudioClip TapBlip() {
  Synth s(0.12f);
  s.Tone(0.0f, 520, 780, 0.7f, 0.035f, 0.003f, 0.2f);
  return s.Finish("tap", kEventDb);
}

engine::AudioClip QuietBlip(std::string name, float hz) {
  Synth s(0.08f);
  s.Tone(0.0f, hz, hz, 0.5f, 0.02f, 0.004f);
  return s.Finish(std::move(name), kSpareDb);
}

engine::AudioClip RisingChime() {
  Synth s(0.95f);
  const std::array<float, 4> notes = {1047, 1319, 1568, 2093};
  for (size_t i = 0; i < notes.size(); ++i) {
    const float at = 0.08f * i;
    s.Tone(at, notes[i], notes[i], 0.5f, 0.25f, 0.003f, 0.15f);
    s.Tone(at, notes[i] * 2.76f, notes[i] * 2.76f, 0.08f, 0.06f, 0.002f);
  }
  return s.Finish("chime", kEventDb);
}

engine::AudioClip Tick() {
  Synth s(0.03f);
  s.Tone(0.0f, 2400, 2200, 0.6f, 0.005f, 0.0008f);
  s.Noise(0.0f, 0.01f, 6000, 5000, 0.25f, 0.002f, 3);
  return s.Finish("tick", kTickDb);
}

engine::AudioClip StartChord() {
  Synth s(1.4f);
  for (float hz : {261.63f, 329.63f, 392.0f, 523.25f, 659.26f}) {
    s.Tone(0.0f, hz, hz, 0.3f, 0.55f, 0.03f, 0.1f);
    s.Tone(0.0f, hz * 1.003f, hz * 1.003f, 0.15f, 0.5f, 0.04f);  // a slightly detuned twin for warmth
  }
  const std::array<float, 3> sparkle = {1568, 2093, 2637};
  for (size_t i = 0; i < sparkle.size(); ++i) s.Tone(0.06f + 0.06f * i, sparkle[i], sparkle[i], 0.08f, 0.2f);
  return s.Finish("start", kEventDb);
}

engine::AudioClip MakeClip(int index) {
  switch (index) {
    case 0:
      return SoftClick();
    case 1:
      return CoinPing();
    case 2:
      return Whoosh();
    case 3:
      return Crack();
    case 4:
      return TapBlip();
    case 5:
      return QuietBlip("spare5", 440);
    case 6:
      return QuietBlip("spare6", 554);
    case 7:
      return RisingChime();
    case 8:
      return QuietBlip("spare8", 659);
    case 9:
      return Tick();
    default:
      return StartChord();
  }
}

}  // namespace

engine::AudioClipRef SoundClip(int index) {
  if (index < 0 || index >= kSoundClipCount) throw std::out_of_range("sound clip " + std::to_string(index));
  static std::mutex mutex;
  static std::array<engine::AudioClipRef, kSoundClipCount> clips;
  std::lock_guard lock(mutex);
  if (!clips[index]) clips[index] = std::make_shared<const engine::AudioClip>(MakeClip(index));
  return clips[index];
}

}  // namespace art
