// Drawing a draw list with SDL: letterbox and background, clipped textured quads, cached textures.
#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "engine/drawing_threads.h"
#include "engine/log.h"
#include "platform/sdl/pixel_blending.h"

namespace platform {

using engine::Color;
using engine::DrawItem;
using engine::TextAlign;
using engine::Vec2;

namespace {

constexpr uint64_t kTextKeepDraws = 120;  // a text not drawn for this many frames is freed
constexpr float kBarShade = 0.55f;        // the bars' brightness relative to the background
constexpr int kMaxPixelSize = 1024;
constexpr size_t kKeptFits = 2048;  // fits beyond this many are all forgotten
// Sprite textures beyond this many bytes give way, least recently drawn first (never this frame's).
constexpr size_t kSpriteTextureBudget = size_t{20} << 20;
constexpr int kPaintingThreads = 4;  // the pictures a frame lacks are painted on this many at once

SDL_Color ToSdl(Color color) {
  const engine::Rgba c = color.ToRgba();
  return {c.r, c.g, c.b, c.a};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

void PrepareTexture(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

// The corners of a local rectangle in output pixels, in the order of DrawItem::Corners.
std::vector<Vec2> OutputCorners(const engine::Affine2& toScreen, const Letterbox& box, Vec2 min, Vec2 max) {
  return {box.ToOutput(toScreen.Apply({min.x, max.y})), box.ToOutput(toScreen.Apply({max.x, max.y})),
          box.ToOutput(toScreen.Apply({max.x, min.y})), box.ToOutput(toScreen.Apply({min.x, min.y}))};
}

// The size a quad shows its texture at.
Vec2 Shown(const std::vector<Vec2>& corners) {
  return {std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y),
          std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y)};
}

std::vector<Vec2> Shifted(std::vector<Vec2> corners, Vec2 offset) {
  for (Vec2& corner : corners) corner = corner + offset;
  return corners;
}

struct AlignedCopy {
  SDL_FRect rect;
  double angle;
  SDL_RendererFlip flip;
};

// The copy that puts a texture on a quad whose sides follow the screen axes, flipped or turned by
// quarters, snapped to whole pixels; nothing for other quads. Corners are the texture's top-left, top-right,
// bottom-right and bottom-left.
std::optional<AlignedCopy> AsAlignedCopy(const std::vector<Vec2>& c) {
  const auto zero = [](float value) { return std::abs(value) < 1e-3f; };
  const Vec2 u = c[1] - c[0], v = c[3] - c[0], opposite = c[2] - c[1] - v;
  if (!zero(opposite.x) || !zero(opposite.y)) return std::nullopt;
  const Vec2 centre = (c[0] + c[2]) * 0.5f;
  AlignedCopy copy{};
  float width = 0, height = 0;
  if (zero(u.y) && zero(v.x)) {
    width = std::abs(u.x);
    height = std::abs(v.y);
    copy.angle = 0;
    copy.flip = static_cast<SDL_RendererFlip>((u.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                              (v.y < 0 ? SDL_FLIP_VERTICAL : 0));
  } else if (zero(u.x) && zero(v.y)) {
    // Turned clockwise by 90 the texture's rows run down and its columns left; by 270, up and right.
    width = std::abs(u.y);
    height = std::abs(v.x);
    copy.angle = u.y > 0 ? 90 : 270;
    copy.flip = (copy.angle == 90) == (v.x < 0) ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
  } else {
    return std::nullopt;
  }
  // Whole output pixels: edges land where rounding puts them, the same on every renderer.
  const float left = std::round(centre.x - width / 2), top = std::round(centre.y - height / 2);
  copy.rect = {left, top, std::round(centre.x + width / 2) - left, std::round(centre.y + height / 2) - top};
  return copy;
}

// The formats sprite textures are made in. Drawing into a window, the processor renderer converts
// every pixel it copies from another format, and scales with scratch pictures where formats differ:
// there opaque pictures take the window's own format and the others its layout with alpha.
TextureFormats FormatsFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    if (const SDL_Surface* surface = SDL_GetWindowSurface(window);
        surface && BlendsInto(surface->format->format))
      return {surface->format->format, SDL_PIXELFORMAT_ARGB8888};
  return {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32};
}

// The output pixels a quad of these corners covers each way.
Vec2 ShownSize(const std::vector<Vec2>& corners) {
  return {std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y),
          std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y)};
}

void DestroyTexture(SDL_Texture* texture) {
  if (texture) SDL_DestroyTexture(texture);
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, PixelKeeping keeping, TextureDetail detail,
                                   LargePictureInProgress inProgress, TextMaking making)
    : renderer_(renderer),
      formats_(FormatsFor(renderer)),
      blendsHere_(formats_.translucent == SDL_PIXELFORMAT_ARGB8888),
      worker_(making == TextMaking::kWithAHelper ? std::make_unique<TextWorker>() : nullptr),
      keeping_(keeping),
      detail_(detail),
      inProgress_(inProgress) {}

DrawListRenderer::~DrawListRenderer() {
  for (PaintedBehind& behind : behind_) behind.done.wait();  // what it paints may need its sources
  for (auto& [key, sprite] : sprites_) DestroyTexture(sprite.texture);
  for (auto& [key, text] : texts_) {
    DestroyTexture(text.fill);
    DestroyTexture(text.outline);
  }
}

