// Art drawn ahead for the first screens is the size the renderer will want: a picture shown at
// half its size or less comes halved, where "shown" counts the renderer's own pixels.
#include <gtest/gtest.h>

#include <memory>

#include "../engine/engine_fixture.h"
#include "art/pre_drawer.h"
#include "engine/widgets.h"
#include "scene/pre_draw.h"

namespace {

TEST(PreDrawScale, PicturesAreDrawnAheadHalvedOnlyWhereTheRendererHalvesThem) {
  struct Case {
    float shownScale;
    bool halved;
  };
  // A 250-pixel picture shown 100 canvas pixels wide: halved at 1 renderer pixel per canvas
  // pixel (200 <= 250), whole at 1.5 (300 > 250).
  for (const Case c : {Case{1.0f, true}, Case{1.5f, false}}) {
    SCOPED_TRACE(c.shownScale);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->image = engine::Picture(250, 250, [] { return engine::Image(250, 250); });
    engine::testing::EngineFixture fixture([&](engine::Scene& scene) {
      auto picture = engine::GameObject::Create("Picture");
      auto& image = picture->AddComponent<engine::UiImage>();
      image.sprite = sprite;
      image.size = {100, 100};
      scene.Add(picture);
    });
    fixture.engine->AddExtension(std::make_unique<art::PreDrawer>(
        art::PreDrawer::Options{.workers = 0, .halvesSmall = true, .shownScale = c.shownScale}));
    art::PreDrawer& drawer = *fixture.engine->FindExtension<art::PreDrawer>();
    scene::PreDrawFirstScreens(fixture.scene(), {});
    drawer.Finish();
    EXPECT_EQ(sprite->image.Halved().IsDrawn(), c.halved);
    EXPECT_EQ(sprite->image.IsDrawn(), !c.halved);
  }
}

// A canvas is drawn by its own layout: its scale does not make its pictures smaller, whether they
// are on its objects or handed over as shown on one of them.
TEST(PreDrawScale, AScaledCanvasDrawsItsPicturesAtItsLayoutSize) {
  auto onCanvas = std::make_shared<engine::Sprite>(), handed = std::make_shared<engine::Sprite>();
  for (auto* sprite : {&onCanvas, &handed})
    (*sprite)->image = engine::Picture(250, 250, [] { return engine::Image(250, 250); });
  engine::GameObject* picture = nullptr;
  engine::testing::EngineFixture fixture([&](engine::Scene& scene) {
    engine::GameObject& canvas = scene.Add(engine::GameObject::Create("Canvas"));
    canvas.AddComponent<engine::Canvas>();
    canvas.SetLocalScale({0.01f, 0.01f, 1});
    picture = &canvas.AddChild(engine::GameObject::Create("Picture"));
    auto& image = picture->AddComponent<engine::UiImage>();
    image.sprite = onCanvas;
    image.size = {200, 200};
  });
  fixture.engine->AddExtension(std::make_unique<art::PreDrawer>(
      art::PreDrawer::Options{.workers = 0, .halvesSmall = true, .shownScale = 1}));
  scene::PreDrawFirstScreens(fixture.scene(), {});
  scene::PreDrawSoon(*picture, {{handed, {200, 200}}});
  fixture.engine->FindExtension<art::PreDrawer>()->Finish();
  for (const auto& sprite : {onCanvas, handed}) {
    EXPECT_TRUE(sprite->image.IsDrawn());
    EXPECT_FALSE(sprite->image.Halved().IsDrawn());
  }
}

}  // namespace
