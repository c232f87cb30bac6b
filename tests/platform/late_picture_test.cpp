// A window-sized picture that a worker is still drawing, or is about to: the window's renderer
// leaves it out (the canvas colour shows) and says so, rather than waiting or drawing it itself;
// once drawn, the next draw shows it.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::kRed;

// A 360 x 640 output drawn as the window draws: large pictures still to come are left out.
struct WindowDrawer {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  platform::DrawListRenderer drawer{renderer.get(), platform::PixelKeeping::kKeep,
                                    platform::TextureDetail::kAsDrawn,
                                    platform::LargePictureInProgress::kShowLater};
};

TEST(LatePicture, IsLeftOutWhileAWorkerDrawsItThenShown) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = engine::Picture(720, 1280, [released] {
    released.wait();
    return engine::Image(720, 1280, kRed);
  });
  std::thread worker([&] { sprite->image.DrawAhead(); });
  while (!sprite->image.IsBeingDrawn()) std::this_thread::yield();

  WindowDrawer window;
  platform::DrawListRenderer& drawer = window.drawer;
  const engine::DrawList list = platform::testing::ListOf({platform::testing::SpriteItem(
      sprite, engine::Affine2::Translate(360, 640) * engine::Affine2::Scale(360, 640))});
  const auto centre = [&] {
    engine::Rgba pixel;
    SDL_memcpy(&pixel, static_cast<const uint32_t*>(window.surface->pixels) + 320 * 360 + 180, 4);
    return pixel;
  };

  drawer.Draw(list, "en");
  EXPECT_TRUE(drawer.LeftOutPictures());
  EXPECT_EQ(centre(), (engine::Rgba{0, 0, 0, 255})) << "the canvas colour shows meanwhile";

  release.set_value();
  worker.join();
  drawer.Draw(list, "en");
  EXPECT_FALSE(drawer.LeftOutPictures());
  EXPECT_EQ(centre(), kRed);
}

TEST(LatePicture, IsLeftOutUndrawnWhenAWorkerIsAboutToDrawIt) {
  platform::testing::CountedSprite<1024> counted;
  const engine::Picture& picture = counted.sprite->image;
  picture.ExpectDrawingAhead();

  WindowDrawer window;
  platform::DrawListRenderer& drawer = window.drawer;
  const engine::DrawList list = platform::testing::ListOf({platform::testing::SpriteItem(
      counted.sprite, engine::Affine2::Translate(360, 640) * engine::Affine2::Scale(360, 640))});
  drawer.Draw(list, "en");
  EXPECT_TRUE(drawer.LeftOutPictures());
  EXPECT_EQ(counted.draws, 0) << "the frame left the drawing to the worker";

  std::thread([&] { picture.DrawAhead(); }).join();
  drawer.Draw(list, "en");
  EXPECT_FALSE(drawer.LeftOutPictures());
  EXPECT_EQ(counted.draws, 1);
}

}  // namespace