void DrawListRenderer::OpenFacesAhead(const std::string& language) {
  maker_.OpenAhead(language);
  if (worker_) worker_->OpenAhead(language);
}

Letterbox DrawListRenderer::CurrentLetterbox() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Letterbox::Fit(width, height);
}

void DrawListRenderer::Draw(const engine::DrawList& list, const std::string& language,
                            const SDL_Rect* region) {
  ++drawCount_;
  KeepOnScreen(list);
  leftOut_ = false;
  const Letterbox box = CurrentLetterbox();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect whole{0, 0, width, height};
  const SDL_Rect& area = region ? *region : whole;
  SDL_RenderSetClipRect(renderer_, &area);
  const Color& background = list.background;
  const SDL_Rect canvas{box.x, box.y, box.width, box.height};
  SDL_Rect onCanvas{};
  if (!SDL_IntersectRect(&area, &canvas, &onCanvas) || !SDL_RectEquals(&onCanvas, &area)) {
    SetDrawColor(renderer_,
                 {background.r * kBarShade, background.g * kBarShade, background.b * kBarShade, 1});
    SDL_RenderFillRect(renderer_, &area);
  }
  const std::optional<size_t> cover = LastCover(list, box, onCanvas);
  if (!cover) {
    SetDrawColor(renderer_, background.WithAlpha(1));
    SDL_RenderFillRect(renderer_, &canvas);
  }
  MakeTextsBySize(list, box, area, language, [] { return false; });
  const std::vector<Placed> shown = Place(std::span(list.items).subspan(cover.value_or(0)), box, area);
  PaintMissing(shown);
  for (const Placed& placed : shown) {
    if (!ApplyClip(placed)) continue;
    if (placed.item->kind == DrawItem::Kind::Sprite)
      DrawSprite(*placed.item, box, placed.corners);
    else
      DrawText(*placed.item, box, language);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  DropStaleTextures();
}

bool DrawListRenderer::Prepare(const engine::DrawList& list, const std::string& language,
                               const std::function<bool()>& timeUp) {
  const Letterbox box = CurrentLetterbox();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect whole{0, 0, width, height};
  const bool leftOut = std::exchange(leftOut_, false);
  preparing_ = true;
  awaited_ = 0;
  keptBytes_ = KeptBytes();
  // The time is looked at once something was made: items made before cost next to nothing.
  const uint64_t madeBefore = made_;
  bool done = MakeTextsBySize(list, box, whole, language, timeUp);
  for (const Placed& placed : done ? Place(list.items, box, whole) : std::vector<Placed>{}) {
    if (made_ != madeBefore && timeUp()) {
      done = false;
      break;
    }
    if (!ApplyClip(placed)) continue;
    if (placed.item->kind == DrawItem::Kind::Sprite)
      DrawSprite(*placed.item, box, placed.corners);
    else
      DrawText(*placed.item, box, language);
  }
  preparing_ = false;
  DropLeastRecentSprites();  // of screens left, for those made
  leftOut_ = leftOut;        // of the last drawing, not of this
  SDL_RenderSetClipRect(renderer_, nullptr);
  return done;
}

std::optional<SDL_Rect> DrawListRenderer::ChangedRegion(const engine::DrawList& before,
                                                        const engine::DrawList& after) const {
  const auto& a = before.items;
  const auto& b = after.items;
  size_t first = 0, last = 0;  // equal items at the start, and at the end
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  while (last < a.size() - first && last < b.size() - first &&
         a[a.size() - 1 - last] == b[b.size() - 1 - last])
    ++last;
  const Letterbox box = CurrentLetterbox();
  std::optional<SDL_Rect> region;
  const auto add = [&](const std::vector<DrawItem>& items) {
    for (size_t i = first; i < items.size() - last; ++i) {
      const SDL_Rect bounds = OutputBounds(items[i], box);
      if (region)
        SDL_UnionRect(&*region, &bounds, &*region);
      else
        region = bounds;
    }
  };
  add(a);
  add(b);
  return region;
}

// Around everything the item may cover: its quad, the outline copies, text spilling from its box,
// and the smoothing of scaled pictures.
SDL_Rect DrawListRenderer::OutputBounds(const DrawItem& item, const Letterbox& box) const {
  return OutputBounds(item, box, OutputCorners(item.toScreen, box, item.localMin, item.localMax));
}

SDL_Rect DrawListRenderer::OutputBounds(const DrawItem& item, const Letterbox& box,
                                        const std::vector<Vec2>& corners) {
  const float rasterScale = box.scale * item.toScreen.ScaleY();
  const float spill = item.outlineWidth * rasterScale +
                      (item.kind == DrawItem::Kind::Text ? item.fontSize * rasterScale : 0) + 2;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec2& corner : corners) {
    x0 = std::min(x0, corner.x);
    y0 = std::min(y0, corner.y);
    x1 = std::max(x1, corner.x);
    y1 = std::max(y1, corner.y);
  }
  const int left = static_cast<int>(std::floor(x0 - spill)), top = static_cast<int>(std::floor(y0 - spill));
  return {left, top, static_cast<int>(std::ceil(x1 + spill)) - left,
          static_cast<int>(std::ceil(y1 + spill)) - top};
}

