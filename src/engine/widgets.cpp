// Widget behaviour: button clicks through bindings, scroll positions, audio playback.
#include "engine/widgets.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite).Field("enabled", &SpriteRenderer::enabled);
}

void UiImage::Describe(TypeBuilder<UiImage>& t) {
  t.Field("sprite", &UiImage::sprite).Field("enabled", &UiImage::enabled);
}

void UiText::Describe(TypeBuilder<UiText>& t) {
  t.Field("text", &UiText::text).Field("fontSize", &UiText::fontSize).Field("enabled", &UiText::enabled);
}

void Button::Describe(TypeBuilder<Button>& t) { t.Field("interactable", &Button::interactable); }

// onClick is not among the fields given in Describe, so its targets are remapped here one by one.
void Button::RemapRefs(const RefMap& map) {
  Component::RemapRefs(map);
  for (auto& b : onClick) Remap(b.target, map);
}

// Tries every binding even after one fails; a button with no bindings returns true. `interactable`
// is not looked at here.
bool Button::Click() {
  bool ok = true;
  for (const auto& b : onClick) {
    Component* c = b.target ? b.target->FindComponent(b.component) : nullptr;
    if (!c || !c->Call(b.operation)) {
      log::Warning("button " + gameObject().name() + ": cannot run " + b.component + "." + b.operation);
      ok = false;
    }
  }
  return ok;
}

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
  t.Field("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition)
      .Field("content", &ScrollView::content);
}

void ScrollView::RemapRefs(const RefMap& map) { Component::RemapRefs(map); }

// Applied on each Update, so a change to the position, viewport or contentHeight shows without a
// call to Apply.
void ScrollView::Update() { Apply(); }

void ScrollView::ScrollBy(float canvasUnits) {
  // At least 1, so content that fits the viewport does not divide by zero.
  const float range = std::max(1.0f, contentHeight - viewport.y);
  // Positive units move towards the bottom: content 1200 in a viewport 800 high has range 400, so
  // 100 units take position 1 to 0.75.
  verticalNormalizedPosition = std::clamp(verticalNormalizedPosition - canvasUnits / range, 0.0f, 1.0f);
  Apply();
}

void ScrollView::Apply() {
  // Content hangs from the viewport's top edge; position 1 shows its top, 0 its bottom.
  GameObject* c = content.get();
  if (!c) return;
  const float range = std::max(0.0f, contentHeight - viewport.y);
  // Clamps a copy, since the field is public and may hold a value outside 0 to 1. Position 0.75
  // with range 400 gives offset 100, so y becomes 400 + 100 = 500. Content shorter than the
  // viewport has range 0 and stays at the top.
  const float offset = (1 - std::clamp(verticalNormalizedPosition, 0.0f, 1.0f)) * range;
  Vec3 p = c->localPosition();
  p.y = viewport.y / 2 + offset;
  c->SetLocalPosition(p);
}

void Outline::Describe(TypeBuilder<Outline>& t) { t.Field("enabled", &Outline::enabled); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("mute", &AudioSource::mute).Field("lastClipIndex", &AudioSource::lastClipIndex);
}

void AudioSource::Play(int clipIndex) {
  // Recorded before the test below, so a muted source or one without a clip still shows the last
  // index asked for. The index does not choose what is played.
  lastClipIndex = clipIndex;
  if (clip && !mute) engine().audio().Play(*clip, volume);
}

void SetShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
void Show(const ObjectRef& object) { SetShown(object, true); }
void Hide(const ObjectRef& object) { SetShown(object, false); }
void ShowsNext(const ObjectRef& object) {
  // An object that belongs to no scene is passed over, just like an empty reference.
  if (GameObject* o = object.get(); o && o->scene()) o->scene()->ShowsNext(*o);
}
void ShowsFirst(const ObjectRef& object) {
  if (GameObject* o = object.get(); o && o->scene()) o->scene()->ShowsFirst(*o);
}
void ComesNoMore(const ObjectRef& object) {
  if (GameObject* o = object.get(); o && o->scene()) o->scene()->ComesNoMore(*o);
}

void SetText(const ObjectRef& object, const std::string& text) {
  if (GameObject* o = object.get())
    if (auto* t = o->GetComponent<UiText>()) t->text = text;
}

std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567 and
  // then 1,234,567. Stopping at 0 keeps 123 free of a leading comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  // The sign goes on last, so it is not counted as a digit: -123 stays -123.
  return value < 0 ? "-" + digits : digits;
}

}  // namespace engine
