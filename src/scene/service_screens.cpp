// The local game service's own panels (sign-in, achievements, leaderboard) over everything, the
// loading panel, and the sign-in label, status text and service buttons of the settings page.
#include "localization/localizing_manager.h"
#include "scene/authored_text.h"
#include "scene/menu_icons.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "services/achievement_catalog.h"
#include "services/service_panels.h"
#include "social/social_manager.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;
namespace palette = art::palette;

// The frame's scroll view and the row width both come from this size: a row is 600 - 16 = 584
// wide. With a step of 132 and a height of 120, neighbouring rows keep a gap of 12.
constexpr engine::Vec2 kListViewport{600, 820};
constexpr float kAchievementRowStep = 132, kAchievementRowHeight = 120;
// This many rows are built whatever the number of scores, and the table's frame is sized from the
// same constant, so changing it moves both together.
constexpr int kScoreRows = 6;
constexpr float kScoreRowStep = 76;

// Catalogue texts carry their own translations, unlike the scene texts that go through Text. The
// language is read from the engine at the moment of the call, so the string is fixed while the
// panels are being built.
std::string Say(const engine::Scene& scene, const services::LocalizedText& text) {
  return text.For(scene.engine().language());
}

// Builds the popup hidden and stores in `panels` the parts that are needed later. The button
// handlers are methods of the same component, so it has to be on its object before this runs.
void BuildSignInPanel(GameObject& canvas, services::LocalServicePanels& panels) {
  const engine::Scene& scene = *canvas.scene();
  GameObject& root = Node(canvas, "ServiceSignInUI", {}, false);
  Scrim(root, "Scrim");
  GameObject& panel = Panel(root, "Panel", {0, 20}, {600, 680});
  Image(panel, "Emblem", {0, 220}, MenuIcon(MenuSymbol::kAccount, 120), {120, 120});
  Label(panel, "Title", {0, 120}, Text(scene, kSceneTexts.signIn.signIn), font::kHeading,
        palette::kTextPrimary, {540, 72}, engine::TextAlign::Center, true);
  Label(panel, "Service", {0, 64}, Text(scene, kSceneTexts.signIn.service), font::kTiny,
        palette::kTextSecondary, {540, 40});
  GameObject& account = Panel(panel, "Account", {0, -24}, {480, 96}, art::PanelStyle::kInset);
  Label(account, "Prompt", {0, 20}, Text(scene, kSceneTexts.signIn.continueAs), font::kTiny,
        palette::kTextSecondary, {440, 36});
  // The name starts empty because the account is not known while the scene is built; the label is
  // reached later through this reference.
  panels.SignInNameTxt = ObjectRef(&Label(account, "Name", {0, -18}, "", font::kBody, palette::kTextAccent,
                                          {440, 52}, engine::TextAlign::Center, true));
  GameObject& owner = panels.gameObject();
  panels.SignInBtn = ObjectRef(&TextButton(panel, "SignInBtn", {0, -140}, {480, 96}, ButtonStyle::kPrimary,
                                           Text(scene, kSceneTexts.signIn.signIn),
                                           Bind(owner, &services::LocalServicePanels::SignInAsUser)));
  panels.CancelBtn = ObjectRef(&TextButton(
      panel, "CancelBtn", {0, -256}, {480, 80}, ButtonStyle::kNeutral, Text(scene, kSceneTexts.signIn.cancel),
      Bind(owner, &services::LocalServicePanels::CancelSignIn), font::kSmall));
  // The root is stored, not the inner panel, so that switching this one object also switches the
  // dim layer behind it. BuildServicePanels hands out this same object.
  panels.SignInPanelOBJ = ObjectRef(&root);
}

