// A text shows the same bytes whatever the renderer drew before it and whichever thread made it:
// the faces' sizes, outlines and the measured widths kept between texts never leak from one text
// into the next, and a helper thread with faces of its own makes the same pictures, as do faces
// opened ahead on other threads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "render_probe.h"

namespace platform {
namespace {

struct TextCase {
  const char* name;
  const char* language;
  engine::DrawItem item;
};

engine::DrawItem Outlined(engine::DrawItem item, float width) {
  item.outline = engine::Color{0, 0.4f, 0, 1};
  item.outlineWidth = width;
  return item;
}

engine::DrawItem Bold(engine::DrawItem item) {
  item.bold = true;
  return item;
}

// Texts that fit at once, shrink, wrap, end in a stub, need the fallback face, are outlined or
// bold, in the three languages; several share a text and differ in size or box only.
std::vector<TextCase> Cases() {
  using testing::TextItem;
  const std::string long_en = "Clear every stage of the first page without a hint to earn this medal";
  return {
      {"fits", "en", TextItem("Statistics", 360, 200, 600, 90, 52)},
      {"same text smaller", "en", TextItem("Statistics", 360, 400, 600, 90, 30)},
      {"shrinks", "en", TextItem("Stages cleared in a row", 360, 500, 260, 50, 44)},
      {"wraps", "en", TextItem(long_en, 360, 640, 420, 160, 32, engine::TextAlign::Left)},
      {"same text narrower", "en", TextItem(long_en, 360, 900, 300, 260, 32, engine::TextAlign::Right)},
      {"fallback glyph", "en", TextItem("◈ 1,250", 360, 1000, 300, 60, 40)},
      {"outlined", "en", Outlined(TextItem("STAGE 27", 360, 1100, 500, 90, 60), 4)},
      {"bold", "en", Bold(TextItem("Settings", 360, 1200, 500, 80, 48))},
      {"japanese wraps", "ja",
       TextItem("ヒントを使わずに最初のページのステージをすべてクリアする", 360, 300, 360, 200, 34)},
      {"japanese outlined bold", "ja", Outlined(Bold(TextItem("ステージ２７", 360, 700, 400, 80, 50)), 3)},
      {"korean wraps", "ko",
       TextItem("힌트 없이 첫 페이지의 모든 스테이지를 클리어하세요", 360, 300, 360, 200, 34)},
      {"korean shrinks", "ko", TextItem("연속으로 클리어한 스테이지", 360, 800, 240, 50, 44)},
  };
}

class TextSamenessTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(TextSamenessTest, ATextLooksTheSameAfterOthersAsAlone) {
  const auto cases = Cases();
  OffscreenRenderer shared;
  // Drawn one after another by one renderer, in both orders, and each by a renderer of its own.
  for (bool reversed : {false, true})
    for (size_t k = 0; k < cases.size(); ++k) {
      const TextCase& c = cases[reversed ? cases.size() - 1 - k : k];
      SCOPED_TRACE(std::string(c.name) + (reversed ? " (reversed)" : ""));
      const auto list = testing::ListOf({c.item});
      const auto afterOthers = shared.Render(list, c.language, 720, 1280);
      const auto alone = OffscreenRenderer().Render(list, c.language, 720, 1280);
      ASSERT_TRUE(afterOthers && alone);
      EXPECT_GT(testing::InkOf(*alone, testing::kBlack).count, 100);
      EXPECT_EQ(afterOthers->Pixels(), alone->Pixels());
    }
}

// The bytes of `lists` drawn one after another by one renderer on a fresh 720 x 1280 target: those
// of the last. `facesAhead` names a language whose faces the renderer opens ahead on threads.
std::vector<uint8_t> DrawnBytes(const std::vector<engine::DrawList>& lists, const std::string& language,
                                TextMaking making, const std::string& facesAhead = "") {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<uint8_t> bytes;
  {
    DrawListRenderer drawer(renderer, PixelKeeping::kKeep, TextureDetail::kAsDrawn,
                            LargePictureInProgress::kWait, making);
    if (!facesAhead.empty()) drawer.OpenFacesAhead(facesAhead);
    for (const engine::DrawList& list : lists) drawer.Draw(list, language);
    SDL_RenderPresent(renderer);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    bytes.assign(pixels, pixels + static_cast<size_t>(surface->pitch) * surface->h);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return bytes;
}

TEST_F(TextSamenessTest, AHelperThreadMakesTheSamePicturesAsTheDrawingThread) {
  for (const char* language : {"en", "ja", "ko"}) {
    SCOPED_TRACE(language);
    engine::DrawList all;
    std::vector<engine::DrawList> oneByOne;
    for (const TextCase& c : Cases()) {
      if (std::string(c.language) != language) continue;
      all.items.push_back(c.item);
      oneByOne.push_back(testing::ListOf({c.item}));
    }
    oneByOne.push_back(all);
    // All texts new in one frame: shared out between the threads; or made one frame at a time.
    const auto shared = DrawnBytes({all}, language, TextMaking::kWithAHelper);
    EXPECT_EQ(shared, DrawnBytes({all}, language, TextMaking::kOnThisThread));
    EXPECT_EQ(shared, DrawnBytes(oneByOne, language, TextMaking::kOnThisThread));
    // Faces opened ahead on other threads, of this language or another, change nothing.
    for (const char* ahead : {language, "ko"}) {
      EXPECT_EQ(shared, DrawnBytes({all}, language, TextMaking::kWithAHelper, ahead)) << ahead;
      EXPECT_EQ(shared, DrawnBytes({all}, language, TextMaking::kOnThisThread, ahead)) << ahead;
    }
  }
}

}  // namespace
}  // namespace platform
