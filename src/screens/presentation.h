// Small presentation components of authored objects: a spinner, a self-destroying effect, an audio
// source that follows the stored mute setting, and the veil of a scene-change effect.
#pragma once

#include "engine/component.h"

namespace engine {
class AudioSource;
}

namespace screens {

// Turns its object about z at 100 degrees a second while it is shown.
class Rotation : public engine::Behaviour<Rotation> {
 public:
  static constexpr const char* kTypeName = "Rotation";
  static void Describe(engine::TypeBuilder<Rotation>&) {}
  void OnShown() override;
  void OnHidden() override;
};

// Destroys its object `liveTime` seconds after it starts, or at once by SelfDestroy.
class AutoDestroy : public engine::Behaviour<AutoDestroy> {
 public:
  static constexpr const char* kTypeName = "AutoDestroy";
  static void Describe(engine::TypeBuilder<AutoDestroy>& t);
  float liveTime = 0.5f;
  void Start() override;
  void SelfDestroy();
};

// Mutes its own object's audio source, each time it is shown, when sound is stored as off.
class SoundMager : public engine::Behaviour<SoundMager> {
 public:
  static constexpr const char* kTypeName = "SoundMager";
  static void Describe(engine::TypeBuilder<SoundMager>&) {}
  engine::AudioSource* AS = nullptr;
  void OnShown() override;
};

// A full-screen flash on its object's image that fades out over `duration` each time it is shown.
class FadeVeil : public engine::Behaviour<FadeVeil> {
 public:
  static constexpr const char* kTypeName = "FadeVeil";
  static void Describe(engine::TypeBuilder<FadeVeil>& t);
  float duration = 0.6f;
  float startAlpha = 1.0f;
  void OnShown() override;
  void Update() override;

 private:
  void SetAlpha(float alpha);
  double elapsed_ = 0;
};

}  // namespace screens
