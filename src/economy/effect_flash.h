// An interface effect that plays each time it is shown: it swells in from a smaller scale and,
// with a lifetime, hides itself again; a pulsing one keeps swelling while shown.
#pragma once

#include "engine/component.h"

namespace economy {

class EffectFlash : public engine::Behaviour<EffectFlash> {
 public:
  static constexpr const char* kTypeName = "EffectFlash";
  static void Describe(engine::TypeBuilder<EffectFlash>& t);

  float startScale = 0.4f;
  float duration = 0.45f;
  float lifetime = 0.9f;  // seconds until it hides itself; 0: shown until hidden
  bool pulse = false;     // swell again and again while shown

  void OnShown() override;
  void OnHidden() override;
  void Finish();
};

}  // namespace economy
