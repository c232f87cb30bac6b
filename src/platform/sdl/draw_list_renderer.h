// Rasterizes an engine draw list onto any SDL renderer, letterboxed: sprites as textured quads
// through their transforms, texts with SDL2_ttf at the output's own pixel size.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/image.h"
#include "engine/render_list.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/scaled_copies.h"
#include "platform/sdl/text_maker.h"
#include "platform/sdl/text_worker.h"

namespace platform {

// What happens to a sprite's drawn pixels once its texture is made: a renderer that outlives its
// textures' sources lets them go (the texture is the one copy); a short-lived one keeps them.
enum class PixelKeeping { kKeep, kReleaseAfterUpload };

// How many pixels a sprite's texture has: those drawn, or the picture as much smaller as it still
// has the pixels shown (a window smaller than the art is drawn for, a small thumbnail); a smaller
// texture shown larger later is made again larger.
enum class TextureDetail { kAsDrawn, kShownSize };

// What a frame does with a picture as large as the canvas that a worker is drawing at that moment:
// waits for it, or leaves it out (the canvas colour shows there) to show it in a later frame.
enum class LargePictureInProgress { kWait, kShowLater };

// Who makes a frame's new texts: the drawing thread alone, or it and a helper thread with faces
// of its own (a few megabytes more).
enum class TextMaking { kOnThisThread, kWithAHelper };

// The pixel formats sprite textures are made in: of opaque pictures, and of the others.
struct TextureFormats {
  Uint32 opaque, translucent;
};

class DrawListRenderer {
 public:
  // Throws std::runtime_error when no usable font is installed.
  explicit DrawListRenderer(SDL_Renderer* renderer, PixelKeeping keeping = PixelKeeping::kKeep,
                            TextureDetail detail = TextureDetail::kAsDrawn,
                            LargePictureInProgress inProgress = LargePictureInProgress::kWait,
                            TextMaking making = TextMaking::kOnThisThread);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Fills the output: bars, the canvas background, then the items in order; only inside `region`
  // (output pixels) when given, the rest keeping what it shows. `language` picks the face. The
  // caller presents.
  void Draw(const engine::DrawList& list, const std::string& language, const SDL_Rect* region = nullptr);

  // Opens the faces of `language` for every text-making thread, each on a thread of its own, so
  // that the first frame with text need not; called before the first Draw.
  void OpenFacesAhead(const std::string& language);

  // Makes what `list` needs when drawn (textures, texts, scaled copies) ahead, item by item, until
  // `timeUp` says so, drawing nothing: a screen about to show then finds them made. A picture not
  // drawn yet is left to whoever draws it. True when nothing is left to make.
  bool Prepare(const engine::DrawList& list, const std::string& language,
               const std::function<bool()>& timeUp);

  // The output pixels where two lists of one background may show differently: around the items
  // between their common first and last ones. Empty when they show the same.
  std::optional<SDL_Rect> ChangedRegion(const engine::DrawList& before, const engine::DrawList& after) const;

  // How many textures and scaled copies were let go so far: what Prepare made may be gone once
  // this grew.
  uint64_t LetGo() const { return letGo_ + scaled_.Dropped(); }

  // Pictures the last Prepare left for being drawn yet, with room for their textures: a later one
  // can make those.
  size_t AwaitedPictures() const { return awaited_; }

  // The last Draw left out a picture still being drawn: a full draw later shows it.
  bool LeftOutPictures() const { return leftOut_; }

  // Where the canvas sits in the renderer's current output.
  Letterbox CurrentLetterbox() const;

 private:
  struct SpriteTexture {
    std::weak_ptr<const void> picture;
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    bool readied = false;  // made or kept for a coming screen and not drawn since: let go last
    int steps = 0;         // smaller than the picture (Picture::Smaller)
    bool opaque = false;   // every pixel fully covers: drawn untinted, nothing need be blended
    std::optional<engine::Rgba> uniform{};  // the one colour of a picture that has no other
  };
  // A larger size of a shown picture painted on a drawing thread.
  struct PaintedBehind {
    engine::Picture picture;
    std::future<void> done;
    bool drawnBeforeFrame = false;  // drawn when the last frame began: that frame could take it
  };
  struct TextTexture {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // the outline ring, `outline` pixels wider on every side
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };

  // An item that shows in the area drawn: where it may show, and a sprite's output corners.
  struct Placed {
    const engine::DrawItem* item;
    SDL_Rect bounds, clip;  // `itemBounds_` and `clip_` for it
    std::vector<engine::Vec2> corners;
  };

