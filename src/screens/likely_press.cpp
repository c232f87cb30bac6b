// Names a panel coming while the button that opens it shows, first while it is pointed at or focused.
#include "screens/likely_press.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render_list.h"
#include "engine/widgets.h"
#include "screens/key_navigator.h"

namespace screens {

void LikelyPress::Describe(engine::TypeBuilder<LikelyPress>& t) { t.Field("Opens", &LikelyPress::Opens); }

void LikelyPress::OnShown() { engine::ShowsFirst(Opens); }

void LikelyPress::Update() {
  const bool likeliest = Pointed() || Focused();
  if (likeliest && !likeliest_)
    engine::ShowsFirst(Opens);
  else
    engine::ShowsNext(Opens);
  likeliest_ = likeliest;
}

// A hidden button's panel cannot open (the page that holds it was left).
void LikelyPress::OnHidden() {
  engine::ComesNoMore(Opens);
  likeliest_ = false;
}

// The pointer rests inside the button's picture.
bool LikelyPress::Pointed() const {
  const std::optional<engine::Vec2> at = engine().PointerAt();
  const auto* image = gameObject().GetComponent<engine::UiImage>();
  if (!at || !image) return false;
  return engine::CoversOnScreen(gameObject(), image->size, *at);
}

bool LikelyPress::Focused() const {
  const auto* navigator = dynamic_cast<const KeyNavigator*>(engine().commandListener());
  return navigator && navigator->b_Shown && !navigator->b_OnBoard &&
         navigator->Focused.get() == &gameObject();
}

void NameComingWhenLikely(const engine::ObjectRef& button, const engine::ObjectRef& panel) {
  if (auto* o = button.get()) o->AddComponent<LikelyPress>().Opens = panel;
}

}  // namespace screens