// The last item that hides all of `onCanvas` under opaque pixels, a backdrop or a fade at its end
// say: neither the background nor the items under it need be drawn. None when no item does, or is
// known to (a picture without a texture yet).
std::optional<size_t> DrawListRenderer::LastCover(const engine::DrawList& list, const Letterbox& box,
                                                  const SDL_Rect& onCanvas) {
  for (size_t i = list.items.size(); i-- > 0;) {
    const DrawItem& item = list.items[i];
    if (item.kind != DrawItem::Kind::Sprite || !item.sprite || item.sprite->image.Empty() ||
        item.color.ToRgba().a != 255)
      continue;
    const std::vector<Vec2> corners = OutputCorners(item.toScreen, box, item.localMin, item.localMax);
    if (!SetBounds(item, box, onCanvas, corners)) continue;
    const auto copy = AsAlignedCopy(corners);
    const auto sprite = sprites_.find(item.sprite->image.Key());
    if (!copy || copy->angle != 0 || !HasTexture(item.sprite->image, Shown(corners)) ||
        !sprite->second.opaque || !sprite->second.texture)
      continue;
    const SDL_Rect rect{static_cast<int>(copy->rect.x), static_cast<int>(copy->rect.y),
                        static_cast<int>(copy->rect.w), static_cast<int>(copy->rect.h)};
    SDL_Rect covered{};
    if (SDL_IntersectRect(&rect, &clip_, &covered) && SDL_RectEquals(&covered, &onCanvas)) return i;
  }
  return std::nullopt;
}

// Everything stays on the canvas and in the area drawn; a scroll view's items also stay inside
// its viewport. An item out of sight there is left out before its picture or text is made (a
// page set up beside the screen, say).
bool DrawListRenderer::ApplyClip(const DrawItem& item, const Letterbox& box, const SDL_Rect& region) {
  return SetBounds(item, box, region, OutputCorners(item.toScreen, box, item.localMin, item.localMax)) &&
         SDL_RenderSetClipRect(renderer_, &clip_) == 0;
}

// The same for an item placed already: where it shows was found then.
bool DrawListRenderer::ApplyClip(const Placed& placed) {
  itemBounds_ = placed.bounds;
  clip_ = placed.clip;
  return SDL_RenderSetClipRect(renderer_, &clip_) == 0;
}

// The items of `items` that show in `region`, with where they may show and a sprite's corners:
// worked out once for painting what is missing and for drawing.
std::vector<DrawListRenderer::Placed> DrawListRenderer::Place(std::span<const DrawItem> items,
                                                              const Letterbox& box, const SDL_Rect& region) {
  std::vector<Placed> placed;
  for (const DrawItem& item : items) {
    std::vector<Vec2> corners = OutputCorners(item.toScreen, box, item.localMin, item.localMax);
    if (!SetBounds(item, box, region, corners)) continue;
    if (item.kind != DrawItem::Kind::Sprite) corners.clear();
    placed.push_back({&item, itemBounds_, clip_, std::move(corners)});
  }
  return placed;
}

// Where the item of these output corners may show (`itemBounds_`, and `clip_` within `region`);
// false when nowhere.
bool DrawListRenderer::SetBounds(const DrawItem& item, const Letterbox& box, const SDL_Rect& region,
                                 const std::vector<Vec2>& corners) {
  itemBounds_ = {box.x, box.y, box.width, box.height};
  if (item.clip) {
    const Vec2 a = box.ToOutput({item.clip->x, item.clip->y});
    const Vec2 b = box.ToOutput({item.clip->x + item.clip->w, item.clip->y + item.clip->h});
    const int x0 = std::lround(a.x), y0 = std::lround(a.y), x1 = std::lround(b.x), y1 = std::lround(b.y);
    const SDL_Rect wanted{x0, y0, x1 - x0, y1 - y0};
    if (!SDL_IntersectRect(&itemBounds_, &wanted, &itemBounds_)) return false;
  }
  if (!SDL_IntersectRect(&itemBounds_, &region, &clip_)) return false;
  const SDL_Rect covered = OutputBounds(item, box, corners);
  return SDL_HasIntersection(&covered, &clip_);
}

void DrawListRenderer::DrawSprite(const DrawItem& item, const Letterbox& box,
                                  const std::vector<Vec2>& corners) {
  // A fully transparent item shows nothing: its picture need not be drawn.
  if (!item.sprite || item.sprite->image.Empty() || item.color.a <= 0) return;
  if (ShowsLater(item.sprite->image)) {
    leftOut_ = true;
    return;
  }
  const Vec2 shown = ShownSize(corners);
  // Getting ready draws no picture (the pre-drawer's workers do, or the frame that shows it), and
  // makes a texture only while it fits the budget beside those on screen and those readied: the
  // textures of screens left give way for it, never one on screen.
  const engine::Picture& picture = item.sprite->image;
  const int steps = StepsToMake(picture, shown);
  if (preparing_ && !HasTexture(picture, shown)) {
    if (keptBytes_ + TextureBytes(picture, steps) > kSpriteTextureBudget) return;
    if (!picture.Smaller(steps).IsDrawn()) {
      ++awaited_;
      return;
    }
  }
  const std::optional<int> standIn = StandIn(picture, shown, steps);
  const SpriteTexture& sprite = TextureFor(picture, shown, standIn);
  if (standIn) ShowMeanwhile(picture.Smaller(steps));  // once uploading let go of other sizes
  SDL_Texture* texture = sprite.texture;
  if (!texture) return;
  if (item.outline && item.outlineWidth > 0) {
    // The outline effect: four copies in the outline colour, offset diagonally behind the picture.
    const float d = item.outlineWidth * box.scale * item.toScreen.ScaleY();
    const Color ring = item.outline->WithAlpha(item.outline->a * item.color.a);
    for (Vec2 offset : {Vec2{d, d}, Vec2{-d, d}, Vec2{d, -d}, Vec2{-d, -d}})
      if (!FillUniform(sprite, Shifted(corners, offset), ring))
        DrawQuad(texture, Shifted(corners, offset), ring);
  }
  if (!FillUniform(sprite, corners, item.color)) DrawQuad(texture, corners, item.color, sprite.opaque);
}

