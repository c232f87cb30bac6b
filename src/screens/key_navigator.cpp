// The keyboard and gamepad navigator: a tile cursor that steps over the board's lattice while a
// stage is played, and a focus ring over the buttons a tap at their centre would press.
#include "screens/key_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "art/ui_art.h"
#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render_list.h"
#include "engine/widgets.h"
#include "screens/focus_hint.h"

namespace screens {

namespace {

using engine::InputCommand;
using engine::Vec2;

// Beyond this angle from the asked direction a tile or button is not "in that direction": wide
// enough to take the up-left and up-right neighbours of a lattice row, narrow enough to skip a row.
constexpr float kConeCos = 0.2f;
constexpr Vec2 kMiddle{360, 640};  // of the reference canvas

// Screen directions (y down) of the arrow commands.
std::optional<Vec2> Direction(InputCommand command) {
  switch (command) {
    case InputCommand::Left:
      return Vec2{-1, 0};
    case InputCommand::Right:
      return Vec2{1, 0};
    case InputCommand::Up:
      return Vec2{0, -1};
    case InputCommand::Down:
      return Vec2{0, 1};
    default:
      return std::nullopt;
  }
}

// How far a step of `offset` is, counted longer the more it turns from `direction`: the nearest
// neighbour on the lattice wins over a farther tile straight ahead. Empty outside the direction's cone.
std::optional<float> StepCost(Vec2 offset, Vec2 direction) {
  const float length = offset.Length();
  if (length < 1e-3f) return std::nullopt;
  const float cosine = (offset.x * direction.x + offset.y * direction.y) / length;
  if (cosine < kConeCos) return std::nullopt;
  return length * (1.0f + 2.0f * (1.0f - cosine));
}

// The index of the point nearest `from` in `direction`, or empty.
std::optional<size_t> Nearest(const std::vector<Vec2>& points, Vec2 from, Vec2 direction) {
  std::optional<size_t> best;
  float bestCost = std::numeric_limits<float>::max();
  for (size_t i = 0; i < points.size(); ++i) {
    const std::optional<float> cost = StepCost(points[i] - from, direction);
    if (cost && *cost < bestCost - 1e-3f) best = i, bestCost = *cost;
  }
  return best;
}

struct Target {
  engine::Button* button;
  engine::ScreenRect rect;                 // reference pixels, y down
  std::optional<engine::ScreenRect> clip;  // the viewport of the scroll view it lies in
  Vec2 Centre() const { return {rect.x + rect.w / 2, rect.y + rect.h / 2}; }
};

// The scroll view whose content holds `object`, if any.
engine::ScrollView* ScrollerOf(const engine::GameObject* object) {
  for (const engine::GameObject* o = object ? object->parent() : nullptr; o; o = o->parent())
    if (auto* view = o->GetComponent<engine::ScrollView>()) return view;
  return nullptr;
}

engine::ScreenRect Bounds(const engine::DrawItem& item) {
  const std::vector<Vec2> corners = item.Corners();
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (Vec2 c : corners) {
    left = std::min(left, c.x), right = std::max(right, c.x);
    top = std::min(top, c.y), bottom = std::max(bottom, c.y);
  }
  return {left, top, right - left, bottom - top};
}

// The live, interactable buttons that a tap at their centre would press, in reading order; with
// `scrolling`, also those of that scroll view's content that lie scrolled out of its viewport.
std::vector<Target> Reachable(const engine::Scene& scene, const engine::ScrollView* scrolling = nullptr) {
  const engine::DrawList list = engine::BuildDrawList(scene);
  std::vector<Target> targets;
  for (const engine::DrawItem& item : list.items) {
    auto* button = item.screen ? item.object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->interactable) continue;
    // One place per button: the first of its items.
    if (std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.button == button; }))
      continue;
    const Target target{button, Bounds(item), item.clip};
    if (item.clip && !item.clip->Contains(target.Centre())) {
      if (scrolling && ScrollerOf(item.object) == scrolling) targets.push_back(target);
      continue;
    }
    if (engine::Engine::ScreenHitAt(list, target.Centre()) == button) targets.push_back(target);
  }
  std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
    const float rowA = std::round(a.Centre().y / 40), rowB = std::round(b.Centre().y / 40);
    return rowA != rowB ? rowA < rowB : a.Centre().x < b.Centre().x;
  });
  return targets;
}

