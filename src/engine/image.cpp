// Colour conversions, image storage and pictures drawn on demand.
#include "engine/image.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/drawing_threads.h"

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Rgba Color::ToRgba() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::FromHex(uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Drawing holds `drawing`; `pixels` is read and set under `holding` alone, so asking whether a
// picture is drawn never waits for a drawing in progress.
struct Picture::State {
  int width = 0, height = 0;
  Draw draw;  // empty for given pixels
  DrawSmaller drawSmaller;
  std::mutex sizing;                              // guards `smaller`
  std::map<int, std::shared_ptr<State>> smaller;  // by steps; of whole halvings, only the first
  std::mutex drawing;
  mutable std::mutex holding;
  std::shared_ptr<const Image> pixels;
  bool everDrawn = false;
  std::atomic<bool> inProgress{false};  // `draw` runs (under `drawing`)
  std::atomic<bool> expected{false};    // a thread is about to draw it ahead

  std::shared_ptr<const Image> DrawNow() {
    inProgress = true;
    auto drawn = HoldFirst(std::make_shared<const Image>(draw()));
    expected = false;
    inProgress = false;
    return drawn;
  }

  std::shared_ptr<const Image> Held() const {
    std::lock_guard lock(holding);
    return pixels;
  }
  void Hold(std::shared_ptr<const Image> image) {
    std::lock_guard lock(holding);
    pixels = std::move(image);
  }
  // The held pixels, else `drawn` once it is held.
  std::shared_ptr<const Image> HoldFirst(std::shared_ptr<const Image> drawn) {
    std::lock_guard lock(holding);
    if (!pixels) pixels = std::move(drawn);
    everDrawn = true;
    return pixels;
  }
  // The smaller picture of `steps` when made, else null.
  std::shared_ptr<State> Made(int steps) {
    if (!drawSmaller && steps > kStepsPerHalving) {
      const std::shared_ptr<State> half = Made(kStepsPerHalving);
      return half ? half->Made(steps - kStepsPerHalving) : nullptr;
    }
    std::lock_guard lock(sizing);
    const auto it = smaller.find(steps);
    return it == smaller.end() ? nullptr : it->second;
  }
  void ReleaseAll() {
    if (draw) Hold(nullptr);
    std::lock_guard lock(sizing);
    for (auto& [steps, state] : smaller) state->ReleaseAll();
  }
  // Pixels still held (drawn ahead and not yet taken) are kept: they count as drawn.
  void ForgetDrawn() {
    if (draw) {
      std::lock_guard lock(holding);
      everDrawn = false;
    }
    std::lock_guard lock(sizing);
    for (auto& [steps, state] : smaller) state->ForgetDrawn();
  }
};

namespace {

// The coverage-weighted mean of up to four pixels; transparent black when none covers.
Rgba CoverageMean(std::initializer_list<const Rgba*> pixels) {
  int r = 0, g = 0, b = 0, alpha = 0, count = 0;
  for (const Rgba* p : pixels) {
    r += p->r * p->a;
    g += p->g * p->a;
    b += p->b * p->a;
    alpha += p->a;
    ++count;
  }
  if (alpha == 0) return {0, 0, 0, 0};
  const auto mean = [alpha](int sum) { return static_cast<uint8_t>((sum + alpha / 2) / alpha); };
  return {mean(r), mean(g), mean(b), static_cast<uint8_t>((alpha + count / 2) / count)};
}

// The same for a full 2 x 2 block, without dividing where all four are opaque or all transparent
// (most of a sprite): there the weighted mean is the plain one.
Rgba BlockMean(const Rgba& a, const Rgba& b, const Rgba& c, const Rgba& d) {
  const int alpha = a.a + b.a + c.a + d.a;
  if (alpha == 0) return {0, 0, 0, 0};
  if (alpha == 4 * 255) {
    const auto mean = [](int sum) { return static_cast<uint8_t>((sum + 2) / 4); };
    return {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b), 255};
  }
  return CoverageMean({&a, &b, &c, &d});
}

}  // namespace

Image HalfSize(const Image& image) {
  const int width = (image.Width() + 1) / 2, height = (image.Height() + 1) / 2;
  Image half(width, height);
  for (int y = 0; y < height; ++y) {
    const int top = 2 * y, bottom = std::min(top + 1, image.Height() - 1);
    const bool tall = bottom != top;
    for (int x = 0; x < width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, image.Width() - 1);
      const bool wide = right != left;
      const Rgba* a = &image.At(left, top);
      const Rgba* b = &image.At(right, top);
      const Rgba* c = &image.At(left, bottom);
      const Rgba* d = &image.At(right, bottom);
      half.At(x, y) = wide && tall ? BlockMean(*a, *b, *c, *d)
                      : wide       ? CoverageMean({a, b})
                      : tall       ? CoverageMean({a, c})
                                   : CoverageMean({a});
    }
  }
  return half;
}

Picture::Picture(std::shared_ptr<const Image> drawn) {
  if (!drawn) return;
  state_ = std::make_shared<State>();
  state_->width = drawn->Width();
  state_->height = drawn->Height();
  state_->pixels = std::move(drawn);
}

Picture::Picture(int width, int height, Draw draw, DrawSmaller drawSmaller)
    : state_(std::make_shared<State>()) {
  state_->width = width;
  state_->height = height;
  state_->draw = std::move(draw);
  state_->drawSmaller = std::move(drawSmaller);
}