// Appends one entry to each of three parallel lists (done picture, lock picture, state text).
// Entry i of each list belongs to achievement i only because the caller goes through the catalogue
// in order, starting from empty lists; skipping a row or calling out of order would shift them
// against each other.
void AchievementRow(GameObject& content, services::LocalServicePanels& panels,
                    const services::AchievementInfo& info, int index) {
  const engine::Scene& scene = *content.scene();
  // Rows hang down from the content's origin, and the half step puts the centre of a row in the
  // middle of its share: index 0 gives -66, index 1 gives -198. The first row, 120 high, therefore
  // covers -6 to -126.
  const float y = -(kAchievementRowStep * index + kAchievementRowStep / 2);
  GameObject& row = Panel(content, "Achievement" + std::to_string(index), {0, y},
                          {kListViewport.x - 16, kAchievementRowHeight}, art::PanelStyle::kInset);
  // The star and the lock take the same place at the left of the row. They are kept in separate
  // lists so that one can be shown instead of the other.
  panels.AchievementDoneIMG.push_back(ObjectRef(&Icon(row, "Done", {-240, 0}, IconId::kStarFilled, 72)));
  panels.AchievementLockIMG.push_back(ObjectRef(&Icon(row, "Locked", {-240, 0}, IconId::kLock, 64)));
  Label(row, "Title", {50, 32}, Say(scene, info.title), font::kSmall, palette::kTextPrimary, {470, 40},
        engine::TextAlign::Left, true);
  Label(row, "Description", {50, 0}, Say(scene, info.description), font::kTiny, palette::kTextSecondary,
        {470, 34}, engine::TextAlign::Left);
  panels.AchievementStateTxt.push_back(ObjectRef(&Label(
      row, "State", {50, -32}, "", font::kTiny, palette::kTextAccent, {470, 30}, engine::TextAlign::Left)));
}

// A hidden full-screen popup: a dim layer, a panel of `size`, and its heading with a close button.
struct Popup {
  // The members are references to objects in the scene tree, not copies, so a Popup is only a
  // short-lived way to hand back three results from MakePopup.
  GameObject& root;
  GameObject& panel;
  GameObject& close;
};

// Adds the dim layer before the panel so that it lies behind it. The panel is centred on its
// origin, so size.y / 2 - 58 puts the heading 58 below the top edge: 442 for a height of 1000, 322
// for 760. The binding is taken by value and moved on to the close button.
Popup MakePopup(GameObject& canvas, const std::string& name, Vec2 size, const std::string& title,
                engine::Binding close) {
  GameObject& root = Node(canvas, name, {}, false);
  Scrim(root, "Scrim");
  GameObject& panel = Panel(root, "Panel", {0, 0}, size);
  return {root, panel, PopupHeading(panel, size.y / 2 - 58, title, std::move(close))};
}

void BuildAchievementsPanel(GameObject& canvas, services::LocalServicePanels& panels) {
  const engine::Scene& scene = *canvas.scene();
  constexpr float kHeight = 1000;
  const Popup popup = MakePopup(canvas, "ServiceAchievementsUI", {660, kHeight},
                                Text(scene, kSceneTexts.services.achievements),
                                Bind(panels.gameObject(), &services::LocalServicePanels::CloseAchievements));
  GameObject& root = popup.root;
  GameObject& panel = popup.panel;
  panels.AchievementsCloseBtn = ObjectRef(&popup.close);
  panels.AchievementSummaryTxt = ObjectRef(
      &Label(panel, "Summary", {0, kHeight / 2 - 122}, "", font::kSmall, palette::kTextAccent, {560, 40}));
  // Places the list's centre so that its top edge is 160 below the panel's top, clear of the
  // heading and summary. With these sizes it is 500 - 160 - 410 = -70, so the list runs from 340
  // to -480 and leaves 20 above the panel's bottom edge. A change to kHeight or kListViewport
  // needs this checked again.
  const float viewY = kHeight / 2 - 160 - kListViewport.y / 2;
  // The content height follows the number of achievements: ten of them would give 1320, more than
  // the 820 in view, so the rest is reached by scrolling. A new catalogue entry needs no change
  // here.
  const auto& all = services::Achievements();
  auto [scroll, content] = FramedScrollView(panel, "ListFrame", "List", {0, viewY}, kListViewport, {16, 16},
                                            kAchievementRowStep * static_cast<float>(all.size()));
  for (size_t i = 0; i < all.size(); ++i) AchievementRow(content, panels, all[i], static_cast<int>(i));
  panels.AchievementScroll = ObjectRef(&scroll);
  panels.AchievementsPanelOBJ = ObjectRef(&root);
}

