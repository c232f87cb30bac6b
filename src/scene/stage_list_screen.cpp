// The list tab's content: the level page panel (five page cards with their locks) and the stage
// list (title with page arrows, and a scroll view of one hundred stage tiles, five to a row, with
// their stars and locks and the glowing marker on the stage to play next).
#include <fstream>
#include <sstream>

#include "art/effects_art.h"
#include "art/painted_sprite.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/sprite_cache.h"
#include "art/tile_art.h"
#include "engine/engine.h"
#include "puzzle/level_template.h"
#include "scene/authored_text.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/select_menu.h"
#include "stages/level_list.h"
#include "stages/level_loader.h"
#include "stages/stage_list.h"
#include "stages/stage_select.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

constexpr int kPages = 5;

// The stage list's rows. Their margins above and below let the list's stored scroll
// positions bring every stage of a page into view.
constexpr int kColumns = 5;
constexpr float kColumnStep = 124, kRowStep = 128, kTopMargin = 40, kBottomMargin = 150;
constexpr int kTileSize = 108;
constexpr float kContentHeight = kTopMargin + (stages::kStagesPerPage / kColumns) * kRowStep + kBottomMargin;

// Page cards.
constexpr Vec2 kCardSize{600, 120};
constexpr float kCardTopY = 316, kCardStep = 136;

// A frosted light card with a soft drop shadow: the face of a level page that is not the current one.
engine::SpriteRef LightCard(int width, int height, bool pressed) {
  const std::string name = "stagelist/card/" + std::to_string(width) + "x" + std::to_string(height) +
                           (pressed ? "/pressed" : "/up");
  return art::SharedSpriteCache().Get(name, [&] {
    const int m = art::kUiShadowMargin;
    const art::CanvasSize canvasSize{static_cast<int>((width + 2 * m) * art::kUiPixelsPerUnit),
                                     static_cast<int>((height + 2 * m) * art::kUiPixelsPerUnit),
                                     art::kUiPixelsPerUnit};
    return art::PaintedSprite(canvasSize, art::kUiPixelsPerUnit, [=](art::Canvas& canvas) {
      const art::Vec2 half{width * 0.5f, height * 0.5f};
      const float radius = 26, drop = pressed ? 2.0f : 6.0f;
      canvas.FillColor(
          [&](art::Vec2 p) {
            return art::SdRoundBox(p - art::Vec2{0, -drop}, half, radius);
          },
          art::palette::kShadow.WithAlpha(0.5f), 10);
      const engine::Color top = art::Hex(pressed ? 0xD5DDEA : 0xF2F5FA),
                          bottom = art::Hex(pressed ? 0xB9C5D8 : 0xD3DCEA);
      canvas.Fill([&](art::Vec2 p) { return art::SdRoundBox(p, half, radius); },
                  [&](art::Vec2 p) {
                    const float rim = art::SmoothStep(-3.0f, 0.0f, art::SdRoundBox(p, half, radius));
                    const engine::Color body = art::Mix(bottom, top, art::Clamp01(0.5f + p.y / height));
                    return art::Mix(body, art::palette::kWhite, rim * 0.6f);
                  });
    });
  });
}

Vec2 Framed(Vec2 body) { return {body.x + 2 * art::kUiShadowMargin, body.y + 2 * art::kUiShadowMargin}; }

// The game's tile, lit, as a small emblem.
void TileEmblem(GameObject& parent, Vec2 position, float size) {
  const art::SkinArt faces = art::SkinFaces(0);
  GameObject& body = Image(parent, "Emblem", position, faces.unlit, {size, size});
  Image(body, "Light", {}, faces.lit, {size, size});
}

// The stage button's authored limits: those of the first page's stage at its position, with that
// page's range bonus. The template's own values replace them as soon as it starts.
void AuthorLimits(engine::Scene& scene, stages::StageSelect& button) {
  const auto file = scene.engine().resources().Find(stages::LevelPath(button.CurrentStage));
  if (!file) return;
  std::ifstream in(*file);
  std::stringstream text;
  text << in.rdbuf();
  const puzzle::ParseResult parsed = puzzle::Parse(text.str(), file->filename().string());
  if (!parsed.ok()) return;
  const puzzle::LevelManagerValues& limits = parsed.level->LevelManager;
  button.PerfectCount = limits.Star3Count;
  button.MiddleCount = limits.Star2Count + 3;
  button.GameoverCount = limits.playCount + 6;
}