// A picture of one colour on a screen-aligned quad is a filled rectangle of that colour, tinted
// and blended as a copy would be: SDL's software renderer scales such a copy into a scratch
// picture of the whole rectangle when it reaches past the output (a screen dimmer: megabytes a
// draw). Translucent fills of a window are blended here, faster than SDL does.
bool DrawListRenderer::FillUniform(const SpriteTexture& sprite, const std::vector<Vec2>& corners,
                                   Color color) {
  if (!sprite.uniform) return false;
  const auto copy = AsAlignedCopy(corners);
  if (!copy) return false;
  if (preparing_) return true;
  const SDL_Color tint = ToSdl(color);
  const auto tinted = [](int channel, int by) { return static_cast<Uint8>(channel * by / 255); };
  const engine::Rgba& c = *sprite.uniform;
  const SDL_Color fill{tinted(c.r, tint.r), tinted(c.g, tint.g), tinted(c.b, tint.b), tinted(c.a, tint.a)};
  const bool blend = c.a < 255 || tint.a < 255;
  if (SDL_Surface* target = blend ? BlendTarget() : nullptr) {
    const SDL_Rect rect{static_cast<int>(copy->rect.x), static_cast<int>(copy->rect.y),
                        static_cast<int>(copy->rect.w), static_cast<int>(copy->rect.h)};
    BlendFill(*target, rect, fill, clip_);
    return true;
  }
  SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
  SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &copy->rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  return true;
}

std::optional<TextPlan> DrawListRenderer::PlanText(const DrawItem& item, const Letterbox& box,
                                                   const std::string& language) const {
  // Output pixels per local unit: the text is laid out and rasterized at the size it shows.
  const float rasterScale = box.scale * item.toScreen.ScaleY();
  const int pixelSize = static_cast<int>(std::lround(item.fontSize * rasterScale));
  if (pixelSize < 1 || pixelSize > kMaxPixelSize) return std::nullopt;
  const float minX = std::min(item.localMin.x, item.localMax.x),
              maxX = std::max(item.localMin.x, item.localMax.x);
  const float minY = std::min(item.localMin.y, item.localMax.y),
              maxY = std::max(item.localMin.y, item.localMax.y);
  return TextPlan{
      {item.text, pixelSize, FontLibrary::FaceIndex(language, item.bold),
       static_cast<int>(std::lround((maxX - minX) * rasterScale)),
       static_cast<int>(std::lround((maxY - minY) * rasterScale))},
      item.outline ? std::max(1, static_cast<int>(std::lround(item.outlineWidth * rasterScale))) : 0,
      item.align};
}

// The texts of a list not made yet are fitted and rasterized size by size before it is drawn (a
// face set to another size forgets the glyphs it had loaded), shared with the helper when there is
// one. False when `timeUp` said so first.
bool DrawListRenderer::MakeTextsBySize(const engine::DrawList& list, const Letterbox& box,
                                       const SDL_Rect& area, const std::string& language,
                                       const std::function<bool()>& timeUp) {
  const auto made = [this](const TextPlan& plan) {
    const auto fit = fits_.find(plan.fit);
    return fit != fits_.end() && texts_.count(KeyFor(plan, fit->second)) != 0;
  };
  std::vector<TextPlan> plans;
  for (const DrawItem& item : list.items) {
    if (item.kind != DrawItem::Kind::Text || !ApplyClip(item, box, area)) continue;
    auto plan = PlanText(item, box, language);
    if (plan && !made(*plan)) plans.push_back(std::move(*plan));
  }
  if (plans.empty()) return true;
  // Grouped by face and size; equal plans side by side.
  const auto tied = [](const TextPlan& p) {
    return std::tie(p.fit.face, p.fit.pixelSize, p.fit.text, p.fit.width, p.fit.height, p.outline, p.align);
  };
  std::sort(plans.begin(), plans.end(),
            [&](const TextPlan& a, const TextPlan& b) { return tied(a) < tied(b); });
  std::vector<TextJob> jobs;
  for (size_t i = 0; i < plans.size(); ++i) {
    if (i > 0 && tied(plans[i]) == tied(plans[i - 1])) continue;
    const auto fit = fits_.find(plans[i].fit);
    jobs.push_back({plans[i], fit == fits_.end() ? std::nullopt : std::optional(fit->second)});
  }
  std::vector<std::optional<MadeText>> results;
  if (worker_ && jobs.size() > 1) {
    results = worker_->MakeTogether(jobs, maker_, timeUp);
  } else {
    results.resize(jobs.size());
    std::atomic<size_t> next{0};
    TakeTextJobs(jobs, results, next, maker_, timeUp);
  }
  bool done = true;
  for (auto& text : results)
    if (text)
      Keep(*text);
    else
      done = false;
  return done;
}