// Builds one hidden row with empty texts and adds it to five parallel lists, so index i must mean
// the same row in all of them. Rows go down by 76 from the list node, which stands at the centre
// of the first row.
void ScoreRow(GameObject& list, services::LocalServicePanels& panels, int index) {
  GameObject& row = Node(list, "Score" + std::to_string(index), {0, -kScoreRowStep * index}, false);
  // The highlight is added before the row's back panel and is 572 by 92 against 540 by 60, so a
  // rim of 16 stays visible around the row when it is shown.
  panels.ScoreYouIMG.push_back(ObjectRef(&Image(row, "You", {0, 0}, art::Highlight(540, 60), {572, 92})));
  Panel(row, "Back", {0, 0}, {540, 60}, art::PanelStyle::kInset);
  panels.ScoreRankTxt.push_back(
      ObjectRef(&Label(row, "Rank", {-228, 0}, "", font::kSmall, palette::kTextAccent, {60, 44},
                       engine::TextAlign::Center, true)));
  panels.ScoreNameTxt.push_back(ObjectRef(&Label(row, "Name", {-20, 0}, "", font::kSmall,
                                                 palette::kTextPrimary, {320, 44}, engine::TextAlign::Left)));
  panels.ScoreValueTxt.push_back(
      ObjectRef(&Label(row, "Score", {200, 0}, "", font::kSmall, palette::kTextPrimary, {110, 44},
                       engine::TextAlign::Right, true)));
  // The whole row is kept as well as its parts, because it starts hidden and has to be switched on
  // as one piece once it has a score.
  panels.ScoreRowOBJ.push_back(ObjectRef(&row));
}

void BuildLeaderboardPanel(GameObject& canvas, services::LocalServicePanels& panels) {
  const engine::Scene& scene = *canvas.scene();
  constexpr float kHeight = 760;
  const Popup popup = MakePopup(canvas, "ServiceLeaderboardUI", {640, kHeight},
                                Text(scene, kSceneTexts.services.leaderboards),
                                Bind(panels.gameObject(), &services::LocalServicePanels::CloseLeaderboard));
  GameObject& root = popup.root;
  GameObject& panel = popup.panel;
  panels.LeaderboardCloseBtn = ObjectRef(&popup.close);
  // The title and the unit over the score column both come from this one board, so the panel shows
  // a single leaderboard.
  const services::LeaderboardInfo& board = services::Clear3StarsBoard();
  Icon(panel, "BoardIcon", {-214, kHeight / 2 - 150}, IconId::kStarFilled, 56);
  Label(panel, "Board", {20, kHeight / 2 - 150}, Say(scene, board.title), font::kBody, palette::kTextAccent,
        {360, 56}, engine::TextAlign::Left, true);
  // The heads of the rank and name columns repeat the x and width used in ScoreRow (-228 with 60,
  // -20 with 320). Move a column in both places.
  const float headerY = kHeight / 2 - 230;
  Label(panel, "RankHead", {-228, headerY}, "#", font::kTiny, palette::kTextSecondary, {60, 36});
  Label(panel, "NameHead", {-20, headerY}, Text(scene, kSceneTexts.services.player), font::kTiny,
        palette::kTextSecondary, {320, 36}, engine::TextAlign::Left);
  Label(panel, "ScoreHead", {200, headerY}, Say(scene, board.unit), font::kTiny, palette::kTextSecondary,
        {160, 36}, engine::TextAlign::Right);
  // The table's frame holds room for every row, so a short board reads as a table, not a void.
  const float firstRowY = headerY - 76, frameTop = firstRowY + 52,
              frameBottom = firstRowY - kScoreRowStep * (kScoreRows - 1) - 52;
  // With headerY at 150 the first row is at 74, the frame's top at 126 and its bottom at 74 - 380
  // - 52 = -358, which makes it 484 high and centred at -116. The 52 is half a row, 30, and 22 of
  // space.
  Panel(panel, "ListFrame", {0, (frameTop + frameBottom) / 2}, {588, frameTop - frameBottom},
        art::PanelStyle::kInset);
  GameObject& list = Node(panel, "Scores", {0, firstRowY});
  for (int i = 0; i < kScoreRows; ++i) ScoreRow(list, panels, i);
  // This text is not switched off here while the score rows are, so a board that has not been
  // filled yet reads as empty.
  panels.ScoreEmptyTxt = ObjectRef(&Label(panel, "Empty", {0, 0}, Text(scene, kSceneTexts.services.noScores),
                                          font::kBody, palette::kTextSecondary, {560, 60}));
  panels.LeaderboardPanelOBJ = ObjectRef(&root);
}