GameObject& StageTile(engine::Scene& scene, GameObject& content, int position) {
  const int index = position - 1;
  const Vec2 at{(index % kColumns - (kColumns - 1) / 2.0f) * kColumnStep,
                -(kTopMargin + (index / kColumns) * kRowStep + kRowStep / 2)};
  GameObject& tile = Image(content, "StageBtn" + std::to_string(position), at,
                           art::Button(kTileSize, kTileSize, ButtonStyle::kNeutral, false),
                           Framed({kTileSize, kTileSize}), {}, true);
  auto& button = tile.AddComponent<engine::Button>();
  button.pressedSprite = art::Button(kTileSize, kTileSize, ButtonStyle::kNeutral, true);
  button.onClick.push_back(Bind(tile, &stages::StageSelect::SelectStage));
  button.interactable = false;

  auto& select = tile.AddComponent<stages::StageSelect>();
  select.CurrentStage = position;
  AuthorLimits(scene, select);

  GameObject& number = Label(tile, "StageNumTxt", {0, 16}, std::to_string(position), font::kBody,
                             art::palette::kTextPrimary, {100, 52}, engine::TextAlign::Center, true);
  number.GetComponent<engine::UiText>()->enabled = false;
  select.StageNumTxt = ObjectRef(&number);

  constexpr float kStarStep = 30, kStarY = -24, kStarSize = 30;
  GameObject& slots = Node(tile, "StarSlots", {0, kStarY}, false);
  GameObject& stars = Node(tile, "Stars", {0, kStarY});
  for (int i = 0; i < 3; ++i) {
    const Vec2 starAt{(i - 1) * kStarStep, i == 1 ? 3.0f : 0.0f};
    Icon(slots, "Slot" + std::to_string(i + 1), starAt, IconId::kStarEmpty, kStarSize);
    GameObject& star = Icon(stars, "Star" + std::to_string(i + 1), starAt, IconId::kStarFilled, kStarSize);
    star.SetActive(false);
    select.ResultStarImg[i] = ObjectRef(&star);
  }
  select.StarSlotsOBJ = ObjectRef(&slots);
  select.LockIMG = ObjectRef(&Icon(tile, "LockIMG", {0, 6}, IconId::kLock, 56));
  return tile;
}

// The marker: a warm glow and an amber ring around the tile of the stage to play next. It lies
// under the tiles, so only its light around the tile shows; the glow is as wide as an outer
// column leaves room for, so the list's edge never cuts it.
GameObject& Marker(GameObject& content) {
  constexpr float kGlow = kListViewport.x - (kColumns - 1) * kColumnStep;
  GameObject& marker = Node(content, "StageSelectEff");
  Image(marker, "Glow", {}, art::SoftGlow(), {kGlow, kGlow}, art::palette::kAmber.WithAlpha(0.9f));
  Image(marker, "Ring", {}, art::Highlight(kTileSize + 6, kTileSize + 6),
        Framed({kTileSize + 6, kTileSize + 6}));
  return marker;
}

// The scroll view and its marker; the stage tiles come after. Returns the scrolled content.
GameObject& BuildStageScroll(GameObject& list, board::GameManager& hub) {
  auto [scroll, content] = FramedScrollView(list, "ListFrame", "LevelScrollRect", {0, kListViewportY},
                                            kListViewport, {20, 16}, kContentHeight);
  hub.LevelScrollRect = ObjectRef(&scroll);
  hub.StageSelectEff = ObjectRef(&Marker(content));
  return content;
}

GameObject& BuildStageListView(engine::Scene& scene, GameObject& page, board::GameManager& hub) {
  GameObject& list = Node(page, "ListUi");
  hub.ListUi = ObjectRef(&list);
  GameObject& hubObject = hub.gameObject();

  IconButton(list, "LevelListBtn", {-292, kPageHeaderY}, 76, IconId::kList, ButtonStyle::kNeutral,
             Bind(hubObject, &board::GameManager::SelectLevelRetrun));
  hub.LevelSelectBtn_L =
      ObjectRef(&IconButton(list, "LevelSelectBtn_L", {-180, kPageHeaderY}, 76, IconId::kArrowLeft,
                            ButtonStyle::kSecondary, Bind(hubObject, &board::GameManager::SelectLevel_L)));
  hub.LevelSelectBtn_R =
      ObjectRef(&IconButton(list, "LevelSelectBtn_R", {180, kPageHeaderY}, 76, IconId::kArrowRight,
                            ButtonStyle::kSecondary, Bind(hubObject, &board::GameManager::SelectLevel_R)));
  hub.LevelNumTXT = ObjectRef(&Label(list, "LevelNumTXT", {0, kPageHeaderY},
                                     Text(scene, localization::kTextTables.level) + "1", font::kHeading,
                                     art::palette::kTextPrimary, {280, 72}, engine::TextAlign::Center, true));
  return BuildStageScroll(list, hub);
}

