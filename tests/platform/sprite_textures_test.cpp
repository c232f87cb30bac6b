// Sprite textures in a long-lived renderer: a drawn picture lives on as its texture only, the
// textures stay within a byte budget, giving way least recently drawn first (those readied for a
// coming screen last, those on screen never; readying makes room only from screens left), and a window
// smaller than the art gets textures halved as often as they still cover the size shown, pictures that paint
// smaller sizes are painted near the size shown, and a frame paints its missing pictures together. A picture
// whose texture went is drawn ahead again, and one shown a little larger than its texture shows
// that texture while its larger pixels are painted behind the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "art/pre_drawer.h"
#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::ListOf;
using platform::testing::SpriteItem;
using CountedSprite = platform::testing::CountedSprite<1024>;  // 4 MB of pixels

class SpriteTextures : public ::testing::Test {
 protected:
  // A sprite shows `scale` pixels wide on this output, whatever its size.
  void Show(const CountedSprite& counted, platform::DrawListRenderer& drawer, float scale = 100) {
    drawer.Draw(ListOf({SpriteItem(counted.sprite, engine::Affine2::Translate(180, 320) *
                                                       engine::Affine2::Scale(scale, scale))}),
                "en");
  }
  void Show(const CountedSprite& counted) { Show(counted, drawer_); }

  // Members end in reverse order: the drawer frees its textures while the renderer still lives.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{
      SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{
      SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer};
  platform::DrawListRenderer drawer_{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload};
};

TEST_F(SpriteTextures, AnUploadedPictureIsKeptOnlyAsItsTexture) {
  CountedSprite counted;
  Show(counted);
  EXPECT_EQ(counted.draws, 1);
  EXPECT_FALSE(counted.sprite->image.IsDrawn()) << "no CPU copy beside the texture";
  Show(counted);
  EXPECT_EQ(counted.draws, 1) << "the texture is reused";
}

TEST_F(SpriteTextures, TexturesBeyondTheBudgetGiveWayLeastRecentlyDrawnFirst) {
  CountedSprite first, recent;
  std::vector<CountedSprite> others(16);  // 64 MB of textures in all
  Show(first);
  for (CountedSprite& other : others) {
    Show(other);
    Show(recent);
  }
  Show(recent);
  EXPECT_EQ(recent.draws, 1) << "drawn every frame, never dropped";
  EXPECT_FALSE(first.sprite->image.WasEverDrawn()) << "dropped: drawing ahead takes it again";
  EXPECT_TRUE(recent.sprite->image.WasEverDrawn());
  Show(first);
  EXPECT_EQ(first.draws, 2) << "dropped, so drawn again";
}

// One made ahead for a screen likely shown next goes only after those drawn before and not since.
TEST_F(SpriteTextures, ATextureReadiedForAComingScreenGivesWayLast) {
  CountedSprite readied;
  readied.sprite->image.DrawAhead();
  const engine::DrawList coming = ListOf(
      {SpriteItem(readied.sprite, engine::Affine2::Translate(180, 320) * engine::Affine2::Scale(100, 100))});
  ASSERT_TRUE(drawer_.Prepare(coming, "en", [] { return false; }));
  std::vector<CountedSprite> others(8);  // past the budget, with the readied one
  for (CountedSprite& other : others) Show(other);
  Show(readied);
  EXPECT_EQ(readied.draws, 1) << "its texture was kept";
  Show(others.front());
  EXPECT_EQ(others.front().draws, 2) << "the oldest drawn one went instead";
}

