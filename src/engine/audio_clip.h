// A short sound held in memory as mono float samples, as the synthesizers produce it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1

  float Seconds() const { return samples.empty() ? 0.0f : static_cast<float>(samples.size()) / sampleRate; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