GameObject& PageCard(engine::Scene& scene, GameObject& panel, int page) {
  GameObject& card = Image(panel, "LevelListBtn" + std::to_string(page), {0, kCardTopY - page * kCardStep},
                           LightCard(kCardSize.x, kCardSize.y, false), Framed(kCardSize), {}, true);
  auto& button = card.AddComponent<engine::Button>();
  button.pressedSprite = LightCard(kCardSize.x, kCardSize.y, true);
  button.onClick.push_back(Bind(card, &stages::LevelList::SelectLevel));
  auto& level = card.AddComponent<stages::LevelList>();
  level.ListNum = page;

  const int w = static_cast<int>(kCardSize.x), h = static_cast<int>(kCardSize.y);
  GameObject& selected =
      Image(card, "SelectIMG", {}, art::Button(w, h, ButtonStyle::kSecondary, false), Framed(kCardSize));
  Image(selected, "Glow", {}, art::Highlight(w, h), Framed(kCardSize));
  selected.SetActive(false);
  level.SelectIMG = ObjectRef(&selected);

  TileEmblem(card, {-236, 2}, 96);
  level.SelectBtnTXT = ObjectRef(&Label(
      card, "SelectBtnTXT", {-20, 4}, Text(scene, localization::kTextTables.level) + std::to_string(page + 1),
      font::kHeading, art::palette::kTextPrimary, {300, 64}, engine::TextAlign::Left, true));
  const int first = page * stages::kStagesPerPage + 1;
  GameObject& range = Panel(card, "Range", {156, 0}, {140, 44}, art::PanelStyle::kInset);
  Label(range, "Text", {0, 2},
        std::to_string(first) + " - " + std::to_string(first + stages::kStagesPerPage - 1), font::kTiny,
        art::palette::kTextAccent, {136, 40}, engine::TextAlign::Center, true);
  GameObject& lock = Icon(card, "LockIMG", {260, 2}, IconId::kLock, 58);
  lock.SetActive(page != 0);
  level.LockIMG = ObjectRef(&lock);
  return card;
}

void BuildLevelPagePanel(engine::Scene& scene, GameObject& page, board::GameManager& hub) {
  GameObject& panel = Node(page, "LevelListUi", {}, false);
  hub.LevelListUi = ObjectRef(&panel);
  Label(panel, "Header", {0, kPageHeaderY}, Text(scene, kSceneTexts.stageList.levels), font::kHeading,
        art::palette::kTextPrimary, {560, 72}, engine::TextAlign::Center, true);
  Label(panel, "Hint", {0, 410}, Text(scene, kSceneTexts.stageList.unlockRule), font::kTiny,
        art::palette::kTextSecondary, {640, 40});
  for (int i = 0; i < kPages; ++i) hub.LevelListBtnOBJ[i] = ObjectRef(&PageCard(scene, panel, i));
  BuildEndlessCard(panel, {0, kCardTopY - kPages * kCardStep}, kCardSize, hub);
}

}  // namespace

engine::SceneBuild BuildStageList(engine::Scene& scene, board::GameManager& hub,
                                  screens::SelectMenu& select) {
  GameObject* page = select.ListBTN_OBJ.get();
  if (!page) co_return;
  GameObject& content = BuildStageListView(scene, *page, hub);
  BuildLevelPagePanel(scene, *page, hub);
  // Each stage tile reads its template's limits: two rows of tiles a part.
  constexpr int kTilesPerPart = 2 * kColumns;
  for (int position = 1; position <= stages::kStagesPerPage; ++position) {
    GameObject& tile = StageTile(scene, content, position);
    // Before any stage is reached the marker waits on the first one.
    if (position == 1) hub.StageSelectEff->SetLocalPosition(tile.localPosition());
    if (position % kTilesPerPart == 0 && position < stages::kStagesPerPage) co_await engine::NextPart();
  }
}

}  // namespace scene
