// The result screen of a cleared stage: the clear title with the stage number, the star panel
// with its coin badge, the result buttons, and the first-clear bonus panel above them.
#include <cmath>

#include "art/effects_art.h"
#include "localization/localizing_manager.h"
#include "scene/authored_text.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/focus_hint.h"
#include "screens/presentation.h"
#include "stages/star_panel_fit.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using art::PanelStyle;
using engine::ObjectRef;

constexpr int kClearMenuEntries = 5;  // 0 title, 1 home, 2 replay, 3 star panel, 4 next
constexpr float kStarPanelY = 20;
// Each height is used both for a frame and for the shift of the button row, so changing one here
// keeps the two in step.
constexpr float kFullFrameHeight = 380, kStarsFrameHeight = 240;
constexpr float kButtonRowY = -300;

// A warm glow with a slow ring of sparkles behind the star panel.
void BuildClearEffect(GameObject& parent, board::GameManager& hub) {
  // Starts hidden, 40 above the star panel's centre, at y = 60.
  GameObject& effect = Node(parent, "ClearEffect", {0, kStarPanelY + 40}, false);
  Image(effect, "Glow", {}, art::SoftGlow(), {820, 820}, art::palette::kAmber.WithAlpha(0.55f));
  Image(effect, "Ring", {}, art::RingWave(), {600, 600}, art::palette::kGold.WithAlpha(0.35f));
  GameObject& ring = Node(effect, "Sparkles");
  // The rotation is on the parent node, so the ten sparkles turn together while the glow and the
  // ring wave stay still.
  ring.AddComponent<screens::Rotation>();
  constexpr int kSparkles = 10;
  for (int i = 0; i < kSparkles; ++i) {
    // The sparkles are 36 degrees apart, starting at the right: number 1 lands near (267, 194).
    const float angle = 2 * engine::kPi * i / kSparkles;
    // Large and small alternate; the count must stay even, or two large ones would meet where the
    // ring closes.
    const float size = i % 2 ? 44.0f : 72.0f;
    Image(ring, "Sparkle" + std::to_string(i), {330 * std::cos(angle), 330 * std::sin(angle)}, art::Sparkle(),
          {size, size}, art::palette::kGold);
  }
  hub.ClearEffect = ObjectRef(&effect);
}

void BuildTitle(GameObject& parent, board::GameManager& hub) {
  GameObject& title = Node(parent, "ClearTitle", {0, 350});
  // Element 0 of ClearUiText is this title; element 1 is the title of the bonus panel. The list
  // must already have room for both.
  hub.LocalMng->ClearUiText[0] =
      ObjectRef(&Label(title, "ClearText", {0, 10}, "Clear!", font::kTitle, art::palette::kTextAccent,
                       {640, 110}, engine::TextAlign::Center, true));
  GameObject& pill = Panel(title, "StagePill", {0, -84}, {200, 64}, PanelStyle::kInset);
  hub.ClearStageTxt =
      ObjectRef(&Label(pill, "ClearStageTxt", {0, 2}, "1-1", font::kBody, art::palette::kTextPrimary,
                       {190, 60}, engine::TextAlign::Center, true));
  // Writes by index, so ClearMenuOBJ has to be resized before this runs.
  hub.ClearMenuOBJ[0] = ObjectRef(&title);
}

// The coin badge; its first child is the three-star element that stands beside it.
void BuildCoinBadge(GameObject& panel, board::GameManager& hub) {
  GameObject& badge = Node(panel, "BonusCoinOBJ", {0, -120}, false);
  // Must be made before the coin pill to remain the badge's first child. Both are 220 wide, so at
  // x = 242 it stands 22 clear of the pill. It has its own hidden state, so showing the badge does
  // not reveal it.
  GameObject& perfect = Panel(badge, "PerfectOBJ", {242, 0}, {220, 76}, PanelStyle::kInset);
  perfect.SetActive(false);
  Label(perfect, "Text", {0, 2}, Text(*panel.scene(), kSceneTexts.result.perfect), font::kBody,
        art::palette::kTextAccent, {210, 64}, engine::TextAlign::Center, true);
  GameObject& coins = Panel(badge, "CoinPill", {}, {220, 76}, PanelStyle::kInset);
  Icon(coins, "Coin", {-58, 0}, IconId::kCoin, 58);
  hub.BonusCoinTxt = ObjectRef(&Label(coins, "BonusCoinTxt", {30, 2}, "+0", font::kHeading,
                                      art::palette::kGold, {130, 66}, engine::TextAlign::Center, true));
  hub.BonusCoinOBJ = ObjectRef(&badge);
}

