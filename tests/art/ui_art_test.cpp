// Interface sprites: sizes in canvas pixels, unstretched corners, pressed states, icons, background.
#include "art/ui_art.h"

#include <gtest/gtest.h>

#include <vector>

#include "image_probe.h"

namespace {

using art_test::Luminance;

// Builds interface sprites and judges them by their pixels. Probe reads points in the sprite's own
// units from its centre, y up, while the checks on whole images and corners index raw pixels from
// the top left, so the two kinds of coordinates must not be mixed. Alpha shows the outline and
// luminance the shading.
TEST(Panel, IsMadeAtTheRequestedSizeWithAShadowMargin) {
  const engine::SpriteRef panel = art::Panel(420, 260);
  EXPECT_FLOAT_EQ(panel->WidthUnits(), 420 + 2 * art::kUiShadowMargin);
  EXPECT_FLOAT_EQ(panel->HeightUnits(), 260 + 2 * art::kUiShadowMargin);
  EXPECT_EQ(art_test::Probe{*panel}.Alpha(0, 0), 1.0f);
  EXPECT_EQ(art_test::Probe{*panel}.Alpha(207, 0), 1.0f);    // just inside the right edge
  EXPECT_LT(art_test::Probe{*panel}.Alpha(209, 129), 0.9f);  // the rounded corner's cut
}

TEST(Panel, CornersKeepTheirShapeAtEverySize) {
  for (art::PanelStyle style : {art::PanelStyle::kWindow, art::PanelStyle::kInset}) {
    const engine::Image& small = *art::Panel(120, 90, style)->image.Pixels();
    const engine::Image& large = *art::Panel(600, 700, style)->image.Pixels();
    // The compared square covers the shadow margin and 40 units of panel. That stays within half
    // of the small panel (60 by 45 units), so its other corners are not reached.
    const int corner = static_cast<int>((art::kUiShadowMargin + 40) * art::kUiPixelsPerUnit);
    int differing = 0;
    for (int y = 0; y < corner; ++y) {
      // Only alpha is compared, so shading may differ between sizes; a difference of up to 8 of
      // 255 is let through.
      for (int x = 0; x < corner; ++x) differing += std::abs(small.At(x, y).a - large.At(x, y).a) > 8;
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(Button, PressedStateKeepsTheSizeAndSitsLowerAndDarker) {
  for (art::ButtonStyle style : {art::ButtonStyle::kPrimary, art::ButtonStyle::kDanger}) {
    const engine::SpriteRef up = art::Button(220, 84, style, false);
    const engine::SpriteRef down = art::Button(220, 84, style, true);
    // The sizes must agree first, or the same probe point would not mean the same place on both
    // faces.
    ASSERT_EQ(up->image.Width(), down->image.Width());
    ASSERT_EQ(up->image.Height(), down->image.Height());
    const art_test::Probe upProbe{*up}, downProbe{*down};
    // The raised face reaches the top edge; the pressed one has moved down from it.
    EXPECT_EQ(upProbe.Alpha(0, 40), 1.0f);
    // The face's top edge is at 84 / 2 = 42, so y = 40 lies 2 units inside it.
    EXPECT_LT(downProbe.At(0, 40).a, upProbe.At(0, 40).a);
    EXPECT_LT(Luminance(downProbe.At(0, 0)), Luminance(upProbe.At(0, 0)));
  }
  EXPECT_NE(art::RoundButton(100, art::ButtonStyle::kSecondary, false),
            art::RoundButton(100, art::ButtonStyle::kSecondary, true));
}

TEST(Icon, EveryIconIsDrawnDistinctlyWithTransparentCorners) {
  std::vector<const engine::Image*> drawn;
  for (int i = 0; i < art::kIconCount; ++i) {
    const engine::SpriteRef icon = art::Icon(static_cast<art::IconId>(i), 64);
    EXPECT_FLOAT_EQ(icon->WidthUnits(), 64.0f);
    const engine::Image& image = *icon->image.Pixels();
    int opaque = 0;
    for (const engine::Rgba& px : image.Pixels()) opaque += px.a > 200;
    // More than an eightieth of the pixels must be nearly opaque, so a blank icon fails; 64 x 64
    // pixels would need over 51.
    EXPECT_GT(opaque, image.Width() * image.Height() / 80) << "icon " << i;
    EXPECT_EQ(image.At(0, 0).a, 0) << "icon " << i;
    for (const engine::Image* other : drawn) EXPECT_NE(other->Pixels(), image.Pixels()) << "icon " << i;
    drawn.push_back(&image);
  }
}

TEST(Icon, HandPivotsOnItsFingertip) {
  const engine::SpriteRef hand = art::Icon(art::IconId::kHand, 100);
  EXPECT_GT(hand->pivotY, 0.85f);
  const engine::Image& image = *hand->image.Pixels();
  const int x = static_cast<int>(hand->pivotX * image.Width());
  // The pivot is a fraction measured from the bottom but rows count from the top, so a pivotY of
  // 0.9 lands a tenth of the height down.
  const int y = static_cast<int>((1.0f - hand->pivotY) * image.Height());
  EXPECT_GT(image.At(x, y + 6).a, 200);  // just below the tip is finger
  EXPECT_LT(image.At(x, y - 3).a, 60);   // just above it is air
}

TEST(Background, IsOpaqueNightBlueWithDarkerCorners) {
  const engine::Image& image = *art::Background(180, 320)->image.Pixels();
  for (const engine::Rgba& px : image.Pixels()) ASSERT_EQ(px.a, 255);
  // Column 90 and row 160 are the middle of 180 x 320, and row 319 is the last, so the corner is
  // the bottom left one.
  const engine::Rgba centre = image.At(90, 160), corner = image.At(0, 319);
  EXPECT_GT(centre.b, centre.r);
  EXPECT_LT(Luminance(corner), Luminance(centre));
}

}  // namespace