// Scrolls the list holding `target` just far enough that the whole button shows.
void ScrollIntoView(const Target& target) {
  engine::ScrollView* view = ScrollerOf(&target.button->gameObject());
  if (!view || !target.clip) return;
  constexpr float kBreathingRoom = 48;  // a glimpse of the next row, and room for the ring
  const engine::ScreenRect& port = *target.clip;
  const float above = port.y + kBreathingRoom - target.rect.y;
  const float below = target.rect.y + target.rect.h + kBreathingRoom - (port.y + port.h);
  if (above > 0)
    view->ScrollBy(-above);
  else if (below > 0)
    view->ScrollBy(below);
}

// The ring goes back to the button that had it when the panel now closing opened, once that button
// can be pressed again; the openers kept above it belonged to panels closed in the meantime.
bool ReturnToOpener(std::vector<engine::ObjectRef>& openers, const std::vector<Target>& targets,
                    engine::ObjectRef& focused) {
  for (size_t i = openers.size(); i-- > 0;) {
    const engine::GameObject* opener = openers[i].get();
    if (std::none_of(targets.begin(), targets.end(),
                     [&](const Target& t) { return &t.button->gameObject() == opener; }))
      continue;
    focused = openers[i];
    openers.resize(i);
    return true;
  }
  return false;
}

// Every shown, interactable screen button, whether or not a tap could reach it now.
std::vector<const engine::GameObject*> ShownButtons(const engine::Scene& scene) {
  std::vector<const engine::GameObject*> shown;
  for (const engine::DrawItem& item : engine::BuildDrawList(scene).items) {
    auto* button = item.screen ? item.object->GetComponent<engine::Button>() : nullptr;
    if (button && button->interactable) shown.push_back(item.object);
  }
  return shown;
}

int Priority(const engine::GameObject* button) {
  const FocusHint* hint = FocusHintOf(button);
  return hint ? hint->RingPriority : 0;
}

// The button that takes the ring among `candidates`: the highest priority, then the one nearest the
// middle of the screen, where a popup's answers stand.
const Target* Preferred(const std::vector<const Target*>& candidates) {
  const Target* best = nullptr;
  for (const Target* t : candidates) {
    if (!best) {
      best = t;
      continue;
    }
    const int rank = Priority(&t->button->gameObject()), bestRank = Priority(&best->button->gameObject());
    if (rank > bestRank ||
        (rank == bestRank && (t->Centre() - kMiddle).Length() < (best->Centre() - kMiddle).Length() - 1e-3f))
      best = t;
  }
  return best;
}

// The object the ring frames for `focused`: its card when it names one, else the button itself.
const engine::GameObject* Framed(const engine::GameObject* focused) {
  const FocusHint* hint = FocusHintOf(focused);
  return hint && hint->RingFrame ? hint->RingFrame.get() : focused;
}

// True while the object or one of its parents is tweened: a popping or sliding button.
bool Moving(engine::Engine& engine, const engine::GameObject* object) {
  for (; object; object = object->parent())
    if (engine.tweens().CountFor(*object) > 0) return true;
  return false;
}

}  // namespace

void KeyNavigator::Describe(engine::TypeBuilder<KeyNavigator>& t) {
  t.Field("Ring", &KeyNavigator::Ring)
      .Field("Cursor", &KeyNavigator::Cursor)
      .Field("Focused", &KeyNavigator::Focused)
      .Field("CursorTile", &KeyNavigator::CursorTile)
      .Field("b_Shown", &KeyNavigator::b_Shown)
      .Field("b_OnBoard", &KeyNavigator::b_OnBoard);
}

void KeyNavigator::Start() { engine().SetCommandListener(this); }
void KeyNavigator::OnShown() { engine().SetCommandListener(this); }
void KeyNavigator::OnHidden() {
  if (engine().commandListener() == this) engine().SetCommandListener(nullptr);
}

// After the tweens, so that the marks sit where their button or tile is drawn this frame.
void KeyNavigator::LateUpdate() { PlaceMarks(); }

void KeyNavigator::OnPointerMoved() {
  b_Shown = false;
  PlaceMarks();
}

void KeyNavigator::OnCommand(InputCommand command) {
  // While the focus is hidden, a moving or pressing command only shows where it is.
  if (!std::exchange(b_Shown, true) &&
      (Direction(command) || command == InputCommand::Next || command == InputCommand::Previous ||
       command == InputCommand::Activate))
    return Reveal();
  if (const std::optional<Vec2> direction = Direction(command)) {
    if (BoardPlayable())
      MoveCursor(*direction);
    else
      MoveFocus(direction, 0);
  }
  switch (command) {
    case InputCommand::Next:
      MoveFocus(std::nullopt, 1);
      break;
    case InputCommand::Previous:
      MoveFocus(std::nullopt, -1);
      break;
    case InputCommand::Activate:
      Activate();
      break;
    case InputCommand::Pause:
      if (BoardPlayable()) PressIfLive(GM->InGamePauseBtn);
      break;
    case InputCommand::Undo:
      PressIfLive(GM->ReturnBtnOBJ);
      break;
    case InputCommand::TurnItem:
      PressIfLive(GM->TurnBtnOBJ);
      break;
    case InputCommand::HintItem:
      PressIfLive(GM->HintBtnOBJ);
      break;
    default:
      break;
  }
  PlaceMarks();
}