// The star panel's two frames: around the stars and the coin badge, or (shorter, same top) around
// the stars alone; the result buttons rise with the shorter one.
void BuildStarFrames(GameObject& panel) {
  auto& fit = panel.AddComponent<stages::StarPanelFit>();
  fit.FullFrame = ObjectRef(&Panel(panel, "Frame", {}, {580, kFullFrameHeight}));
  // Raising the shorter frame by half the difference keeps the tops level: (380 - 240) / 2 = 70,
  // and 70 + 120 = 190, the same as 380 / 2.
  fit.StarsFrame = ObjectRef(
      &Panel(panel, "StarsFrame", {0, (kFullFrameHeight - kStarsFrameHeight) / 2}, {580, kStarsFrameHeight}));
  fit.StarsFrame->SetActive(false);
  fit.RowY = kButtonRowY;
  // The row rises by the full difference, from -300 to -160. The frame's bottom edge rises by the
  // same 140, so the distance between frame and buttons is unchanged.
  fit.StarsRowY = kButtonRowY + (kFullFrameHeight - kStarsFrameHeight);
}

void BuildStarPanel(GameObject& parent, board::GameManager& hub) {
  GameObject& panel = Node(parent, "StarPanel", {0, kStarPanelY});
  BuildStarFrames(panel);
  struct Slot {
    Vec2 position;
    float size;
    ObjectRef board::GameManager::*star;
  };
  // Pointers to members let one loop fill three separately named fields of the hub. The middle
  // star is larger and higher than its neighbours.
  const Slot slots[] = {{{-170, 50}, 130, &board::GameManager::ResultStarUi1},
                        {{0, 80}, 170, &board::GameManager::ResultStarUi2},
                        {{170, 50}, 130, &board::GameManager::ResultStarUi3}};
  for (int i = 0; i < 3; ++i)
    Icon(panel, "StarSlot" + std::to_string(i + 1), slots[i].position, IconId::kStarEmpty, slots[i].size);
  for (int i = 0; i < 3; ++i) {
    // Each filled star has the position and size of its empty slot and starts hidden, so showing
    // it puts it exactly over that slot.
    GameObject& star = Icon(panel, "ResultStarUi" + std::to_string(i + 1), slots[i].position,
                            IconId::kStarFilled, slots[i].size);
    star.SetActive(false);
    hub.*slots[i].star = ObjectRef(&star);
  }
  BuildCoinBadge(panel, hub);
  // Entry 3 is read back by BuildResultButtons to find the StarPanelFit, so this panel has to be
  // built first.
  hub.ClearMenuOBJ[3] = ObjectRef(&panel);
}

// The result buttons rest at scale 2 (their pop grows them from 1), so their row is drawn at half
// scale and they keep their size on screen.
void BuildResultButtons(GameObject& parent, board::GameManager& hub) {
  GameObject& row = Node(parent, "ResultClearBTN", {0, kButtonRowY}, false);
  // Positions shrink as well as sizes: the x of 400 below shows as 200. A button of 124 shows at
  // 124 x 2 x 0.5 = 124 when at rest, and at 62 when its own scale is 1. Changing this scale means
  // changing the x values and the resting scale too.
  row.SetLocalScale({0.5f, 0.5f, 1});
  GameObject& camera = hub.gameObject();
  struct Control {
    const char* name;
    int entry;
    float x;
    float diameter;
    IconId icon;
    ButtonStyle style;
    void (board::GameManager::*operation)();
    int ringPriority;  // the keyboard ring takes the next stage, else the retry, though home pops in first
  };
  // The entries are slots of ClearMenuOBJ, not positions in the row; 3 is passed over because the
  // star panel holds it.
  const Control controls[] = {
      {"HomeBtn", 1, -400, 124, IconId::kHome, ButtonStyle::kSecondary, &board::GameManager::GoHome, 0},
      {"ReplayBtn", 2, 0, 124, IconId::kRetry, ButtonStyle::kSecondary, &board::GameManager::RePlayButton, 1},
      {"NextBtn", 4, 400, 148, IconId::kPlay, ButtonStyle::kPrimary, &board::GameManager::NextStage, 2},
  };
  for (const Control& c : controls) {
    GameObject& button =
        IconButton(row, c.name, {c.x, 0}, c.diameter, c.icon, c.style, Bind(camera, c.operation));
    button.SetLocalScale({2, 2, 1});
    button.AddComponent<screens::FocusHint>().RingPriority = c.ringPriority;
    hub.ClearMenuOBJ[c.entry] = ObjectRef(&button);
  }
  hub.ResultClearBTN = ObjectRef(&row);
  // Joins the row to the fit component made with the star panel, which could not be given it
  // earlier because the row did not exist. It dereferences entry 3 without a check.
  hub.ClearMenuOBJ[3]->GetComponent<stages::StarPanelFit>()->ButtonRow = hub.ResultClearBTN;
}

