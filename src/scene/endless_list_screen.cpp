// The list of reached endless stages in the list tab: a header with its return button, page arrows
// and range, and a scroll view of rows (number, stars, fewest taps) in the stage list's look; and
// the result screen's button home to it.
#include "endless/endless_list.h"
#include "endless/endless_stages.h"
#include "scene/authored_text.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Builds the past stages list as a hidden panel with a header and a fixed set of empty rows, plus
// the button on the result screen that opens it. The EndlessList component sits on the panel and
// receives references to whatever changes, while each row carries its own EndlessRow with its
// labels and stars. The panel and its component come first, because the header, the rows and the
// result button are then attached or bound to them.
constexpr int kRowWidth = 600, kRowHeight = 100;
// With 100-unit rows, a step of 114 leaves 14 between neighbours. Row 0 is centred at -(14 + 57) =
// -71 and row 1 at -185.
constexpr float kRowStep = 114, kListMargin = 14;

// The button and highlight pictures have a shadow margin on each side, so the image must be larger
// than the visible shape by twice that margin.
Vec2 Framed(int width, int height) {
  return {width + 2.0f * art::kUiShadowMargin, height + 2.0f * art::kUiShadowMargin};
}

GameObject& Row(GameObject& content, int index) {
  GameObject& row =
      Image(content, "EndlessRow" + std::to_string(index), {0, -(kListMargin + (index + 0.5f) * kRowStep)},
            art::Button(kRowWidth, kRowHeight, ButtonStyle::kNeutral, false), Framed(kRowWidth, kRowHeight),
            {}, true);
  auto& button = row.AddComponent<engine::Button>();
  button.pressedSprite = art::Button(kRowWidth, kRowHeight, ButtonStyle::kNeutral, true);
  button.onClick.push_back(Bind(row, &endless::EndlessRow::SelectRow));
  auto& entry = row.AddComponent<endless::EndlessRow>();

  // The highlight reaches 3 units beyond the row on each side, and is made before the labels and
  // stars so that they are drawn over it.
  GameObject& newest = Image(row, "NewestIMG", {}, art::Highlight(kRowWidth + 6, kRowHeight + 6),
                             Framed(kRowWidth + 6, kRowHeight + 6));
  newest.SetActive(false);
  entry.NewestIMG = ObjectRef(&newest);
  entry.StageNumTXT =
      ObjectRef(&Label(row, "StageNumTXT", {-196, 4}, "", font::kHeading, art::palette::kTextPrimary,
                       {180, 64}, engine::TextAlign::Center, true));
  constexpr float kStarStep = 46, kStarX = -30, kStarSize = 42;
  // The stars stand at x -76, -30 and 16, the middle one raised by 5. Each filled star lies hidden
  // over an empty one, so showing it is enough to light the place. Object names count from 1,
  // StarIMG from 0.
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{kStarX + (i - 1) * kStarStep, i == 1 ? 5.0f : 0.0f};
    Icon(row, "Slot" + std::to_string(i + 1), at, IconId::kStarEmpty, kStarSize);
    GameObject& star = Icon(row, "Star" + std::to_string(i + 1), at, IconId::kStarFilled, kStarSize);
    star.SetActive(false);
    entry.StarIMG[i] = ObjectRef(&star);
  }
  entry.TapsTXT = ObjectRef(&Label(row, "TapsTXT", {170, 2}, "", font::kSmall, art::palette::kTextSecondary,
                                   {220, 48}, engine::TextAlign::Center));
  return row;
}

void BuildHeader(engine::Scene& scene, GameObject& panel, endless::EndlessList& list) {
  IconButton(panel, "ReturnBtn", {-292, kPageHeaderY}, 76, IconId::kList, ButtonStyle::kNeutral,
             Bind(panel, &endless::EndlessList::CloseEndlessList));
  list.PageBtn_L =
      ObjectRef(&IconButton(panel, "PageBtn_L", {-180, kPageHeaderY}, 76, IconId::kArrowLeft,
                            ButtonStyle::kSecondary, Bind(panel, &endless::EndlessList::SelectPage_L)));
  list.PageBtn_R =
      ObjectRef(&IconButton(panel, "PageBtn_R", {180, kPageHeaderY}, 76, IconId::kArrowRight,
                            ButtonStyle::kSecondary, Bind(panel, &endless::EndlessList::SelectPage_R)));
  // The title's 270 units end at x ±135, just short of the page arrows, which begin at ±142.
  Label(panel, "Title", {0, kPageHeaderY + 18}, Text(scene, kSceneTexts.endless.pastStages), font::kSmall,
        art::palette::kTextPrimary, {270, 44}, engine::TextAlign::Center, true);
  list.PageTXT = ObjectRef(&Label(panel, "PageTXT", {0, kPageHeaderY - 22}, "", font::kTiny,
                                  art::palette::kTextAccent, {270, 36}, engine::TextAlign::Center, true));
}

// On the result's button row (drawn at half scale), below its buttons.
void BuildResultEntry(engine::Scene& scene, board::GameManager& hub, GameObject& panel) {
  GameObject* row = hub.ResultClearBTN.get();
  // Without a result button row there is nothing to attach to, and the list is built without this
  // way in.
  if (!row) return;
  GameObject& button = TextButton(*row, "EndlessListBtn", {0, -250}, {300, 76}, ButtonStyle::kNeutral,
                                  Text(scene, kSceneTexts.endless.pastStages),
                                  Bind(panel, &endless::EndlessList::OpenFromResult), font::kSmall);
  // Doubling cancels the row's half scale, so the button appears at 300 by 76, while its offset of
  // -250 is seen as -125.
  button.SetLocalScale({2, 2, 1});
  button.SetActive(false);
  // The entry component goes on the row, not on the button, so switching the button off leaves the
  // component's own object on.
  row->AddComponent<endless::EndlessResultEntry>().ListBTN = ObjectRef(&button);
}

}  // namespace

GameObject& BuildEndlessList(GameObject& page, board::GameManager& hub) {
  engine::Scene& scene = *page.scene();
  GameObject& panel = Node(page, "EndlessListUi", {}, false);
  auto& list = panel.AddComponent<endless::EndlessList>();
  list.GM = &hub;
  if (auto* stages = hub.gameObject().GetComponent<endless::EndlessStages>())
    stages->EndlessListOBJ = ObjectRef(&panel);
  BuildHeader(scene, panel, list);

  auto [scroll, content] = FramedScrollView(panel, "ListFrame", "EndlessScrollRect", {0, kListViewportY},
                                            kListViewport, {20, 16}, kListViewport.y);
  list.ScrollOBJ = ObjectRef(&scroll);
  // The list receives the same step and margin that Row uses to place the rows, so the two cannot
  // drift apart when the constants change.
  list.RowStep = kRowStep;
  list.ListMargin = kListMargin;
  for (int i = 0; i < endless::EndlessList::kRowsPerPage; ++i)
    list.RowOBJ.push_back(ObjectRef(&Row(content, i)));

  BuildResultEntry(scene, hub, panel);
  return panel;
}

}  // namespace scene