  std::optional<size_t> LastCover(const engine::DrawList& list, const Letterbox& box,
                                  const SDL_Rect& onCanvas);
  std::vector<Placed> Place(std::span<const engine::DrawItem> items, const Letterbox& box,
                            const SDL_Rect& region);
  void DrawSprite(const engine::DrawItem& item, const Letterbox& box,
                  const std::vector<engine::Vec2>& corners);
  const Fitted& FitFor(const FitKey& key);
  std::optional<TextPlan> PlanText(const engine::DrawItem& item, const Letterbox& box,
                                   const std::string& language) const;
  void Keep(MadeText& made);
  bool MakeTextsBySize(const engine::DrawList& list, const Letterbox& box, const SDL_Rect& area,
                       const std::string& language, const std::function<bool()>& timeUp);
  void DrawText(const engine::DrawItem& item, const Letterbox& box, const std::string& language);
  void DrawQuad(SDL_Texture* texture, const std::vector<engine::Vec2>& corners, engine::Color color,
                bool opaque = false);
  SDL_Surface* BlendTarget();
  bool BlendCopyHere(SDL_Texture* texture, const SDL_FRect& rect, SDL_Color tint, bool opaque);
  bool ScaledWhole(const SDL_Rect& shown) const;
  bool BlendQuadHere(SDL_Texture* texture, const std::vector<engine::Vec2>& corners, SDL_Color tint);
  bool FillUniform(const SpriteTexture& sprite, const std::vector<engine::Vec2>& corners,
                   engine::Color color);
  void PaintMissing(std::span<const Placed> items);
  const SpriteTexture& TextureFor(const engine::Picture& picture, engine::Vec2 shown,
                                  std::optional<int> standIn = std::nullopt);
  std::optional<int> StandIn(const engine::Picture& picture, engine::Vec2 shown, int steps) const;
  void ShowMeanwhile(const engine::Picture& larger);
  void LetGoOfUntakenPixels();
  bool HasTexture(const engine::Picture& picture, engine::Vec2 shown) const;
  int Steps(const engine::Picture& picture, engine::Vec2 shown) const;
  int StepsToMake(const engine::Picture& picture, engine::Vec2 shown) const;
  static size_t TextureBytes(const engine::Picture& picture, int steps);
  bool ShowsLater(const engine::Picture& picture) const;
  void DropSprite(std::map<const void*, SpriteTexture>::iterator sprite);
  SDL_Texture* Upload(const engine::Picture& full, int steps, SpriteTexture& sprite);
  const TextTexture& TextFor(const TextKey& key);
  SDL_Texture* UploadText(SDL_Surface* surface);
  SDL_Texture* TextureOf(SDL_Surface* surface);
  bool ApplyClip(const engine::DrawItem& item, const Letterbox& box, const SDL_Rect& region);
  bool ApplyClip(const Placed& placed);
  bool SetBounds(const engine::DrawItem& item, const Letterbox& box, const SDL_Rect& region,
                 const std::vector<engine::Vec2>& corners);
  SDL_Rect OutputBounds(const engine::DrawItem& item, const Letterbox& box) const;
  static SDL_Rect OutputBounds(const engine::DrawItem& item, const Letterbox& box,
                               const std::vector<engine::Vec2>& corners);
  void DropStaleTextures();
  void DropLeastRecentSprites();
  void KeepOnScreen(const engine::DrawList& list);
  bool Kept(const SpriteTexture& sprite) const;
  size_t KeptBytes() const;

  SDL_Renderer* renderer_;
  TextureFormats formats_;
  bool blendsHere_;  // tinted copies and fills blended into the window's pixels by this renderer
  TextMaker maker_;
  std::unique_ptr<TextWorker> worker_;  // with TextMaking::kWithAHelper
  PixelKeeping keeping_;
  TextureDetail detail_;
  LargePictureInProgress inProgress_;
  bool leftOut_ = false;
  bool preparing_ = false;  // items are made ready, not drawn
  uint64_t made_ = 0;       // textures and scaled copies made so far
  size_t awaited_ = 0;      // of the last Prepare: see AwaitedPictures
  uint64_t letGo_ = 0;      // textures let go so far
  SDL_Rect itemBounds_{};   // where the item being drawn may show: the canvas and its clip
  SDL_Rect clip_{};         // those bounds within the area drawn
  std::map<const void*, SpriteTexture> sprites_;  // by Picture::Key()
  size_t spriteBytes_ = 0;
  size_t keptBytes_ = 0;  // while preparing: of textures on screen or readied (Kept)
  std::vector<PaintedBehind> behind_;
  std::map<TextKey, TextTexture> texts_;
  std::map<FitKey, Fitted> fits_;
  ScaledCopies scaled_{renderer_};
  uint64_t drawCount_ = 0;
};

}  // namespace platform