// A text made ahead: its fit kept, its surfaces uploaded and freed.
void DrawListRenderer::Keep(MadeText& made) {
  if (fits_.size() >= kKeptFits) fits_.clear();
  fits_.try_emplace(made.fit, made.fitted);
  auto [it, inserted] = texts_.try_emplace(made.key);
  TextTexture& text = it->second;
  text.lastUsed = drawCount_;
  if (inserted && made.fill) {
    text.width = made.fill->w;
    text.height = made.fill->h;
    text.fill = UploadText(made.fill);
    text.outline = text.fill && made.ring ? UploadText(made.ring) : nullptr;
  }
  SDL_FreeSurface(made.fill);
  SDL_FreeSurface(made.ring);
}

void DrawListRenderer::DrawText(const DrawItem& item, const Letterbox& box, const std::string& language) {
  const auto plan = PlanText(item, box, language);
  if (!plan) return;
  const float rasterScale = box.scale * item.toScreen.ScaleY();
  const float minX = std::min(item.localMin.x, item.localMax.x),
              maxX = std::max(item.localMin.x, item.localMax.x);
  const float minY = std::min(item.localMin.y, item.localMax.y),
              maxY = std::max(item.localMin.y, item.localMax.y);
  const TextKey key = KeyFor(*plan, FitFor(plan->fit));
  const TextTexture& text = TextFor(key);
  if (!text.fill) return;
  const float width = text.width / rasterScale, height = text.height / rasterScale;
  const float left = item.align == TextAlign::Left    ? minX
                     : item.align == TextAlign::Right ? maxX - width
                                                      : (minX + maxX - width) / 2;
  const float top = (minY + maxY + height) / 2;
  if (text.outline) {
    // The outline picture is centred on the text picture it surrounds.
    int ringWidth = 0, ringHeight = 0;
    SDL_QueryTexture(text.outline, nullptr, nullptr, &ringWidth, &ringHeight);
    const float dx = (ringWidth - text.width) / 2.0f / rasterScale,
                dy = (ringHeight - text.height) / 2.0f / rasterScale;
    DrawQuad(text.outline,
             OutputCorners(item.toScreen, box, {left - dx, top - height - dy}, {left + width + dx, top + dy}),
             item.outline->WithAlpha(item.outline->a * item.color.a));
  }
  DrawQuad(text.fill, OutputCorners(item.toScreen, box, {left, top - height}, {left + width, top}),
           item.color);
}

// Screen-aligned quads are copies: SDL's software renderer turns rectangular geometry into
// copies itself and loses flips and quarter turns doing so. Other quads are two triangles.
void DrawListRenderer::DrawQuad(SDL_Texture* texture, const std::vector<Vec2>& corners, Color color,
                                bool opaque) {
  static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const SDL_Color tint = ToSdl(color);
  const auto copy = AsAlignedCopy(corners);
  if (preparing_) {
    if (copy && scaled_.Prepare(texture, copy->rect, itemBounds_, drawCount_)) ++made_;
    return;
  }
  if (copy) {
    // A plain copy needs no turned scratch picture; one of the shown size needs no scaling.
    texture = scaled_.At(texture, copy->rect, itemBounds_, drawCount_);
    const bool plain = copy->angle == 0 && copy->flip == SDL_FLIP_NONE;
    if (plain && BlendCopyHere(texture, copy->rect, tint, opaque)) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (plain)
      SDL_RenderCopyF(renderer_, texture, nullptr, &copy->rect);
    else
      SDL_RenderCopyExF(renderer_, texture, nullptr, &copy->rect, copy->angle, nullptr, copy->flip);
    return;
  }
  if (BlendQuadHere(texture, corners, tint)) return;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, tint, {kUv[i][0], kUv[i][1]}};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

// The window's pixels, when the processor renderer draws into them in a format blended here; the
// commands given to SDL before are carried out first.
SDL_Surface* DrawListRenderer::BlendTarget() {
  if (!blendsHere_) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
  if (!surface || !BlendsInto(surface->format->format) || SDL_MUSTLOCK(surface)) return nullptr;
  SDL_RenderFlush(renderer_);
  return surface;
}

// A copy of a lockable texture, blended here: SDL's own blitters take one pixel at a time, and a
// copy shown at another size than its texture's is scaled into a new scratch picture on every
// draw (a popup growing).
bool DrawListRenderer::BlendCopyHere(SDL_Texture* texture, const SDL_FRect& rect, SDL_Color tint,
                                     bool opaque) {
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  SDL_QueryTexture(texture, &format, &access, &width, &height);
  if (access != SDL_TEXTUREACCESS_STREAMING || !BlendsInto(format)) return false;
  const bool covers = opaque || format != SDL_PIXELFORMAT_ARGB8888;
  const SDL_Rect shown{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                       static_cast<int>(rect.h)};
  const bool scaled = width != shown.w || height != shown.h;
  // SDL scales a part of a picture cut inside the output, to other pixels than the whole's.
  if (scaled && !ScaledWhole(shown)) return false;
  SDL_Surface* target = BlendTarget();
  if (!target) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const PixelRows source{static_cast<const uint32_t*>(pixels), pitch, width, height};
  if (scaled)
    BlendScaled(source, covers, *target, shown, tint, clip_);
  else
    BlendCopy(source, covers, *target, shown.x, shown.y, tint, clip_);
  SDL_UnlockTexture(texture);
  return true;
}