// The board takes the arrows while its stage is played and it has tiles.
bool KeyNavigator::BoardPlayable() const {
  return GM && (GM->GS == board::GameState::Play || GM->GS == board::GameState::Turn) && CursorTileObject();
}

engine::GameObject* KeyNavigator::CursorTileObject() const {
  if (!GM) return nullptr;
  const auto& tiles = GM->AllHexa;
  if (CursorTile >= 0 && CursorTile < static_cast<int>(tiles.size()))
    if (engine::GameObject* tile = tiles[CursorTile].get(); tile && tile->IsLive()) return tile;
  for (const auto& tile : tiles)
    if (tile && tile->IsLive()) return tile.get();
  return nullptr;
}

// The cursor while a stage is played, else the ring (on the first button when none is focused).
void KeyNavigator::Reveal() {
  if (BoardPlayable()) {
    b_OnBoard = true;
    CursorTile = IndexOf(CursorTileObject());
  } else if (!Focused || !Focused->IsLive()) {
    MoveFocus(std::nullopt, 0);
  }
  PlaceMarks();
}

int KeyNavigator::IndexOf(const engine::GameObject* tile) const {
  const auto& tiles = GM->AllHexa;
  return static_cast<int>(
      std::find_if(tiles.begin(), tiles.end(), [&](const engine::ObjectRef& r) { return r.get() == tile; }) -
      tiles.begin());
}

void KeyNavigator::MoveCursor(Vec2 direction) {
  engine::GameObject* from = CursorTileObject();
  CursorTile = IndexOf(from);
  if (!std::exchange(b_OnBoard, true)) return;  // from the ring, the first arrow shows the cursor
  std::vector<Vec2> points;
  for (const auto& tile : GM->AllHexa) {
    const bool usable = tile && tile->IsLive();
    // Screen points (y down), so that the directions mean the same as for buttons.
    points.push_back(usable ? Vec2{tile->position().x, -tile->position().y} : Vec2{1e9f, 1e9f});
  }
  const Vec2 at{from->position().x, -from->position().y};
  if (const std::optional<size_t> next = Nearest(points, at, direction)) CursorTile = static_cast<int>(*next);
}

// Moves the ring along `direction`, or `step` places in reading order (wrapping round). In a scroll
// view it goes on to the buttons scrolled out of sight, and the view follows it.
void KeyNavigator::MoveFocus(std::optional<Vec2> direction, int step) {
  b_OnBoard = false;
  placedForPlayer_ = false;
  const std::vector<Target> targets = Reachable(engine().scene(), ScrollerOf(Focused.get()));
  if (targets.empty()) return void(Focused = nullptr);
  const auto current = std::find_if(targets.begin(), targets.end(), [&](const Target& t) {
    return &t.button->gameObject() == Focused.get();
  });
  if (current == targets.end())
    return void(Focused = engine::ObjectRef(&targets.front().button->gameObject()));
  const size_t index = current - targets.begin();
  size_t next = index;
  if (direction) {
    std::vector<Vec2> centres;
    for (const Target& t : targets) centres.push_back(t.Centre());
    next = Nearest(centres, current->Centre(), *direction).value_or(index);
  } else {
    const int n = static_cast<int>(targets.size());
    next = static_cast<size_t>(((static_cast<int>(index) + step) % n + n) % n);
  }
  Focused = engine::ObjectRef(&targets[next].button->gameObject());
  ScrollIntoView(targets[next]);
}

void KeyNavigator::Activate() {
  const bool ringShown = !b_OnBoard && Focused && Focused->IsLive();
  if (BoardPlayable() && !ringShown) {
    if (!std::exchange(b_OnBoard, true)) return Reveal();  // the board's cursor first shows itself
    for (auto& c : CursorTileObject()->components()) c->OnMouseDown();
    return;
  }
  PressIfLive(Focused);
}

// Presses a button as a click would: only when it is live, interactable and not covered.
void KeyNavigator::PressIfLive(const engine::ObjectRef& ref) {
  for (const Target& t : Reachable(engine().scene()))
    if (&t.button->gameObject() == ref.get()) return void(t.button->Click());
}