// Getting ready makes textures while they fit the budget beside those on screen: the textures of
// screens left give way for them (least recent first), the one on screen never.
TEST_F(SpriteTextures, GettingReadyMakesRoomOnlyFromScreensLeft) {
  struct Case {
    int left, coming, made;
    const char* why;
  };
  for (const Case& c : {Case{0, 6, 4, "16 MB beside the 4 MB on screen: a fifth would pass the budget"},
                        Case{4, 3, 3, "12 MB of the 16 MB of screens left give way for 12 MB"}}) {
    platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload};
    std::vector<CountedSprite> left(c.left), coming(c.coming);
    for (CountedSprite& picture : left) Show(picture, drawer);
    CountedSprite shown;
    Show(shown, drawer);
    engine::DrawList list;
    for (CountedSprite& picture : coming) {
      picture.sprite->image.DrawAhead();
      list.items.push_back(SpriteItem(
          picture.sprite, engine::Affine2::Translate(180, 320) * engine::Affine2::Scale(100, 100)));
    }
    ASSERT_TRUE(drawer.Prepare(list, "en", [] { return false; }));
    const auto made = std::count_if(coming.begin(), coming.end(),
                                    [](const CountedSprite& p) { return !p.sprite->image.IsDrawn(); });
    EXPECT_EQ(made, c.made) << c.why;
    const auto kept = std::count_if(left.begin(), left.end(),
                                    [](const CountedSprite& p) { return p.sprite->image.WasEverDrawn(); });
    EXPECT_EQ(kept, std::max(0, c.left - c.made)) << "the least recent of those left went: " << c.why;
    Show(shown, drawer);
    EXPECT_EQ(shown.draws, 1) << "the texture on screen stayed: " << c.why;
  }
}

// A picture on screen keeps its texture while only other parts of the screen are drawn again.
TEST_F(SpriteTextures, APictureOnScreenOutsideTheAreaDrawnAgainKeepsItsTexture) {
  CountedSprite still;
  std::vector<CountedSprite> changing(8);  // past the budget with the still one
  const auto at = [](float x) {
    return engine::Affine2::Translate(x, 320) * engine::Affine2::Scale(100, 100);
  };
  const SDL_Rect changed{200, 0, 160, 640};  // output pixels: the right half
  drawer_.Draw(ListOf({SpriteItem(still.sprite, at(180))}), "en");
  for (CountedSprite& other : changing) {
    drawer_.Draw(ListOf({SpriteItem(still.sprite, at(180)), SpriteItem(other.sprite, at(540))}), "en",
                 &changed);
    ASSERT_EQ(other.draws, 1) << "drawn in the area drawn again";
  }
  drawer_.Draw(ListOf({SpriteItem(still.sprite, at(180))}), "en");
  EXPECT_EQ(still.draws, 1) << "its texture was never let go";
}

TEST_F(SpriteTextures, AHalvedTextureShownLargerIsMadeAgainWithFewerHalvings) {
  platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                    platform::TextureDetail::kShownSize};
  CountedSprite counted;
  struct Step {
    float shown;
    int draws;
    const char* why;
  };
  for (const Step& step : {Step{100, 1, "halved three times: 128 pixels cover 100"}, Step{120, 1, "and 120"},
                           Step{512, 2, "shown larger: made again, halved once"},
                           Step{300, 2, "a texture of more pixels than shown serves"},
                           Step{600, 3, "shown larger than half: made again at full size"},
                           Step{100, 3, "the full-size texture serves smaller sizes too"}}) {
    Show(counted, drawer, step.shown);
    EXPECT_EQ(counted.draws, step.draws) << "shown at " << step.shown << ": " << step.why;
  }
  EXPECT_FALSE(counted.sprite->image.IsDrawn());
  EXPECT_FALSE(counted.sprite->image.Halved().IsDrawn()) << "the pixels live on as the texture alone";
}

TEST_F(SpriteTextures, PixelsDrawnAheadAtTheOtherSizeThanTheTexturesAreLetGoToo) {
  platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                    platform::TextureDetail::kShownSize};
  for (const bool halvedAhead : {true, false}) {
    CountedSprite counted;
    const engine::Picture& full = counted.sprite->image;
    (halvedAhead ? full.Halved() : full).DrawAhead();
    Show(counted, drawer, halvedAhead ? 600 : 100);  // a full texture, or a halved one
    EXPECT_FALSE(full.IsDrawn()) << "drawn ahead halved: " << halvedAhead;
    EXPECT_FALSE(full.Halved().IsDrawn()) << "drawn ahead halved: " << halvedAhead;
  }
}