// A copy on `shown` that SDL scales whole and then clips: one reaching past the output, or one
// inside the canvas and the item's clip, of which only the area redrawn is cut (a scaled copy
// shows the same there).
bool DrawListRenderer::ScaledWhole(const SDL_Rect& shown) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Rect inside{};
  return shown.x < 0 || shown.y < 0 || shown.x + shown.w > width || shown.y + shown.h > height ||
         (SDL_IntersectRect(&shown, &itemBounds_, &inside) && SDL_RectEquals(&inside, &shown));
}

// A turned or slanted copy of a lockable texture, blended here: SDL draws those as two triangles
// through its general per-pixel path, the dearest of all (a tile turning, the clear's spin).
bool DrawListRenderer::BlendQuadHere(SDL_Texture* texture, const std::vector<Vec2>& corners, SDL_Color tint) {
  const Vec2 opposite = corners[2] - corners[1] - (corners[3] - corners[0]);
  if (std::abs(opposite.x) > 1e-2f || std::abs(opposite.y) > 1e-2f) return false;  // not a parallelogram
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  SDL_QueryTexture(texture, &format, &access, &width, &height);
  if (access != SDL_TEXTUREACCESS_STREAMING || !BlendsInto(format)) return false;
  SDL_Surface* target = BlendTarget();
  void* pixels = nullptr;
  int pitch = 0;
  if (!target || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  // Corners on half pixels, as SDL's triangles have them.
  const auto half = [](float v) { return std::trunc(v * 2) / 2; };
  const SDL_FPoint quad[3] = {{half(corners[0].x), half(corners[0].y)},
                              {half(corners[1].x), half(corners[1].y)},
                              {half(corners[3].x), half(corners[3].y)}};
  BlendQuad({static_cast<const uint32_t*>(pixels), pitch, width, height}, format != SDL_PIXELFORMAT_ARGB8888,
            *target, quad, tint, clip_);
  SDL_UnlockTexture(texture);
  return true;
}

// Paints the pictures this frame lacks together, on several threads, rather than one after the
// other as the items that show them are drawn.
void DrawListRenderer::PaintMissing(std::span<const Placed> items) {
  std::vector<engine::Picture> missing;
  for (const Placed& placed : items) {
    const DrawItem& item = *placed.item;
    if (item.kind != DrawItem::Kind::Sprite || !item.sprite || item.sprite->image.Empty() ||
        item.color.a <= 0)
      continue;
    const engine::Picture& picture = item.sprite->image;
    if (ShowsLater(picture)) continue;
    const Vec2 shown = ShownSize(placed.corners);
    const int steps = StepsToMake(picture, shown);
    if (HasTexture(picture, shown) || StandIn(picture, shown, steps)) continue;
    const engine::Picture wanted = picture.Smaller(steps);
    if (wanted.IsDrawn() || wanted.IsBeingDrawn() ||
        std::any_of(missing.begin(), missing.end(),
                    [&](const engine::Picture& other) { return other.Key() == wanted.Key(); }))
      continue;
    missing.push_back(wanted);
  }
  if (missing.size() > 1) engine::DrawTogether(missing, kPaintingThreads);
}

// The texture to show a picture at this size, of the stand-in's size when there is one.
const DrawListRenderer::SpriteTexture& DrawListRenderer::TextureFor(const engine::Picture& picture,
                                                                    Vec2 shown, std::optional<int> standIn) {
  auto it = sprites_.find(picture.Key());
  const int steps = standIn.value_or(StepsToMake(picture, shown));
  // A picture that had this address and is gone, or a smaller texture now shown too large.
  if (it != sprites_.end() &&
      (it->second.picture.expired() || (!standIn && it->second.steps > Steps(picture, shown)))) {
    DropSprite(it);
    it = sprites_.end();
  }
  if (it == sprites_.end()) {
    const size_t bytes = TextureBytes(picture, steps);
    it = sprites_.try_emplace(picture.Key()).first;
    it->second.picture = picture.Identity();
    it->second.texture = Upload(picture, steps, it->second);
    it->second.bytes = bytes;
    it->second.steps = steps;
    spriteBytes_ += bytes;
  }
  if (preparing_ && !Kept(it->second)) keptBytes_ += it->second.bytes;
  it->second.lastUsed = drawCount_;
  it->second.readied = preparing_;
  return it->second;
}

// The smaller size that shows a picture meanwhile, a little larger than its pixels, while those
// of `steps` are painted behind the frames (a popup swelling in, a button's overshoot): of its
// texture, or of pixels drawn ahead at the size it shows at rest. None in a renderer that waits
// for every picture, once those pixels are drawn, or when no size near enough is at hand.
std::optional<int> DrawListRenderer::StandIn(const engine::Picture& picture, Vec2 shown, int steps) const {
  constexpr float kMostStretch = 1.6f;  // a swell from 1.5 times the rest size
  constexpr int kStepsWithin = 3;       // sizes 1.6 times smaller are under three steps away
  // Smaller ones are painted in the frame: a stand-in has the window draw in full for a few
  // frames, which costs more than painting them (a reel of small pictures).
  constexpr int kLeastPixelsBehind = 256 * 256;
  const engine::Picture larger = picture.Smaller(steps);
  // With one drawing thread (the browser's page) there is none to paint behind the frames.
  if (preparing_ || inProgress_ != LargePictureInProgress::kShowLater || engine::MostDrawingThreads() < 2 ||
      larger.IsDrawn() || larger.Width() * larger.Height() < kLeastPixelsBehind)
    return std::nullopt;
  const auto it = sprites_.find(picture.Key());
  const bool made = it != sprites_.end() && !it->second.picture.expired() && it->second.texture;
  const int smaller = made ? it->second.steps : picture.DrawnStepsUpTo(steps + kStepsWithin);
  if (smaller <= Steps(picture, shown)) return std::nullopt;  // it covers, or nothing is drawn (-1)
  const engine::Picture from = picture.Smaller(smaller);
  if (shown.x > kMostStretch * from.Width() || shown.y > kMostStretch * from.Height()) return std::nullopt;
  return smaller;
}

// Has `larger` painted behind the frames: a later frame finds it drawn and makes the texture of
// it, and the window draws in full until then.
void DrawListRenderer::ShowMeanwhile(const engine::Picture& larger) {
  leftOut_ = true;
  if (larger.IsBeingDrawn()) return;
  larger.ExpectDrawingAhead();
  behind_.push_back({larger, engine::OnDrawingThread([larger] { larger.DrawAhead(); })});
}

// Pixels painted behind that no frame took once they were drawn are let go: the picture shows
// no larger now.
void DrawListRenderer::LetGoOfUntakenPixels() {
  std::erase_if(behind_, [](PaintedBehind& behind) {
    if (!behind.drawnBeforeFrame) return false;
    behind.picture.Release();
    return true;
  });
  for (PaintedBehind& behind : behind_)
    behind.drawnBeforeFrame = behind.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

size_t DrawListRenderer::TextureBytes(const engine::Picture& picture, int steps) {
  const engine::Picture made = picture.Smaller(steps);
  return static_cast<size_t>(made.Width()) * made.Height() * 4;
}

// A texture that serves the picture shown at this size is made.
bool DrawListRenderer::HasTexture(const engine::Picture& picture, Vec2 shown) const {
  const auto it = sprites_.find(picture.Key());
  return it != sprites_.end() && !it->second.picture.expired() && it->second.steps <= Steps(picture, shown);
}

// A picture of half the canvas or more that has no texture yet and that a worker draws now.
bool DrawListRenderer::ShowsLater(const engine::Picture& picture) const {
  constexpr float kLargePixels = kReferenceWidth * kReferenceHeight / 2;
  return inProgress_ == LargePictureInProgress::kShowLater &&
         static_cast<float>(picture.Width()) * picture.Height() >= kLargePixels &&
         !sprites_.contains(picture.Key()) && picture.IsBeingDrawn();
}

// As much smaller as the picture still covers the size shown.
int DrawListRenderer::Steps(const engine::Picture& picture, Vec2 shown) const {
  return detail_ == TextureDetail::kShownSize ? picture.StepsToShow(shown.x, shown.y) : 0;
}

// The size a texture that lacks for the picture shown so is made at: of the largest pixels drawn
// already less than a halving larger (a pop-in drawn ahead at its peak as well as at rest), or
// less than two for a picture that grows on screen (a tween); else a growing picture grows by
// whole halvings, so that it is not painted again at every step.
int DrawListRenderer::StepsToMake(const engine::Picture& picture, Vec2 shown) const {
  constexpr int kHalving = engine::Picture::kStepsPerHalving;
  const int wanted = Steps(picture, shown);
  const auto it = sprites_.find(picture.Key());
  const bool grows = it != sprites_.end() && !it->second.picture.expired() && it->second.steps > wanted;
  const int reach = grows ? 2 * kHalving : kHalving;
  int drawn = picture.DrawnStepsUpTo(wanted);
  if (drawn >= 0 && wanted - drawn < reach) {
    for (int next; drawn > 0 && (next = picture.DrawnStepsUpTo(drawn - 1)) >= 0 && wanted - next < reach;)
      drawn = next;
    return drawn;
  }
  if (picture.Smaller(wanted).IsBeingDrawn()) return wanted;  // painted behind the frames now
  return grows ? wanted - wanted % kHalving : wanted;
}

void DrawListRenderer::DropSprite(std::map<const void*, SpriteTexture>::iterator sprite) {
  spriteBytes_ -= sprite->second.bytes;
  ++letGo_;
  scaled_.Forget(sprite->second.texture);
  DestroyTexture(sprite->second.texture);
  sprites_.erase(sprite);
}

SDL_Texture* DrawListRenderer::Upload(const engine::Picture& full, int steps, SpriteTexture& sprite) {
  const auto drawn = full.Smaller(steps).Pixels();
  const engine::Image* pixels = drawn.get();
  const std::vector<engine::Rgba>& all = pixels->Pixels();
  sprite.opaque =
      std::all_of(all.begin(), all.end(), [](const engine::Rgba& pixel) { return pixel.a == 255; });
  if (!all.empty() &&
      std::all_of(all.begin(), all.end(), [&](const engine::Rgba& pixel) { return pixel == all[0]; }))
    sprite.uniform = all[0];
  const int width = pixels->Width(), height = pixels->Height();
  const Uint32 format = sprite.opaque ? formats_.opaque : formats_.translucent;
  // Textures blended here are locked to read them.
  SDL_Texture* texture = SDL_CreateTexture(
      renderer_, format, blendsHere_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    engine::log::Warning(std::string("cannot make a texture of ") + std::to_string(width) + "x" +
                         std::to_string(height) + ": " + SDL_GetError());
    return nullptr;
  }
  if (format == SDL_PIXELFORMAT_RGBA32) {
    SDL_UpdateTexture(texture, nullptr, pixels->Bytes(), width * 4);
  } else {
    // Converted straight into the texture (one in another format than RGBA is a streaming one).
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
      SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels->Bytes(), width * 4, format, locked,
                        pitch);
      SDL_UnlockTexture(texture);
    }
  }
  PrepareTexture(texture);
  // Every size: pixels drawn ahead at a size the texture was not made from would stay held.
  if (keeping_ == PixelKeeping::kReleaseAfterUpload) full.Release();
  ++made_;
  return texture;
}