// One kind of first-clear bonus: its icon, the amount and the message.
GameObject& BonusKind(GameObject& panel, const std::string& name, IconId icon, const std::string& amount,
                      const std::string& text, GameObject*& amountLabel, ObjectRef& message) {
  // The kind starts hidden. Its two labels go back through the reference parameters, the amount as
  // a plain pointer and the message as an object reference, while the return value is the node
  // holding them.
  GameObject& kind = Node(panel, name, {}, false);
  Icon(kind, "Icon", {-80, 40}, icon, 128);
  amountLabel = &Label(kind, "Amount", {70, 40}, amount, font::kTitle, art::palette::kGold, {200, 110},
                       engine::TextAlign::Center, true);
  message = ObjectRef(
      &Label(kind, "Message", {0, -84}, text, font::kSmall, art::palette::kTextPrimary, {540, 110}));
  return kind;
}

void BuildBonusPanel(GameObject& canvas, board::GameManager& hub) {
  // A child of the canvas and not of the result node, so its visibility does not depend on that
  // node being shown.
  GameObject& bonus = Node(canvas, "BonusUI_Ingame", {}, false);
  Scrim(bonus, "Scrim");
  GameObject& panel = Panel(bonus, "Panel", {0, 20}, {600, 560});
  Icon(panel, "Emblem", {0, 214}, IconId::kGift, 104);
  auto& clearTexts = hub.LocalMng->ClearUiText;
  auto& bonusTexts = hub.LocalMng->BonusText;
  clearTexts[1] = ObjectRef(&Label(panel, "Title", {0, 132}, "Clear bonus", font::kHeading,
                                   art::palette::kTextAccent, {560, 70}, engine::TextAlign::Center, true));
  // One variable serves both calls below. The hint's call comes second and overwrites the coins'
  // label, so BonusUI_HintTxt gets the "+1" label; swapping the calls would give it the "+5" one.
  GameObject* amount = nullptr;
  // Both kinds are centred on the same spot of the panel and hidden, so one is meant to be shown
  // at a time. The message indices run against the building order: coins use element 1, the hint
  // element 0.
  hub.BonusUI_Coins =
      ObjectRef(&BonusKind(panel, "BonusUI_Coins", IconId::kCoin, "+5",
                           "Congratulations!\nYou got a'bonus coins'.", amount, bonusTexts[1]));
  hub.BonusUI_Hint = ObjectRef(&BonusKind(panel, "BonusUI_Hint", IconId::kHint, "+1",
                                          "Congratulations!\nYou got a'hint item'.", amount, bonusTexts[0]));
  hub.BonusUI_HintTxt = ObjectRef(amount);
  TextButton(panel, "CloseBtn", {0, -204}, {260, 96}, ButtonStyle::kSuccess,
             Text(*canvas.scene(), kSceneTexts.result.ok),
             Bind(hub.gameObject(), &board::GameManager::CloseBonusItemUI));
  hub.BonusUI_Ingame = ObjectRef(&bonus);
}

}  // namespace

void BuildResultScreen(GameObject& canvas, board::GameManager& hub) {
  // Comes before the builders because they assign entries by index. The star panel must also
  // precede the buttons, which look it up in entry 3.
  hub.ClearMenuOBJ.resize(kClearMenuEntries);
  GameObject& result = Node(canvas, "ClearTextOBJ", {}, false);
  BuildClearEffect(result, hub);
  BuildTitle(result, hub);
  BuildStarPanel(result, hub);
  BuildResultButtons(result, hub);
  hub.ClearTextOBJ = ObjectRef(&result);
  BuildBonusPanel(canvas, hub);
}

}  // namespace scene