// A 1024-pixel square picture that paints every smaller size itself, counting its paintings.
struct ScalableSprite {
  std::mutex mutex;
  std::vector<int> widths;  // of each painting
  std::set<std::thread::id> threads;
  engine::SpriteRef sprite = [this] {
    auto s = std::make_shared<engine::Sprite>();
    const auto paint = [this](int width, int height) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::lock_guard lock(mutex);
      widths.push_back(width);
      threads.insert(std::this_thread::get_id());
      return engine::Image(width, height, {255, 0, 0, 255});
    };
    s->image = engine::Picture(
        1024, 1024, [paint] { return paint(1024, 1024); },
        [paint](int width, int height, float) { return paint(width, height); });
    return s;
  }();
};

TEST_F(SpriteTextures, APictureThatPaintsSmallerSizesIsPaintedNearTheShownSizeAndGrowsByHalvings) {
  platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                    platform::TextureDetail::kShownSize};
  ScalableSprite scalable;
  // Shown 200 wide, then growing on screen as a tween would.
  for (const float scale : {200.0f, 210.0f, 220.0f, 240.0f, 260.0f, 300.0f})
    drawer.Draw(ListOf({SpriteItem(scalable.sprite, engine::Affine2::Translate(180, 320) *
                                                        engine::Affine2::Scale(scale, scale))}),
                "en");
  EXPECT_EQ(scalable.widths, (std::vector<int>{216, 256, 512}))
      << "first a quarter-halving step above 200 pixels, then whole halvings as it grows";
  EXPECT_FALSE(scalable.sprite->image.Smaller(9).IsDrawn()) << "the pixels live on as the texture alone";
}

engine::DrawList Shown(const ScalableSprite& scalable, float scale) {
  return ListOf({SpriteItem(scalable.sprite,
                            engine::Affine2::Translate(180, 320) * engine::Affine2::Scale(scale, scale))});
}

// A picture takes the largest pixels drawn ahead less than a halving larger than it shows at, so
// that a pop-in drawn ahead at rest and at its peak is never painted in a frame; growing on screen
// it takes them up to two halvings larger, and further off it is painted near its size.
TEST_F(SpriteTextures, APictureTakesTheLargestPixelsDrawnAheadWithinAHalvingOrTwoWhenGrowing) {
  struct Case {
    std::vector<int> ahead;  // steps drawn ahead
    bool aheadAfterFirst;
    float first, then;
    std::vector<int> widths;  // painted, ahead or in a frame
  };
  for (const Case& c :
       {Case{{6, 4}, false, 300, 500, {363, 512}}, Case{{4}, true, 128, 250, {128, 512}},
        Case{{0}, false, 120, 250, {1024, 128, 256}}, Case{{4}, false, 200, 200, {512, 216}}}) {
    platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                      platform::TextureDetail::kShownSize};
    ScalableSprite scalable;
    const auto drawAhead = [&] {
      for (const int steps : c.ahead) scalable.sprite->image.Smaller(steps).DrawAhead();
    };
    if (!c.aheadAfterFirst) drawAhead();
    drawer.Draw(Shown(scalable, c.first), "en");
    if (c.aheadAfterFirst) drawAhead();
    drawer.Draw(Shown(scalable, c.then), "en");
    EXPECT_EQ(scalable.widths, c.widths) << "shown at " << c.first << " then " << c.then;
  }
}

// Let go within the budget, a picture is as never drawn and the pre-drawer takes it again; one
// drawn in every frame is never let go; one made again larger takes the pixels drawn ahead at
// that size, which letting its smaller texture go leaves alone.
TEST_F(SpriteTextures, WhatBecomesOfAPictureWhoseTextureGoes) {
  for (const bool onScreen : {false, true}) {
    CountedSprite picture;
    std::vector<CountedSprite> others(16);  // 64 MB of textures in all
    Show(picture);
    for (CountedSprite& other : others) {
      Show(other);
      if (onScreen) Show(picture);
    }
    art::PreDrawer ahead({.workers = 0});
    ahead.Queue({picture.sprite->image});
    EXPECT_EQ(ahead.DrawNext(), !onScreen) << "on screen: " << onScreen;
    Show(picture);
    EXPECT_EQ(picture.draws, onScreen ? 1 : 2) << "on screen: " << onScreen << "; a frame paints nothing";
  }
  platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                    platform::TextureDetail::kShownSize};
  ScalableSprite grown;
  drawer.Draw(Shown(grown, 100), "en");
  grown.sprite->image.DrawAhead();
  drawer.Draw(Shown(grown, 600), "en");
  EXPECT_EQ(grown.widths, (std::vector<int>{128, 1024})) << "the full size drawn ahead, painted once";
}