const Fitted& DrawListRenderer::FitFor(const FitKey& key) {
  if (auto it = fits_.find(key); it != fits_.end()) return it->second;
  if (fits_.size() >= kKeptFits) fits_.clear();
  return fits_.emplace(key, maker_.Fit(key)).first->second;
}

const DrawListRenderer::TextTexture& DrawListRenderer::TextFor(const TextKey& key) {
  auto [it, inserted] = texts_.try_emplace(key);
  TextTexture& text = it->second;
  text.lastUsed = drawCount_;
  if (inserted) {
    SDL_Surface* fill = maker_.Render(key, 0);
    if (fill) {
      text.width = fill->w;
      text.height = fill->h;
      text.fill = UploadText(fill);
    }
    SDL_Surface* ring = text.fill && key.outline > 0 ? maker_.Render(key, key.outline) : nullptr;
    text.outline = UploadText(ring);
    SDL_FreeSurface(fill);
    SDL_FreeSurface(ring);
  }
  return text;
}

// A text's surface as a texture (null when it could not be made); the surface stays the caller's.
SDL_Texture* DrawListRenderer::UploadText(SDL_Surface* surface) {
  SDL_Texture* texture = surface ? TextureOf(surface) : nullptr;
  if (texture) {
    ++made_;
    PrepareTexture(texture);
  }
  return texture;
}

