// Offscreen rendering with SDL's software renderer and no display: where sprites land through
// their transforms, letterboxing, tints, clips, texts in three scripts, and repeatable bytes.
#include "platform/sdl/offscreen_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/render_list.h"
#include "render_probe.h"
#include "sample_scene.h"

namespace platform {
namespace {

using engine::Affine2;
using engine::Rgba;
using engine::TextAlign;
using testing::InkOf;
using testing::Near;

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  // Draws with the fixture's one renderer, so whatever it caches carries over between calls within
  // a test. A failed render is reported but does not stop the test; the caller then gets an empty
  // image, and its probes have no picture to read.
  engine::Image Render(const engine::DrawList& list, int width = 720, int height = 1280,
                       const std::string& language = "en") {
    auto image = renderer.Render(list, language, width, height);
    EXPECT_TRUE(image.has_value());
    return image ? *image : engine::Image();
  }

  OffscreenRenderer renderer;
};

const engine::Color kBackground = engine::Color::FromHex(0x204060);
const Rgba kBackgroundPixel = kBackground.ToRgba();

// The quadrant sprite covers reference x 150..250, y 250..350; probes sit at the quadrant centres.
struct PlacementCase {
  const char* name;
  Affine2 toScreen;
  Rgba topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(OffscreenTest, SpritesLandWhereTheirTransformPutsThem) {
  using testing::kBlue, testing::kGreen, testing::kRed, testing::kWhite;
  // A sprite spans -1..1 on its own axes, so a scale of 50 makes it 100 pixels wide. Screen y
  // grows downwards while the sprite's y grows upwards, which is why the upright case has a
  // negative y scale.
  const Affine2 place = Affine2::Translate(200, 300);
  const PlacementCase cases[] = {
      {"upright", place * Affine2::Scale(50, -50), kRed, kGreen, kBlue, kWhite},
      {"mirrored", place * Affine2::Scale(-50, -50), kGreen, kRed, kWhite, kBlue},
      {"upside down", place * Affine2::Scale(50, 50), kBlue, kWhite, kRed, kGreen},
      {"quarter turn", place * Affine2::Rotate(90) * Affine2::Scale(50, -50), kBlue, kRed, kWhite, kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto image =
        Render(testing::ListOf({testing::SpriteItem(testing::Quadrants(), c.toScreen)}, kBackground));
    EXPECT_TRUE(Near(image.At(175, 275), c.topLeft, 8));
    EXPECT_TRUE(Near(image.At(225, 275), c.topRight, 8));
    EXPECT_TRUE(Near(image.At(175, 325), c.bottomLeft, 8));
    EXPECT_TRUE(Near(image.At(225, 325), c.bottomRight, 8));
    // These two probes lie 10 pixels outside the left and bottom edges. They are compared exactly,
    // so a quad that is too large or shifted cannot pass as background.
    EXPECT_EQ(image.At(140, 300), kBackgroundPixel);
    EXPECT_EQ(image.At(200, 360), kBackgroundPixel);
  }
}

TEST_F(OffscreenTest, RotatedQuadCoversItsDiamondOnly) {
  // A 100 x 100 square turned 45 degrees about (200, 300): its corners reach 70 pixels out on the
  // axes, while the corners of the upright square are outside it.
  const auto image = Render(testing::ListOf(
      {testing::SpriteItem(testing::Solid(testing::kRed),
                           Affine2::Translate(200, 300) * Affine2::Rotate(45) * Affine2::Scale(50, 50))},
      kBackground));
  // A point is inside the diamond when its x and y distances from the centre add up to less than
  // 50 * sqrt(2), about 70.7. The outer probes here are at 64; those in the next loop are at 45 +
  // 45 = 90, though the upright square would contain them.
  for (auto [x, y] : {std::pair{200, 300}, {264, 300}, {200, 236}, {136, 300}, {200, 364}})
    EXPECT_TRUE(Near(image.At(x, y), testing::kRed)) << x << "," << y;
  for (auto [x, y] : {std::pair{245, 255}, {155, 255}, {245, 345}, {155, 345}})
    EXPECT_EQ(image.At(x, y), kBackgroundPixel) << x << "," << y;
}

// Output sizes and where the canvas must sit in them (left, top, width, height, scale).
struct LetterboxCase {
  int width, height;
  int left, top, canvasWidth, canvasHeight;
  // Output pixels per reference pixel: the smaller of width / 720 and height / 1280.
  float scale;
};

TEST_F(OffscreenTest, CanvasIsLetterboxedWithDarkerBars) {
  // For 1000 x 1000 the height decides: 1000 / 1280 = 0.78125. The canvas is then 720 * 0.78125 =
  // 562.5 wide, rounded to 563, and starts at (1000 - 563) / 2 = 218.5, cut to 218.
  const LetterboxCase cases[] = {
      {720, 1280, 0, 0, 720, 1280, 1.0f},        {360, 640, 0, 0, 360, 640, 0.5f},
      {1000, 1000, 218, 0, 563, 1000, 0.78125f}, {720, 1600, 0, 160, 720, 1280, 1.0f},
      {1920, 1080, 656, 0, 608, 1080, 0.84375f},
  };
  // A red square at the canvas's top-left corner and one at its bottom-right corner.
  const auto list =
      testing::ListOf({testing::SpriteItem(testing::Solid(testing::kRed),
                                           Affine2::Translate(20, 20) * Affine2::Scale(20, 20)),
                       testing::SpriteItem(testing::Solid(testing::kGreen),
                                           Affine2::Translate(700, 1260) * Affine2::Scale(20, 20))},
                      kBackground);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const auto image = Render(list, c.width, c.height);
    ASSERT_EQ(image.Width(), c.width);
    ASSERT_EQ(image.Height(), c.height);
    // The corner probes stay a pixel inside the canvas, since an edge that falls between two
    // pixels, as at 562.5, may be blended.
    EXPECT_TRUE(Near(image.At(c.left + 1, c.top + 1), testing::kRed));
    EXPECT_TRUE(Near(image.At(c.left + c.canvasWidth - 2, c.top + c.canvasHeight - 2), testing::kGreen));
    EXPECT_EQ(image.At(c.left + c.canvasWidth / 2, c.top + c.canvasHeight / 2), kBackgroundPixel);
    // The red square ends at reference x 40, so reference x 60 must already be background. This
    // catches a canvas that is placed correctly but whose contents are scaled wrongly.
    EXPECT_TRUE(Near(image.At(c.left + static_cast<int>(60 * c.scale), c.top + 1), kBackgroundPixel));
    const bool sideBars = c.left > 0, topBars = c.top > 0;
    // Without bars the probes below would land on the canvas itself.
    if (!sideBars && !topBars) continue;
    // Samples the middle of one bar and the mirrored point of the opposite one. Both must have the
    // same opaque colour, darker than the background but not black.
    const Rgba bar = sideBars ? image.At(c.left / 2, c.height / 2) : image.At(c.width / 2, c.top / 2);
    EXPECT_EQ(bar, (sideBars ? image.At(c.width - 1 - c.left / 2, c.height / 2)
                             : image.At(c.width / 2, c.height - 1 - c.top / 2)));
    EXPECT_LT(bar.r + bar.g + bar.b, kBackgroundPixel.r + kBackgroundPixel.g + kBackgroundPixel.b);
    EXPECT_GT(bar.b, 0);
    EXPECT_EQ(bar.a, 255);
  }
}

TEST_F(OffscreenTest, ItemColourTintsAndFadesTheSprite) {
  const auto image = Render(testing::ListOf(
      {testing::SpriteItem(testing::Solid(testing::kWhite),
                           Affine2::Translate(360, 640) * Affine2::Scale(50, 50), {1, 0.5f, 0, 0.5f})}));
  // White times the tint is (255, 128, 0); at half opacity over black that leaves about (128, 64,
  // 0). The result itself stays opaque.
  EXPECT_TRUE(Near(image.At(360, 640), {128, 64, 0, 255}, 3));
}

TEST_F(OffscreenTest, ClipRectScalesWithTheOutputAndCutsItems) {
  auto item = testing::SpriteItem(testing::Solid(testing::kRed),
                                  Affine2::Translate(360, 640) * Affine2::Scale(360, 640));
  // The clip holds x, y, width and height in reference pixels. At half scale it covers x 50..200
  // and y 100..300, and the probes sit one to two pixels on either side of those edges. The sprite
  // fills the whole canvas, so only the clip can let the background show.
  item.clip = engine::ScreenRect{100, 200, 300, 400};
  const auto image = Render(testing::ListOf({item}, kBackground), 360, 640);
  EXPECT_TRUE(Near(image.At(51, 101), testing::kRed));
  EXPECT_TRUE(Near(image.At(198, 298), testing::kRed));
  EXPECT_EQ(image.At(48, 150), kBackgroundPixel);
  EXPECT_EQ(image.At(150, 98), kBackgroundPixel);
  EXPECT_EQ(image.At(202, 150), kBackgroundPixel);
  EXPECT_EQ(image.At(150, 302), kBackgroundPixel);
}

TEST_F(OffscreenTest, ImageMadeAfterAnotherIsFreedShowsItsOwnPixels) {
  // The texture cache is keyed by image address; a new image may reuse a freed one's address.
  const Affine2 place = Affine2::Translate(360, 640) * Affine2::Scale(50, 50);
  auto red = testing::Solid(testing::kRed);
  EXPECT_TRUE(Near(Render(testing::ListOf({testing::SpriteItem(red, place)})).At(360, 640), testing::kRed));
  // The temporary draw list is gone by now, so this drops the test's last reference to the red
  // sprite and its address may be handed out again.
  red.reset();
  // Whether the allocator reuses the address is not certain, so several rounds give it more
  // chances. A stale cache entry would show red here.
  for (int i = 0; i < 4; ++i) {
    const auto blue = testing::Solid(testing::kBlue);
    EXPECT_TRUE(
        Near(Render(testing::ListOf({testing::SpriteItem(blue, place)})).At(360, 640), testing::kBlue));
  }
}

TEST_F(OffscreenTest, TextInkStaysInItsBoxAndFollowsTheAlignment) {
  // Box: x 60..660, y 600..680.
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    SCOPED_TRACE(static_cast<int>(align));
    // The box is 600 x 80 around (360, 640). The text begins and ends with an H, whose upright
    // stems put ink close to both ends of the line, so the gaps measured below reflect the
    // alignment.
    const auto image =
        Render(testing::ListOf({testing::TextItem("H 육각 ろっかく H", 360, 640, 600, 80, 40, align)}));
    const auto ink = InkOf(image, testing::kBlack);
    ASSERT_TRUE(ink.box.has_value());
    EXPECT_GE(ink.box->left, 60);
    EXPECT_LE(ink.box->right, 660);
    EXPECT_GE(ink.box->top, 600);
    EXPECT_LE(ink.box->bottom, 680);
    EXPECT_GT(ink.box->Height(), 25);
    // The unused width on each side of the ink: nearly none on the aligned side, and about equal
    // on both when centred.
    const int leftGap = ink.box->left - 60, rightGap = 660 - ink.box->right;
    if (align == TextAlign::Left) {
      EXPECT_LT(leftGap, 8);
    } else if (align == TextAlign::Right) {
      EXPECT_LT(rightGap, 8);
    } else {
      EXPECT_NEAR(leftGap, rightGap, 8);
    }
    // Centred vertically: ink of a mixed line sits around the box's middle.
    EXPECT_NEAR((ink.box->top + ink.box->bottom) / 2.0, 640, 8);
  }
}

TEST_F(OffscreenTest, EveryScriptHasRealGlyphs) {
  // A missing glyph draws the same empty box for every character, so two characters of a script
  // must differ.
  const std::pair<const char*, const char*> pairs[] = {{"A", "B"}, {"가", "나"}, {"あ", "い"}, {"カ", "ナ"}};
  // These two languages cover both faces, because Japanese is drawn with the same face as English;
  // the next test checks that.
  for (const std::string language : {"en", "ko"})
    for (auto [first, second] : pairs) {
      SCOPED_TRACE(language + " " + first);
      const auto a =
          Render(testing::ListOf({testing::TextItem(first, 360, 640, 200, 100, 60)}), 720, 1280, language);
      const auto b =
          Render(testing::ListOf({testing::TextItem(second, 360, 640, 200, 100, 60)}), 720, 1280, language);
      // Rules out a blank first picture, which would also differ from the second one.
      EXPECT_GT(InkOf(a, testing::kBlack).count, 100);
      EXPECT_NE(a.Pixels(), b.Pixels());
    }
}

TEST_F(OffscreenTest, KoreanUsesTheKoreanFaceAndOthersTheJapaneseOne) {
  // These characters are drawn differently in the Korean and the Japanese designs.
  const auto list = testing::ListOf({testing::TextItem("化述", 360, 640, 400, 200, 120)});
  const auto korean = Render(list, 720, 1280, "ko");
  EXPECT_NE(korean.Pixels(), Render(list, 720, 1280, "ja").Pixels());
  // Equal bytes here also show that the difference above comes from the face and not from
  // variation between renders.
  EXPECT_EQ(Render(list, 720, 1280, "ja").Pixels(), Render(list, 720, 1280, "en").Pixels());
}

TEST_F(OffscreenTest, TextIsRasterizedAtTheOutputSize) {
  const auto list = testing::ListOf({testing::TextItem("Sharp 선명 くっきり", 360, 640, 600, 80, 36)});
  // The second output is twice the reference size, so the ink must double too. The height gets the
  // wider tolerance because it spans far fewer pixels, and a pixel of rounding weighs more there.
  const auto small = InkOf(Render(list, 720, 1280), testing::kBlack);
  const auto large = InkOf(Render(list, 1440, 2560), testing::kBlack);
  ASSERT_TRUE(small.box && large.box);
  EXPECT_NEAR(large.box->Height(), 2.0 * small.box->Height(), 0.1 * small.box->Height());
  EXPECT_NEAR(large.box->Width(), 2.0 * small.box->Width(), 0.05 * small.box->Width());
  // Edges stay crisp: the share of fully covered pixels does not fall as it would in an upscale.
  auto solidShare = [](const engine::Image& image, const testing::Ink& ink) {
    // Red above 245 is taken as full coverage, and dividing by the ink count makes the two sizes
    // comparable. At double size the filled area grows about fourfold but the edges only twofold,
    // so glyphs drawn afresh have a larger solid share.
    long solid = 0;
    for (const Rgba& p : image.Pixels()) solid += p.r > 245;
    return static_cast<double>(solid) / ink.count;
  };
  const auto smallImage = Render(list, 720, 1280), largeImage = Render(list, 1440, 2560);
  EXPECT_GT(solidShare(largeImage, large), solidShare(smallImage, small));
}

TEST_F(OffscreenTest, TextTakesItsColourBoldnessAndOutline) {
  // The variants are copies of one item, so a difference in ink can come only from the boldness or
  // the outline.
  auto plain = testing::TextItem("Outline 테두리 ふち", 360, 640, 600, 100, 48);
  plain.color = {1, 0, 0, 1};
  auto bold = plain;
  bold.bold = true;
  auto outlined = plain;
  outlined.outline = engine::Color{0, 1, 0, 1};
  outlined.outlineWidth = 3;
  const auto plainImage = Render(testing::ListOf({plain}));
  const auto plainInk = InkOf(plainImage, testing::kBlack);
  // Smoothed edges of pure red text on black mix only those two colours, so no pixel may contain
  // any green.
  for (const Rgba& p : plainImage.Pixels()) EXPECT_EQ(p.g, 0);
  EXPECT_GT(InkOf(Render(testing::ListOf({bold})), testing::kBlack).count, plainInk.count * 1.15);

  const auto outlinedImage = Render(testing::ListOf({outlined}));
  const auto outlinedInk = InkOf(outlinedImage, testing::kBlack);
  long green = 0, red = 0;
  for (const Rgba& p : outlinedImage.Pixels()) {
    // Only nearly pure pixels are counted; blends where the outline meets the text fall into
    // neither sum. Both limits must hold, so the outline has to be there without covering the
    // letters.
    green += p.g > 200 && p.r < 60;
    red += p.r > 200 && p.g < 60;
  }
  EXPECT_GT(green, plainInk.count / 2);
  EXPECT_GT(red, plainInk.count / 4);
  ASSERT_TRUE(plainInk.box && outlinedInk.box);
  // An outline of 3 pixels on both sides adds 6 to each dimension at this scale of 1.
  EXPECT_NEAR(outlinedInk.box->Width(), plainInk.box->Width() + 6, 2);
  EXPECT_NEAR(outlinedInk.box->Height(), plainInk.box->Height() + 6, 2);
}

// Runs the sample scene for one fixed step on a manual clock, so each call starts from the same
// state. The engine and its services end with this function, so the returned list has to be
// drawable without them.
engine::DrawList SampleList(const std::string& language = "en") {
  engine::ManualClock clock{engine::DateTime(2026, 1, 1)};
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  engine::EngineServices services;
  services.clock = &clock;
  services.audio = &audio;
  services.urls = &urls;
  services.language = language;
  engine::Engine engine(services);
  engine.RegisterScene("Sample", testing::BuildSampleScene);
  engine.LoadScene("Sample");
  engine.Frame(1.0 / 60);
  return engine::BuildDrawList(engine.scene());
}

TEST_F(OffscreenTest, SampleSceneRendersTheSameBytesEveryTime) {
  const auto list = SampleList();
  // At 540 x 960 the scale is 3/4, so the button probe below moves from reference (250, 1200) to
  // (187, 900).
  const auto first = RenderOffscreen(list, "en", 540, 960);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->Pixels(), RenderOffscreen(list, "en", 540, 960)->Pixels());
  // The fixture's renderer must match the one-off function, and its second pass must match its
  // first although the renderer has already drawn the list once.
  EXPECT_EQ(first->Pixels(), Render(list, 540, 960).Pixels());
  EXPECT_EQ(first->Pixels(), Render(list, 540, 960).Pixels());
  // The play button (canvas centre (0, -560), 360 x 110) is orange.
  EXPECT_TRUE(Near(first->At(250 * 3 / 4, 1200 * 3 / 4), engine::Color::FromHex(0xf2a33a).ToRgba(), 4));
  EXPECT_GT(InkOf(*first, engine::Color::FromHex(0x0b1026).ToRgba()).count, 540 * 960 / 5);
}

