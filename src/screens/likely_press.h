// A button whose panel is got ready ahead while the button shows (a touch gives no sign of the
// next press), ahead of the screens named before it (the panel is a likelier next screen than
// another page), and ahead of all others while the pointer rests over it or it has the key focus
// ring.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace screens {

class LikelyPress : public engine::Behaviour<LikelyPress> {
 public:
  static constexpr const char* kTypeName = "LikelyPress";
  static void Describe(engine::TypeBuilder<LikelyPress>& t);

  void OnShown() override;
  void Update() override;
  void OnHidden() override;

  engine::ObjectRef Opens;  // the panel this button shows

 private:
  bool Pointed() const;
  bool Focused() const;

  bool likeliest_ = false;  // named ahead of the others since the pointer or focus came
};

// Gives `button` a LikelyPress that names `panel` coming.
void NameComingWhenLikely(const engine::ObjectRef& button, const engine::ObjectRef& panel);

}  // namespace screens
