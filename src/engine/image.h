// A plain RGBA picture in memory: what procedural art produces and renderers upload.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Straight (non-premultiplied) 8-bit RGBA colour.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// Linear colour with components in 0..1, used for tints and by the art generators.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  Rgba ToRgba() const;
  static Color FromHex(uint32_t rgb, float alpha = 1.0f);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Row-major pixels, top row first.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const std::vector<Rgba>& Pixels() const { return pixels_; }
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

// Half the size in each direction (odd sides round up), each pixel the mean of the 2 x 2 it covers,
// weighted by coverage so that transparent neighbours do not darken edges.
Image HalfSize(const Image& image);

// A sprite's pixels: given, or drawn the first time they are needed. The size is known without
// drawing; drawn pixels are kept until released (and then drawn again if asked for). Copies share
// one picture; every member may be called from any thread.
class Picture {
 public:
  using Draw = std::function<Image()>;
  // Draws the same picture at width x height, `scale` times its full size each way.
  using DrawSmaller = std::function<Image(int width, int height, float scale)>;
  // Smaller sizes of a picture go down in steps of a quarter of a halving (about 16 % each way).
  static constexpr int kStepsPerHalving = 4;
  static constexpr int kMostSteps = 3 * kStepsPerHalving;  // down to an eighth each way

  Picture() = default;
  template <class Pixels>
  requires std::is_convertible_v<std::shared_ptr<Pixels>, std::shared_ptr<const Image>> Picture(
      std::shared_ptr<Pixels> drawn)
      : Picture(std::shared_ptr<const Image>(std::move(drawn))) {}
  Picture(std::shared_ptr<const Image> drawn);
  // `draw` must give an image of width x height, the same one every time; `drawSmaller`, when
  // given, draws it at the smaller sizes of `Smaller`, else those filter the full pixels.
  Picture(int width, int height, Draw draw, DrawSmaller drawSmaller = {});

  explicit operator bool() const { return state_ != nullptr; }
  int Width() const;
  int Height() const;
  bool Empty() const { return Width() == 0 || Height() == 0; }

  // The pixels, drawn now when they are not held; null for an empty picture. When another thread
  // is drawing the same picture ahead, waits for its drawing rather than drawing it twice.
  std::shared_ptr<const Image> Pixels() const;
  // Draws the pixels ahead of need unless they are held or being drawn (by anyone).
  void DrawAhead() const;
  // Says that a thread is about to call DrawAhead: until the pixels are drawn, they count as being
  // drawn (a renderer that shows large pictures once they are ready need not draw them itself).
  void ExpectDrawingAhead() const;
  bool IsDrawn() const;
  // Some thread draws the pixels at this moment, or is about to (ExpectDrawingAhead).
  bool IsBeingDrawn() const;
  // Drawn at some time, even if released since (its pixels went to a texture, say).
  bool WasEverDrawn() const;
  // Lets go of drawn pixels that can be drawn again, these and those of every smaller size; given
  // pixels are kept.
  void Release() const;

  // The same picture `steps` steps smaller, made once and shared by every copy (0: this one).
  // Drawn at that size when a smaller drawing was given; else only whole halvings are made (steps
  // round down to them), each the coverage-weighted half of the next larger one's pixels (which
  // are not kept for it).
  Picture Smaller(int steps) const;
  Picture Halved() const { return Smaller(kStepsPerHalving); }
  // The most steps whose picture still has the pixels of `shownWidth` x `shownHeight` each way:
  // the size to draw it at for showing it so.
  int StepsToShow(float shownWidth, float shownHeight) const;
  // The most steps, up to `steps`, of this picture or a smaller one whose pixels are held; -1
  // when none is.
  int DrawnStepsUpTo(int steps) const;

  // Names this picture in caches keyed across copies; expires with the last copy.
  std::weak_ptr<const void> Identity() const { return state_; }
  // For the picture named by `identity`, if it lives: forgets that it was drawn, at every size not
  // held now (a texture made of its pixels went), so that drawing ahead takes it again.
  static void ForgetDrawing(const std::weak_ptr<const void>& identity);
  const void* Key() const { return state_.get(); }

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Draws those of `pictures` not drawn yet ahead, on up to `threads` threads at once (this one
// among them, the others kept drawing threads: OnDrawingThread), and returns once all are drawn.
void DrawTogether(std::span<const Picture> pictures, int threads);
// At most this many threads draw pictures at once (1 where threads cannot be made, as in the browser).
void LimitDrawingThreads(int most);
int MostDrawingThreads();

// A picture placed in the world: how many pixels make one world unit, and where its pivot is
// (0..1 from the left and from the bottom; 0.5, 0.5 is the centre).
struct Sprite {
  std::string name;
  Picture image;
  float pixelsPerUnit = 100.0f;
  float pivotX = 0.5f, pivotY = 0.5f;

  float WidthUnits() const { return image.Width() / pixelsPerUnit; }
  float HeightUnits() const { return image.Height() / pixelsPerUnit; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