// The references go to the SocialManager, not to LocalServicePanels as for the other popups. The
// spinner has its own reference so that it can be changed without touching the panel around it.
void BuildLoadingPanel(GameObject& canvas, social::SocialManager& social) {
  GameObject& root = Node(canvas, "LoadingUI", {}, false);
  Scrim(root, "Scrim");
  GameObject& panel = Panel(root, "Panel", {0, 0}, {360, 300});
  social.LoadingImgOBJ = ObjectRef(&Icon(panel, "Spinner", {0, 40}, IconId::kRetry, 120));
  Label(panel, "Text", {0, -90}, Text(*canvas.scene(), kSceneTexts.services.loading), font::kSmall,
        palette::kTextSecondary, {320, 44});
  social.LoadingUiOBJ = ObjectRef(&root);
}

// The settings page has the sign-in button's label; the status of the identity exchange goes under its rows.
void WireSettingsPage(engine::Scene& scene, board::GameManager& hub, social::SocialManager& social) {
  // Found by object name: BuildSettingsPage creates it in the login row. If the page is not built
  // yet or the name is changed there, the reference silently stays as it was.
  if (GameObject* label = scene.root().FindInChildren("LoginStateText"))
    social.LoginStateText = ObjectRef(label);
  GameObject* page = scene.root().FindInChildren("OptionBTN_OBJ");
  // Without the page the two service buttons, their captions and the status text are left out, but
  // the popups built earlier stay usable.
  if (!page) return;
  // SocialManager sits on the hub's own object, where BuildServicePanels looked it up, so the
  // handlers below are bound to that object.
  GameObject& camera = hub.gameObject();
  social.AchievementBTN = ObjectRef(&IconButton(*page, "AchievementBtn", {-90, -316}, 112,
                                                IconId::kStarFilled, ButtonStyle::kSecondary,
                                                Bind(camera, &social::SocialManager::ShowAchievementUI)));
  social.LeaderBoardBTN =
      ObjectRef(&IconButton(*page, "LeaderboardBtn", {90, -316}, 112, IconId::kList, ButtonStyle::kSecondary,
                            Bind(camera, &social::SocialManager::ShowLeaderBoaderUI)));
  // Captions are centred 80 below their buttons. The centres are 180 apart and each caption is 170
  // wide, so 10 remains between them for longer translations.
  Label(*page, "AchievementCaption", {-90, -396}, Text(scene, kSceneTexts.services.achievements), font::kTiny,
        palette::kTextSecondary, {170, 34});
  Label(*page, "LeaderboardCaption", {90, -396}, Text(scene, kSceneTexts.services.leaderboards), font::kTiny,
        palette::kTextSecondary, {170, 34});
  social.result_text =
      ObjectRef(&Label(*page, "result_text", {0, -452}, "", font::kTiny, palette::kTextDisabled, {640, 36}));
}

}  // namespace

// Gives nullptr, and adds no canvas, when the hub has no SocialManager; a caller has to check the
// result. Otherwise the panels are built first and the settings page is wired last, which needs
// that page to exist in the scene already.
GameObject* BuildServicePanels(engine::Scene& scene, board::GameManager& hub) {
  auto* social = hub.gameObject().GetComponent<social::SocialManager>();
  if (!social) return nullptr;
  GameObject& canvas = Canvas(scene, "ServiceCanvas", 40);
  auto& panels = canvas.AddComponent<services::LocalServicePanels>();
  BuildLoadingPanel(canvas, *social);
  BuildSignInPanel(canvas, panels);
  BuildAchievementsPanel(canvas, panels);
  BuildLeaderboardPanel(canvas, panels);
  WireSettingsPage(scene, hub, *social);
  return panels.SignInPanelOBJ.get();
}

}  // namespace scene