// In the window a picture shown up to about half as large again as its texture, or as its pixels
// drawn ahead (a popup swelling in), shows those while the larger pixels are painted on another
// thread; the window draws in full until a frame takes them. Shown larger still, small (under
// 256 x 256 pixels), in a renderer that waits for every picture, or with one drawing thread (the
// browser's page), the frame paints them.
TEST_F(SpriteTextures, APictureShownALittleLargerThanItHasIsPaintedBehindTheFrames) {
  struct Case {
    platform::LargePictureInProgress inProgress;
    int aheadSteps;  // drawn ahead so much smaller; -1: shown first 200 wide (painted 216 wide)
    float shown;
    std::vector<int> widths;
    bool behind;
    int drawingThreads = 4;
  };
  using platform::LargePictureInProgress;
  for (const Case& c : {Case{LargePictureInProgress::kShowLater, -1, 300, {216, 512}, true},
                        Case{LargePictureInProgress::kShowLater, 9, 300, {216, 305}, true},
                        Case{LargePictureInProgress::kShowLater, -1, 500, {216, 512}, false},
                        Case{LargePictureInProgress::kShowLater, 12, 170, {128, 182}, false},
                        Case{LargePictureInProgress::kWait, -1, 300, {216, 512}, false},
                        Case{LargePictureInProgress::kShowLater, -1, 300, {216, 512}, false, 1}}) {
    engine::LimitDrawingThreads(c.drawingThreads);
    ScalableSprite scalable;  // outlives the drawer, which waits for what it paints behind
    platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                      platform::TextureDetail::kShownSize, c.inProgress};
    if (c.aheadSteps >= 0)
      scalable.sprite->image.Smaller(c.aheadSteps).DrawAhead();
    else
      drawer.Draw(Shown(scalable, 200), "en");
    drawer.Draw(Shown(scalable, c.shown), "en");
    EXPECT_EQ(drawer.LeftOutPictures(), c.behind)
        << "shown at " << c.shown << ", drawn ahead: " << c.aheadSteps;
    for (int frame = 0; frame < 200 && drawer.LeftOutPictures(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      drawer.Draw(Shown(scalable, c.shown), "en");
    }
    EXPECT_FALSE(drawer.LeftOutPictures()) << "a frame took the larger pixels";
    EXPECT_EQ(scalable.widths, c.widths) << "shown at " << c.shown << ", drawn ahead: " << c.aheadSteps;
    EXPECT_EQ(scalable.threads.size(), c.behind ? 2u : 1u) << "shown at " << c.shown;
  }
  engine::LimitDrawingThreads(4);
}

TEST_F(SpriteTextures, TheManyPicturesAFrameLacksArePaintedOnSeveralThreads) {
  platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                    platform::TextureDetail::kShownSize};
  std::vector<ScalableSprite> sprites(6);
  std::vector<engine::DrawItem> items;
  for (ScalableSprite& s : sprites)
    items.push_back(
        SpriteItem(s.sprite, engine::Affine2::Translate(180, 320) * engine::Affine2::Scale(200, 200)));
  engine::DrawList list = ListOf({});
  list.items = items;
  drawer.Draw(list, "en");
  std::set<std::thread::id> threads;
  for (ScalableSprite& s : sprites) {
    EXPECT_EQ(s.widths, std::vector<int>{216}) << "painted once, a step above the shown size";
    threads.insert(s.threads.begin(), s.threads.end());
  }
  EXPECT_GT(threads.size(), 1u);
}

}  // namespace