// When the focused button goes or is covered, the ring moves to the screen or panel that took its
// place: to its preferred newly shown button. Where the ring was placed so and the player has not
// moved it, a button of higher priority popping in later takes it over.
void KeyNavigator::FollowOpenedButtons() {
  const std::vector<Target> targets = Reachable(engine().scene());
  std::vector<const Target*> opened;  // shown since the last frame
  for (const Target& t : targets)
    if (std::find(shown_.begin(), shown_.end(), &t.button->gameObject()) == shown_.end())
      opened.push_back(&t);
  shown_ = ShownButtons(engine().scene());
  const bool lost = std::none_of(targets.begin(), targets.end(),
                                 [&](const Target& t) { return &t.button->gameObject() == Focused.get(); });
  if (!lost) {
    const Target* preferred = placedForPlayer_ ? Preferred(opened) : nullptr;
    if (preferred && Priority(&preferred->button->gameObject()) > Priority(Focused.get()))
      Focused = engine::ObjectRef(&preferred->button->gameObject());
    return;
  }
  if (ReturnToOpener(openers_, targets, Focused)) return void(placedForPlayer_ = false);
  // Still shown but covered: a panel opened over it, and gives the ring back when it closes.
  const bool covered = Focused && Focused->IsLive();
  if (covered) {
    if (openers_.size() == kOpenersKept) openers_.erase(openers_.begin());
    openers_.push_back(Focused);
  }
  // A panel whose buttons are still to pop in: the ring waits for them, a second at most (a cover
  // without buttons, such as the gift's countdown, gives it back then).
  const double now = engine().clock().time;
  if (covered) waitSince_ = now;
  waitingForPanel_ = opened.empty() && (covered || (waitingForPanel_ && now - waitSince_ < kPanelWait));
  if (waitingForPanel_) return void(Focused = nullptr);
  if (opened.empty())
    for (const Target& t : targets) opened.push_back(&t);
  const Target* preferred = Preferred(opened);
  Focused = preferred ? engine::ObjectRef(&preferred->button->gameObject()) : engine::ObjectRef();
  placedForPlayer_ = preferred != nullptr;
}

// Puts the ring over the focused button and the cursor over its tile, or hides them.
void KeyNavigator::PlaceMarks() {
  engine::GameObject* ring = Ring.get();
  engine::GameObject* cursor = Cursor.get();
  engine::GameObject* tile = b_Shown && b_OnBoard && BoardPlayable() ? CursorTileObject() : nullptr;
  if (cursor) {
    cursor->SetActive(tile != nullptr);
    if (tile) cursor->SetPosition({tile->position().x, tile->position().y, 0});
  }
  if (!ring) return;
  // Over the board the ring follows panels only while it has the focus (on a stage's button, or
  // waiting for a panel's buttons); the board's cursor otherwise takes the first Enter.
  const bool ringOverBoard = !b_OnBoard && ((Focused && Focused->IsLive()) || waitingForPanel_);
  if (b_Shown && (!BoardPlayable() || ringOverBoard))
    FollowOpenedButtons();
  else if (BoardPlayable())
    shown_.clear();  // leaving the board, every button counts as newly shown
  engine::GameObject* focused = b_Shown && !tile ? Focused.get() : nullptr;
  std::optional<engine::ScreenRect> rect;
  if (focused && focused->IsLive() && engine().HasScene())
    for (const engine::DrawItem& item : engine::BuildDrawList(engine().scene()).items)
      if (item.object == Framed(focused)) rect = Bounds(item);
  ring->SetActive(rect.has_value());
  if (!rect) return;
  // Buttons and cards carry a shadow margin around their face; the ring sits just outside the face.
  const float inset = art::kUiShadowMargin * 0.75f;
  const int width = static_cast<int>(std::max(8.0f, rect->w - 2 * inset));
  const int height = static_cast<int>(std::max(8.0f, rect->h - 2 * inset));
  auto* image = ring->GetComponent<engine::UiImage>();
  // A button that pops or slides stretches the ring drawn for it last; one at rest gets its own.
  if (!Moving(engine(), focused)) image->sprite = art::FocusRing(width, height);
  image->size = {static_cast<float>(width + 2 * art::kUiShadowMargin),
                 static_cast<float>(height + 2 * art::kUiShadowMargin)};
  ring->SetLocalPosition({rect->x + rect->w / 2 - 360, 640 - (rect->y + rect->h / 2), 0});
}

}  // namespace screens
