// Renders every generated sprite onto one night-blue contact sheet, plus a mock game screen.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/effects_art.h"
#include "art/palette.h"
#include "art/tile_art.h"
#include "art/ui_art.h"
#include "engine/png_writer.h"

namespace {

using art::IconId;

// Sheet pixels per world unit: the world camera shows 20 units on a 1280-pixel-high canvas.
constexpr float kWorldPx = 64.0f;

// Colour already multiplied by its alpha. Averaging in this form keeps the colour stored in
// transparent pixels from bleeding into a sprite's edges.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

// Takes the nearest pixel without blending; u and v are pixel coordinates, not fractions of the
// image. The clamp keeps the index inside the image for a coordinate that falls on or past its
// border.
Premultiplied Sample(const engine::Image& image, float u, float v) {
  const int x = std::clamp(static_cast<int>(u), 0, image.Width() - 1);
  const int y = std::clamp(static_cast<int>(v), 0, image.Height() - 1);
  const engine::Rgba& px = image.At(x, y);
  const float a = px.a / 255.0f;
  return {px.r / 255.0f * a, px.g / 255.0f * a, px.b / 255.0f * a, a};
}

// Draws `sprite` with its pivot at sheet pixel (cx, cy), `scale` times its natural size at
// `pxPerUnit` sheet pixels per sprite unit, turned by `degrees`; averaged over sub-samples.
void Draw(engine::Image& sheet, const engine::Sprite& sprite, float cx, float cy, float pxPerUnit,
          float scale = 1.0f, float degrees = 0.0f) {
  const engine::Image& image = *sprite.image.Pixels();
  // Example: a sprite with 128 pixels per unit, drawn at 64 sheet pixels per unit and scale 1,
  // gives k = 0.5, so two image pixels fall on one sheet pixel.
  const float k = pxPerUnit * scale / sprite.pixelsPerUnit;  // sheet pixels per image pixel
  const float radians = degrees * 3.14159265f / 180.0f, c = std::cos(radians), s = std::sin(radians);
  // pivotY counts up from the bottom while image rows count down, hence the flip: pivotY 0.25 in
  // an image 100 pixels high is row 75.
  const float pivotU = sprite.pivotX * image.Width(), pivotV = (1.0f - sprite.pivotY) * image.Height();
  // The scaled diagonal is the farthest a corner can lie from a pivot inside the image, so the box
  // around (cx, cy) holds the sprite at any angle.
  const float reach = std::hypot(image.Width(), image.Height()) * k;
  // Shrinking needs more samples to avoid skipping image pixels: k = 0.5 gives 2 x 2 per sheet
  // pixel, k of 1 or more gives a single one, and the cap of 4 limits the work to 16.
  const int taps = std::clamp(static_cast<int>(std::ceil(1.0f / k)), 1, 4);
  // The bounds are cut to the sheet, so a sprite that hangs over the border is cropped and At() is
  // not asked for a pixel outside.
  for (int y = std::max(0, int(cy - reach)); y < std::min(sheet.Height(), int(cy + reach)); ++y) {
    for (int x = std::max(0, int(cx - reach)); x < std::min(sheet.Width(), int(cx + reach)); ++x) {
      Premultiplied sum;
      for (int j = 0; j < taps; ++j) {
        for (int i = 0; i < taps; ++i) {
          const float dx = x + (i + 0.5f) / taps - cx, dy = y + (j + 0.5f) / taps - cy;
          // Works backwards from the sheet to the image: the offset from the pivot is rotated,
          // divided by k and moved to the pivot's pixel. As rows run downwards, positive degrees
          // turn the sprite counterclockwise on the sheet.
          const float u = (c * dx - s * dy) / k + pivotU, v = (s * dx + c * dy) / k + pivotV;
          // Samples outside the image add nothing but still count in n below, which is what
          // softens the border of a turned or shrunken sprite.
          if (u < 0 || v < 0 || u >= image.Width() || v >= image.Height()) continue;
          const Premultiplied p = Sample(image, u, v);
          sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
      }
      const float n = static_cast<float>(taps * taps);
      const float a = sum.a / n;
      if (a <= 0) continue;
      engine::Rgba& d = sheet.At(x, y);
      const float keep = 1.0f - a;
      // Source-over blending. src is a premultiplied sum, so it is divided by n but not by alpha
      // again. With dst 51, an average colour of 0.5 and alpha 0.5, the result is (0.5 + 0.2 *
      // 0.5) * 255 = 153.
      auto mix = [&](uint8_t dst, float src) {
        return static_cast<uint8_t>(
            std::clamp(std::lround((src / n + dst / 255.0f * keep) * 255.0f), 0L, 255L));
      };
      d = {mix(d.r, sum.r), mix(d.g, sum.g), mix(d.b, sum.b), 255};
    }
  }
}

// A tile as the board shows it: body, then the front sprite at its scale.
void DrawTile(engine::Image& sheet, int skin, float cx, float cy, float px, bool lit, int lock = 0,
              bool hidden = false, float spin = 0.0f) {
  // The states have an order of precedence: hidden hides everything else, then a lock, then the
  // lit face. A locked tile shows its lit or unlit sprite at full size under the lock; an unlocked
  // lit one lays the scaled lit sprite over the unlit body, and spin matters only there.
  const art::SkinArt faces = art::SkinFaces(skin);
  if (hidden) return Draw(sheet, *art::HiddenFace(), cx, cy, px);
  Draw(sheet, lit && lock > 0 ? *faces.lit : *faces.unlit, cx, cy, px);
  if (lock > 0) return Draw(sheet, *art::LockOverlay(lock), cx, cy, px);
  if (lit) Draw(sheet, *faces.lit, cx, cy, px, art::SkinFrontScale(skin), faces.spins ? spin : 0.0f);
}

// Eight pairs to a row, unlit on the left and lit on the right, with pairs 2.2 cells apart to
// leave a gap. Skin 9 lands in column 1, row 1. The returned top counts full rows, so kSkinCount
// has to be a multiple of 8 for the next section to start below the last one.
float DrawSkins(engine::Image& sheet, float top) {
  constexpr int kColumns = 8;
  const float cell = 2.35f * kWorldPx;
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    const float x = 40 + (skin % kColumns) * cell * 2.2f + cell * 0.5f;
    const float y = top + (skin / kColumns) * cell + cell * 0.5f;
    DrawTile(sheet, skin, x, y, kWorldPx, false);
    // The 20 degree turn shows up only on skins whose faces spin.
    DrawTile(sheet, skin, x + cell, y, kWorldPx, true, 0, false, 20.0f);
  }
  return top + (art::kSkinCount / kColumns) * cell + 30;
}

// Five states per skin: unlit with lock 1, lit with lock 2, unlit and lit with lock 3, then
// hidden. Groups are 5.4 cells apart, five for the tiles and the rest as a gap. The listed numbers
// must stay below art::kSkinCount.
float DrawStates(engine::Image& sheet, float top) {
  const float cell = 2.35f * kWorldPx;
  const int skins[] = {0, 3, 9, 26, 44, 58, 70, 77};
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 4; ++k) {
      const int skin = skins[row * 4 + k];
      const float y = top + row * cell + cell * 0.5f;
      const float x0 = 40 + k * cell * 5.4f + cell * 0.5f;
      DrawTile(sheet, skin, x0, y, kWorldPx, false, 1);
      DrawTile(sheet, skin, x0 + cell, y, kWorldPx, true, 2);
      DrawTile(sheet, skin, x0 + 2 * cell, y, kWorldPx, false, 3);
      DrawTile(sheet, skin, x0 + 3 * cell, y, kWorldPx, true, 3);
      DrawTile(sheet, skin, x0 + 4 * cell, y, kWorldPx, false, 0, true);
    }
  }
  return top + 2 * cell + 30;
}

