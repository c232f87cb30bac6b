// Collects a stage's pictures at the size each is shown and hands them to the pre-drawer.
#include "board/stage_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/pre_drawer.h"
#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "board/mode_time.h"
#include "engine/engine.h"
#include "engine/render_list.h"
#include "engine/widgets.h"

namespace board {

namespace {

class StagePictures {
 public:
  StagePictures(const art::PreDrawer& drawer, float pixelsPerUnit)
      : halvesSmall_(drawer.HalvesSmall()), shownScale_(drawer.ShownScale()), pixelsPerUnit_(pixelsPerUnit) {}

  // `sprite` drawn by a sprite renderer on `o` (a world object; detached, it stands at its place).
  void AddOnWorldObject(const engine::GameObject& o, const engine::SpriteRef& sprite) {
    if (!sprite) return;
    const engine::Affine2 world = o.WorldMatrix();
    AddShownAt(sprite, {sprite->WidthUnits() * world.ScaleX() * pixelsPerUnit_,
                        sprite->HeightUnits() * world.ScaleY() * pixelsPerUnit_});
  }
  // Every picture under `o`: world sprites, and canvas images at their size on the canvas.
  void AddAll(const engine::GameObject& o) {
    AddPicturesOf(o);
    for (const auto& child : o.children()) AddAll(*child);
  }
  // The pictures `o` shows once it is shown: its own and those of its active descendants.
  void AddShownFrom(const engine::GameObject& o) {
    AddPicturesOf(o);
    for (const auto& child : o.children())
      if (child->activeSelf()) AddShownFrom(*child);
  }
  const std::vector<engine::Picture>& pictures() const { return pictures_; }

 private:
  void AddPicturesOf(const engine::GameObject& o) {
    if (auto* renderer = o.GetComponent<engine::SpriteRenderer>()) AddOnWorldObject(o, renderer->sprite);
    if (auto* image = o.GetComponent<engine::UiImage>()) AddShownAt(image->sprite, CanvasSize(*image));
  }
  // As the renderer does: a picture drawn at twice its shown size or more shows from its halved
  // pixels, so those are the ones painted.
  void AddShownAt(const engine::SpriteRef& sprite, engine::Vec2 shown) {
    if (!sprite) return;
    const engine::Picture& picture = sprite->image;
    const bool halved = halvesSmall_ && shown.x * shownScale_ * 2 <= picture.Width() &&
                        shown.y * shownScale_ * 2 <= picture.Height();
    pictures_.push_back(halved ? picture.Halved() : picture);
  }
  static engine::Vec2 CanvasSize(const engine::UiImage& image) {
    engine::Vec2 size = image.size;
    for (const engine::GameObject* at = &image.gameObject(); at && !at->GetComponent<engine::Canvas>();
         at = at->parent()) {
      size.x *= std::abs(at->localScale().x);
      size.y *= std::abs(at->localScale().y);
    }
    return size;
  }

  bool halvesSmall_;
  float shownScale_, pixelsPerUnit_;
  std::vector<engine::Picture> pictures_;
};

void Walk(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& visit) {
  visit(o);
  for (const auto& child : o.children()) Walk(*child, visit);
}

}  // namespace

void PaintStageAhead(const GameManager& gm, const engine::GameObject& model) {
  engine::Engine& engine = gm.engine();
  auto* drawer = engine.FindExtension<art::PreDrawer>();
  if (!drawer) return;
  StagePictures pictures(*drawer, engine::PixelsPerWorldUnit(engine.scene()));
  pictures.AddAll(model);
  // A tile's faces are set as it starts: the skin's two, then a lock face for each step a locked
  // tile cracks down, or the hidden face, both shown at the tile's own scale.
  Walk(model, [&](const engine::GameObject& o) {
    const auto* tile = o.GetComponent<HexagonTurn>();
    if (!tile) return;
    const engine::GameObject& front = tile->LightIMG ? *tile->LightIMG : o;
    pictures.AddOnWorldObject(o, gm.SkinBackIMG);
    pictures.AddOnWorldObject(front, gm.SkinFrontIMG);
    for (int lock = 1; lock <= std::min(tile->b_Freeze, 3); ++lock)
      pictures.AddOnWorldObject(o, gm.FreezeIMG[lock - 1]);
    if (tile->b_Hide) pictures.AddOnWorldObject(o, gm.HideIMG);
  });
  for (const auto* effect : {&gm.TurnEffect, &gm.UnFreezeEff, &gm.UnFreezeEff2})
    if (*effect) pictures.AddAll(**effect);
  // The board shows half a second into the way in, the bars at its end; a timed stage shows its
  // clock in them.
  for (const engine::ObjectRef* bar : {&gm.GameUi, &gm.InGameUpUi})
    if (*bar) pictures.AddShownFrom(**bar);
  if (gm.TimerOBJ && model.GetComponent<Mode_Time>()) pictures.AddAll(*gm.TimerOBJ);
  drawer->QueueSoon(pictures.pictures());
}

}  // namespace board