int Picture::Width() const { return state_ ? state_->width : 0; }
int Picture::Height() const { return state_ ? state_->height : 0; }

std::shared_ptr<const Image> Picture::Pixels() const {
  if (!state_) return nullptr;
  if (auto held = state_->Held()) return held;
  std::lock_guard lock(state_->drawing);
  if (auto held = state_->Held()) return held;  // drawn ahead while this call waited
  return state_->DrawNow();
}

void Picture::DrawAhead() const {
  if (!state_) return;
  std::unique_lock lock(state_->drawing, std::try_to_lock);
  if (lock.owns_lock() && !state_->Held()) state_->DrawNow();
  state_->expected = false;  // drawn now, before, or by the thread drawing it at this moment
}

void Picture::ExpectDrawingAhead() const {
  if (state_ && state_->draw && !state_->Held()) state_->expected = true;
}

bool Picture::IsBeingDrawn() const { return state_ && (state_->inProgress || state_->expected); }

bool Picture::IsDrawn() const { return state_ && state_->Held() != nullptr; }

bool Picture::WasEverDrawn() const {
  if (!state_) return false;
  std::lock_guard lock(state_->holding);
  return state_->everDrawn || state_->pixels;
}

void Picture::Release() const {
  if (state_) state_->ReleaseAll();
}

void Picture::ForgetDrawing(const std::weak_ptr<const void>& identity) {
  // An identity is always a picture's state.
  if (const auto state = std::static_pointer_cast<const State>(identity.lock()))
    std::const_pointer_cast<State>(state)->ForgetDrawn();
}

namespace {

float ScaleAfter(int steps) { return std::exp2(-static_cast<float>(steps) / Picture::kStepsPerHalving); }

// A side after `steps`, as the halvings round odd sides up.
int SideAfter(int side, int steps) {
  return side == 0 ? 0 : std::max(1, static_cast<int>(std::ceil(side * ScaleAfter(steps))));
}

}  // namespace

Picture Picture::Smaller(int steps) const {
  if (state_ && !state_->drawSmaller) steps -= steps % kStepsPerHalving;
  if (!state_ || steps <= 0) return *this;
  if (!state_->drawSmaller && steps > kStepsPerHalving) return Halved().Smaller(steps - kStepsPerHalving);
  Picture smaller;
  std::lock_guard lock(state_->sizing);
  std::shared_ptr<State>& made = state_->smaller[steps];
  if (!made) {
    const int width = SideAfter(Width(), steps), height = SideAfter(Height(), steps);
    Draw draw;
    if (state_->drawSmaller) {
      draw = [drawSmaller = state_->drawSmaller, width, height, scale = ScaleAfter(steps)] {
        return drawSmaller(width, height, scale);
      };
    } else {
      const std::weak_ptr<State> full = state_;
      draw = [full] {
        const std::shared_ptr<State> state = full.lock();
        if (!state) return Image();
        if (auto held = state->Held()) return HalfSize(*held);
        if (state->inProgress) {  // drawn ahead at this moment: its pixels come soon
          std::lock_guard drawn(state->drawing);
          if (auto held = state->Held()) return HalfSize(*held);
        }
        return HalfSize(state->draw());
      };
    }
    made = Picture(width, height, std::move(draw)).state_;
  }
  smaller.state_ = made;
  return smaller;
}

int Picture::StepsToShow(float shownWidth, float shownHeight) const {
  if (!state_) return 0;
  const int step = state_->drawSmaller ? 1 : kStepsPerHalving;
  int steps = 0;
  while (steps + step <= kMostSteps && SideAfter(Width(), steps + step) >= shownWidth &&
         SideAfter(Height(), steps + step) >= shownHeight)
    steps += step;
  return steps;
}

int Picture::DrawnStepsUpTo(int steps) const {
  if (!state_) return -1;
  const int step = state_->drawSmaller ? 1 : kStepsPerHalving;
  for (int at = steps - steps % step; at > 0; at -= step)
    if (const auto made = state_->Made(at); made && made->Held()) return at;
  return IsDrawn() ? 0 : -1;
}

namespace {
std::atomic<int> mostDrawingThreads{4};
}  // namespace

// The helpers are kept drawing threads; one that comes late finds every picture taken and
// leaves at once, so the caller waits only for pictures being drawn.
void DrawTogether(std::span<const Picture> pictures, int threads) {
  struct Batch {
    std::vector<Picture> pictures;
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable drawn;
    size_t done = 0;
    void DrawSome() {
      for (size_t i = next++; i < pictures.size(); i = next++) {
        pictures[i].DrawAhead();
        std::lock_guard lock(mutex);
        if (++done == pictures.size()) drawn.notify_all();
      }
    }
  };
  const auto batch = std::make_shared<Batch>();
  batch->pictures.assign(pictures.begin(), pictures.end());
  threads = std::clamp(std::min(threads, static_cast<int>(pictures.size())), 1, MostDrawingThreads());
  for (int t = 1; t < threads; ++t) OnDrawingThread([batch] { batch->DrawSome(); });
  batch->DrawSome();
  std::unique_lock lock(batch->mutex);
  batch->drawn.wait(lock, [&] { return batch->done == batch->pictures.size(); });
}

void LimitDrawingThreads(int most) { mostDrawingThreads = std::max(1, most); }
int MostDrawingThreads() { return mostDrawingThreads; }

}  // namespace engine