// Thirteen icons to a row. The returned top allows for two rows, so more than 26 icons would run
// into the widgets.
float DrawIcons(engine::Image& sheet, float top) {
  constexpr int kSize = 96;
  for (int i = 0; i < art::kIconCount; ++i) {
    const float x = 40 + (i % 13) * (kSize + 40) + kSize * 0.5f;
    const float y = top + (i / 13) * (kSize + 30) + kSize * 0.5f;
    const engine::SpriteRef icon = art::Icon(static_cast<IconId>(i), kSize);
    // The clock face goes down first so that the hand, drawn next, lies on top of it.
    if (static_cast<IconId>(i) == IconId::kClockHand)
      Draw(sheet, *art::Icon(IconId::kClockFace, kSize), x, y, 1);
    // Draw places the pivot, not the middle, at the given point. The shift makes up for an
    // off-centre pivot: at pivotY 0.25 the point moves 24 pixels down, which centres an unturned
    // 96-pixel icon in its cell.
    Draw(sheet, *icon, x, y - (icon->pivotY - 0.5f) * kSize, 1, 1.0f,
         i == int(IconId::kClockHand) ? 40.0f : 0.0f);
  }
  return top + 2 * (kSize + 30) + 20;
}

// Widgets are drawn at one sheet pixel per sprite unit, not at kWorldPx. The inset panel shares
// its centre with the larger one to show the two nested.
float DrawWidgets(engine::Image& sheet, float top) {
  Draw(sheet, *art::Panel(420, 280), 40 + 226, top + 156, 1);
  Draw(sheet, *art::Panel(360, 120, art::PanelStyle::kInset), 40 + 226, top + 156, 1);
  Draw(sheet, *art::Panel(240, 120), 640, top + 100, 1);
  const art::ButtonStyle styles[] = {art::ButtonStyle::kPrimary, art::ButtonStyle::kSecondary,
                                     art::ButtonStyle::kSuccess, art::ButtonStyle::kDanger,
                                     art::ButtonStyle::kNeutral, art::ButtonStyle::kDisabled};
  for (int i = 0; i < 6; ++i) {
    const float x = 920 + i * 250;
    Draw(sheet, *art::Button(220, 84, styles[i], false), x, top + 60, 1);
    Draw(sheet, *art::Button(220, 84, styles[i], true), x, top + 170, 1);
  }
  Draw(sheet, *art::Highlight(200, 90), 1300, top + 290, 1);
  for (int i = 0; i < 2; ++i) {
    const float x = 920 + i * 140, y = top + 290;
    Draw(sheet, *art::RoundButton(110, art::ButtonStyle::kSecondary, i == 1), x, y, 1);
    Draw(sheet, *art::Icon(IconId::kPause, 60), x, y + (i == 1 ? -1 : 4), 1);
  }
  return top + 360;
}