TEST_F(OffscreenTest, NoSizeNoPicture) {
  // Calls the renderer directly, because the fixture's Render treats a missing image as a failure.
  EXPECT_FALSE(renderer.Render(engine::DrawList{}, "en", 0, 100).has_value());
  EXPECT_FALSE(renderer.Render(engine::DrawList{}, "en", 100, -1).has_value());
}

TEST(OffscreenFontsTest, MissingFontsFailWithAClearMessage) {
  // In this style the child process runs the test program afresh, so fontconfig reads its settings
  // there for the first time. A plain fork could inherit fonts that earlier tests had already
  // loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto config = std::filesystem::path(::testing::TempDir()) / "no-fonts.conf";
  // The configuration lists no font directories, so every lookup fails. The temporary stream
  // closes at the end of the statement, which puts the file on disk before the child needs it.
  std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  // The variables are set only in the child, so other tests keep their fonts. Exit code 3 means
  // the render returned no image; a crash or a successful render ends differently, and the message
  // must also appear on stderr.
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::exit(RenderOffscreen(engine::DrawList{}, "en", 72, 128).has_value() ? 0 : 3);
      },
      ::testing::ExitedWithCode(3), "font not found: Noto Sans CJK JP Regular.*fonts-noto-cjk");
}

}  // namespace
}  // namespace platform