// A texture of a text's pixels; one the window's renderer can lock where it blends copies itself.
SDL_Texture* DrawListRenderer::TextureOf(SDL_Surface* surface) {
  if (!blendsHere_) return SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           surface->w, surface->h);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer_, surface);
  }
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
  SDL_UnlockTexture(texture);
  return texture;
}

void DrawListRenderer::DropStaleTextures() {
  for (auto it = sprites_.begin(); it != sprites_.end();)
    if (it->second.picture.expired())
      DropSprite(it++);
    else
      ++it;
  DropLeastRecentSprites();
  std::erase_if(texts_, [this](auto& entry) {
    if (drawCount_ - entry.second.lastUsed <= kTextKeepDraws) return false;
    ++letGo_;
    scaled_.Forget(entry.second.fill);
    scaled_.Forget(entry.second.outline);
    DestroyTexture(entry.second.fill);
    DestroyTexture(entry.second.outline);
    return true;
  });
  scaled_.Trim(drawCount_);
  LetGoOfUntakenPixels();
}

// The pictures of a drawn list are all on screen, also those outside the area drawn again: their
// textures count as drawn in this frame.
void DrawListRenderer::KeepOnScreen(const engine::DrawList& list) {
  for (const DrawItem& item : list.items)
    if (item.kind == DrawItem::Kind::Sprite && item.sprite)
      if (const auto it = sprites_.find(item.sprite->image.Key()); it != sprites_.end())
        it->second.lastUsed = drawCount_;
}

// On screen (drawn in this frame) or made for a coming screen: a texture readying keeps.
bool DrawListRenderer::Kept(const SpriteTexture& sprite) const {
  return sprite.lastUsed == drawCount_ || sprite.readied;
}

size_t DrawListRenderer::KeptBytes() const {
  size_t bytes = 0;
  for (const auto& [key, sprite] : sprites_)
    if (Kept(sprite)) bytes += sprite.bytes;
  return bytes;
}

void DrawListRenderer::DropLeastRecentSprites() {
  while (spriteBytes_ > kSpriteTextureBudget) {
    // Those drawn in this frame stay; those readied for coming screens go after the others.
    const auto order = [this](const SpriteTexture& t) {
      return std::tuple(t.lastUsed == drawCount_, t.readied, t.lastUsed);
    };
    auto oldest = std::min_element(sprites_.begin(), sprites_.end(), [&](const auto& a, const auto& b) {
      return order(a.second) < order(b.second);
    });
    if (oldest == sprites_.end() || oldest->second.lastUsed == drawCount_) return;
    // The picture is then as never drawn: a screen named coming again gets it drawn ahead again.
    engine::Picture::ForgetDrawing(oldest->second.picture);
    DropSprite(oldest);
  }
}

}  // namespace platform