// These sprites are measured in world units, so they are drawn at kWorldPx like the tiles.
float DrawEffects(engine::Image& sheet, float top) {
  const float y = top + 70;
  Draw(sheet, *art::SoftGlow(), 110, y, kWorldPx);
  Draw(sheet, *art::Sparkle(), 260, y, kWorldPx, 1.6f);
  Draw(sheet, *art::RingWave(), 410, y, kWorldPx);
  for (int i = 0; i < art::kCrackShardVariants; ++i)
    Draw(sheet, *art::CrackShard(i), 540 + i * 70, y, kWorldPx, 2.0f);
  return top + 150;
}

// A 720 x 1280 game screen at canvas scale: top bar, a board and the item buttons.
void DrawMockScreen(engine::Image& sheet, float left, float top) {
  const float cx = left + 360, cy = top + 640;
  Draw(sheet, *art::Background(720, 1280), cx, cy, 1);
  Draw(sheet, *art::Panel(680, 110), cx, top + 80, 1);
  Draw(sheet, *art::Icon(IconId::kCoin, 64), left + 90, top + 80, 1);
  Draw(sheet, *art::RoundButton(84, art::ButtonStyle::kSecondary, false), left + 640, top + 80, 1);
  Draw(sheet, *art::Icon(IconId::kPause, 48), left + 640, top + 78, 1);
  for (int s = 0; s < 3; ++s) {
    Draw(sheet, *art::Icon(s < 2 ? IconId::kStarFilled : IconId::kStarEmpty, 56), cx - 70 + s * 70, top + 80,
         1);
  }
  const float board = 0.85f, px = kWorldPx * board;
  int n = 0;
  for (int q = -2; q <= 2; ++q) {
    for (int r = -2; r <= 2; ++r) {
      // Dropping cells with |q + r| above 2 cuts six corners off the 5 x 5 grid and leaves a
      // hexagon of 19 tiles.
      if (std::abs(q + r) > 2) continue;
      const float x = q * 1.732f, y = r * 2.0f + q * 1.0f;  // flat-top lattice, neighbours 2 apart
      // n numbers the tiles in drawing order and picks the special ones: 3 and 12 are locked, 8 is
      // hidden. Tiles whose n is a multiple of 3 are unlit, so both locked ones are.
      const int lock = n == 3 ? 2 : (n == 12 ? 1 : 0);
      DrawTile(sheet, 0, cx + x * px, cy - 40 - y * px, px, (n * 7) % 3 != 0, lock, n == 8, n * 30.0f);
      ++n;
    }
  }
  // Same formula as the tiles at q = 1, r = 0, so the hand's pivot sits on that tile's centre.
  Draw(sheet, *art::Icon(IconId::kHand, 90), cx + 1.732f * px, cy - 40 - 1.0f * px, 1);
  const IconId items[] = {IconId::kHint, IconId::kTurn, IconId::kReturn};
  for (int i = 0; i < 3; ++i) {
    const float x = cx - 200 + i * 200, y = top + 1150;
    Draw(sheet, *art::Button(170, 120, art::ButtonStyle::kNeutral, i == 1), x, y, 1);
    Draw(sheet, *art::Icon(items[i], 80), x, y + (i == 1 ? -2 : 3), 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artsheet OUT.png\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  // Asking for all faces before any drawing keeps the measured time to the skins alone.
  for (int skin = 0; skin < art::kSkinCount; ++skin) art::SkinFaces(skin);
  const double skinMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("80 skins generated in %.0f ms (%.1f ms per skin)\n", skinMs, skinMs / art::kSkinCount);

  constexpr int kWidth = 3500, kHeight = 2760;
  engine::Image sheet = *art::Background(kWidth, kHeight)->image.Pixels();
  // Each section returns where the next may start, so the calls must keep this order. With 80
  // skins the tops are 30, 1564, about 1895, 2167 and 2527, and the effects end near 2677, inside
  // kHeight.
  float y = DrawSkins(sheet, 30);
  y = DrawStates(sheet, y);
  y = DrawIcons(sheet, y);
  y = DrawWidgets(sheet, y);
  DrawEffects(sheet, y);
  // Covers x 2740 to 3460 and y 30 to 1310, to the right of the skin rows and above the wider
  // state rows.
  DrawMockScreen(sheet, kWidth - 760, 30);
  if (!engine::WritePng(sheet, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
