// The popups of the skins page: the skin popup (buy, or the way to the shop when coins are short),
// the skin tutorial's prompt, and the random draw's panel with its reel, picker and result.
#include <string>

#include "art/effects_art.h"
#include "art/tile_art.h"
#include "economy/random_skin.h"
#include "economy/random_skin_coll.h"
#include "engine/physics.h"
#include "localization/localizing_manager.h"
#include "scene/authored_text.h"
#include "scene/economy_ui.h"
#include "scene/pre_draw.h"
#include "scene/screens.h"
#include "screens/select_menu.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using economy::RandomSkin;
using engine::ObjectRef;

constexpr float kRest = 0.2f;
constexpr float kPictureGap = 200;  // local units between reel pictures, five to a strip
// At 200 units a picture, the window is three pictures wide; the rest of each strip is clipped.
constexpr Vec2 kReelWindow{600, 236};

engine::Vec3 Uniform(float s) { return {s, s, s}; }

// Gives the slot's body, to which the caller adds a button, and stores the slot's element through
// the reference, so that element must already exist in the hub's list.
GameObject& Slot(GameObject& parent, const std::string& name, Vec2 at, ObjectRef& element) {
  return PopSlot(parent, name, at, Uniform(kRest), element);
}

// Builds the popup hidden, with both outcomes in it: the buy button for enough coins, and the
// message with the way to the shop for too few. hub.LocalMng must be set, as it is dereferenced at
// once.
void BuildBuySkinPopup(GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select) {
  localization::LocalizingManager& texts = *hub.LocalMng;
  GameObject& popup = Node(canvas, "BuySkinUi", {}, false);
  hub.BuySkinUi = ObjectRef(&popup);
  Scrim(popup, "Scrim");
  GameObject& panel = Panel(popup, "Panel", {0, 20}, {560, 600});
  Image(panel, "Glow", {0, 120}, art::SoftGlow(), {340, 340}, art::palette::kGold.WithAlpha(0.55f));
  // Has no sprite yet, because the skin is known only when the popup is used. The hidden face is
  // built at the same place and size, so either can stand for the other.
  hub.SkinPreviewIMG = ObjectRef(&Image(panel, "SkinPreviewIMG", {0, 120}, nullptr, {220, 220}));
  GameObject& random = Image(panel, "SkinPreviewIMG_Random", {0, 120}, art::HiddenFace(), {220, 220});
  random.SetActive(false);  // holds the random draw's picture for the popup
  hub.SkinPreviewIMG_Random = ObjectRef(&random);

  GameObject& price = Panel(panel, "Price", {0, -40}, {220, 64}, art::PanelStyle::kInset);
  Icon(price, "Coin", {-62, 0}, IconId::kCoin, 48);
  hub.CoinPreviewTxt =
      ObjectRef(&Label(price, "CoinPreviewTxt", {24, 2}, "0", font::kBody, art::palette::kTextAccent,
                       {130, 56}, engine::TextAlign::Center, true));
  GameObject& message = Label(panel, "SkinNeedcoinTxt", {0, -116}, "Not enough coins.", font::kSmall,
                              art::palette::kTextSecondary, {500, 48});
  message.SetActive(false);
  hub.SkinNeedcoinTxt = ObjectRef(&message);
  // SkinMenuText is shared with BuildResult and filled by fixed index: 0 buy, 1 this message, 2
  // shop, 3 new skin, 4 apply. Reordering it has to be done in both functions.
  texts.SkinMenuText[1] = hub.SkinNeedcoinTxt;

  auto& buttons = hub.SkinBuyBtnOBJ;
  // Buy and shop take the same place on the panel, in places 0 and 1 of the list, with the close
  // button in 2. Separate references let one be shown instead of the other.
  GameObject& buy = SlotButton(TextButton(Slot(panel, "SkinBuyBtn", {-60, -212}, buttons[0]), "BuySkinBtn",
                                          {}, {300, 92}, ButtonStyle::kSuccess, "Buy",
                                          Bind(hub.gameObject(), &board::GameManager::SelectUnlockSkin)));
  hub.SkinBuyBtn = ObjectRef(&buy);
  // TextButton gives the button and not its label, so the label is looked up by its child name.
  texts.SkinMenuText[0] = ObjectRef(buy.FindChild("Text"));
  GameObject& shop = SlotButton(TextButton(
      Slot(panel, "SkinGoshopBtn", {-60, -212}, buttons[1]), "GoShopBtn", {}, {300, 92},
      ButtonStyle::kPrimary, "Shop", Bind(select.gameObject(), &screens::SelectMenu::SelectMarketBtn_Skin)));
  hub.SkinGoshopBtn = ObjectRef(&shop);
  texts.SkinMenuText[2] = ObjectRef(shop.FindChild("Text"));
  SlotButton(IconButton(Slot(panel, "Close", {170, -212}, buttons[2]), "CloseBtn", {}, 92, IconId::kClose,
                        ButtonStyle::kNeutral, Bind(hub.gameObject(), &board::GameManager::SkinUiOff)));
}

// The button starts the draw through the component on the draw's own object, so
// BuildRandomSkinPanel has to run first to supply `draw`.
void BuildSkinTutorial(GameObject& canvas, board::GameManager& hub, RandomSkin& draw) {
  engine::Scene& scene = *canvas.scene();
  GameObject& prompt = Node(canvas, "Tuto_Randomskin", {}, false);
  hub.Tuto_Randomskin = ObjectRef(&prompt);
  Scrim(prompt, "Scrim");
  GameObject& panel = Panel(prompt, "Panel", {0, 0}, {560, 460});
  Image(panel, "Glow", {0, 104}, art::SoftGlow(), {260, 260}, art::palette::kAmber.WithAlpha(0.6f));
  Image(panel, "Mystery", {0, 104}, art::HiddenFace(), {170, 170});
  Label(panel, "Message", {0, -32}, Text(scene, localization::kSceneTexts.skinDraw.firstDrawFree),
        font::kSmall, art::palette::kTextPrimary, {500, 90}, engine::TextAlign::Center, true);
  GameObject& button = TextButton(panel, "Tuto_RandomskinBtn", {0, -150}, {340, 96}, ButtonStyle::kSuccess,
                                  Text(scene, localization::kSceneTexts.skinDraw.drawForFree),
                                  Bind(draw.gameObject(), &economy::RandomSkin::SelectRandomSkinUi_Tuto));
  auto& outline = button.AddComponent<engine::Outline>();
  outline.width = 6;
  hub.Tuto_RandomskinBtn = ObjectRef(&button);
}

// A strip of five pictures, each with its trigger box and skin number.
GameObject& Strip(GameObject& reel, const std::string& name, RandomSkin& draw, int first) {
  // Pictures stand at -400 to 400, so five gaps of 200 make a strip 1000 wide, the length that the
  // canvas scale counts on. `first` is 0 or 5, and SkinScrollIMG is filled at first + i, so it
  // needs ten places.
  GameObject& strip = Node(reel, name);
  for (int i = 0; i < 5; ++i) {
    GameObject& picture =
        Image(strip, "Picture" + std::to_string(first + i), {-400 + kPictureGap * i, 0}, nullptr, {130, 130});
    auto& box = picture.AddComponent<engine::Collider2D>();
    box.isTrigger = true;
    // Boxes 120 wide at a distance of 200 leave 80 free between them. The picker's box is 10 wide,
    // so it cannot touch two pictures of a strip at once.
    box.size = {120, 120};
    picture.AddComponent<economy::RandomSkinNumber>();
    draw.SkinScrollIMG[first + i] = ObjectRef(&picture);
  }
  return strip;
}

void BuildReel(GameObject& panel, RandomSkin& draw) {
  Panel(panel, "ReelFrame", {0, 0}, {kReelWindow.x + 16, kReelWindow.y + 16}, art::PanelStyle::kInset);
  // The scroll view only clips the reel to its window; nothing drags it.
  GameObject& window = Node(panel, "ReelWindow");
  auto& clip = window.AddComponent<engine::ScrollView>();
  // The content is an empty node and its height equals the viewport's, so there is no distance to
  // scroll. The reel is placed beside it in the window, not inside it.
  clip.content = ObjectRef(&Node(window, "Fixed"));
  clip.viewport = kReelWindow;
  clip.contentHeight = kReelWindow.y;
  GameObject& reel = Node(window, "SkinScroll");
  draw.SkinScroll = ObjectRef(&reel);
  draw.SkinScroll_A = ObjectRef(&Strip(reel, "SkinScroll_A", draw, 0));
  draw.SkinScroll_B = ObjectRef(&Strip(reel, "SkinScroll_B", draw, 5));
  // Puts strip B one strip width to the left of A. Its last picture is then at -600 and A's first
  // at -400, so the gap of 200 carries on across the join.
  draw.SkinScroll_B->SetLocalPosition({-RandomSkin::kStripWidth, 0, 0});

  // The picker is a child of the reel and not of a strip, so it stays at the centre while moving
  // strips pass beneath it. It is added after them to lie on top.
  GameObject& picker = Image(reel, "RandomSkinColl", {}, art::Highlight(170, 210), {170 + 24, 210 + 24});
  auto& box = picker.AddComponent<engine::Collider2D>();
  box.isTrigger = true;
  box.size = {10, 200};
  auto& coll = picker.AddComponent<economy::RandomSkinColl>();
  // Plain pointers link the picker and the draw both ways. The picker lies below the object that
  // carries the draw; moving it elsewhere would let one outlive the other.
  coll.RSkin = &draw;
  draw.Picker = &coll;
}

// Adds the flash, the skin's picture over it and the text, then the buttons. These share the panel
// with the reel, whose centre the picture covers.
void BuildResult(GameObject& panel, board::GameManager& hub, RandomSkin& draw) {
  localization::LocalizingManager& texts = *hub.LocalMng;
  draw.GetEffect = ObjectRef(&FlashEffect(panel, "GetEffect", {0, 0}, 420, art::palette::kGold, 0));
  draw.GetSkinOBJ = ObjectRef(&Image(panel, "GetSkinOBJ", {0, 0}, nullptr, {230, 230}));
  GameObject& label = Label(panel, "NewskinTxt", {0, 190}, "New skin obtained!", font::kBody,
                            art::palette::kTextAccent, {520, 60}, engine::TextAlign::Center, true);
  draw.NewskinTxt = ObjectRef(&label);
  texts.SkinMenuText[3] = draw.NewskinTxt;
  // One parent for both buttons, so that AllBtn can switch them together while each slot keeps its
  // own element in SkinRandomBtnOBJ.
  GameObject& controls = Node(panel, "AllBtn", {0, -250});
  draw.AllBtn = ObjectRef(&controls);
  auto& buttons = hub.SkinRandomBtnOBJ;
  GameObject& apply = SlotButton(TextButton(
      Slot(controls, "Apply", {-70, 0}, buttons[0]), "ApplySkinBtn", {}, {320, 92}, ButtonStyle::kSuccess,
      "Apply skin", Bind(draw.gameObject(), &economy::RandomSkin::Select_ApplySkinRandom)));
  texts.SkinMenuText[4] = ObjectRef(apply.FindChild("Text"));
  SlotButton(IconButton(Slot(controls, "Close", {180, 0}, buttons[1]), "CloseBtn", {}, 92, IconId::kClose,
                        ButtonStyle::kNeutral,
                        Bind(hub.gameObject(), &board::GameManager::CloseRandomSkinUi)));
}

}  // namespace

// The draw's canvas is scaled so that a strip of 1000 local units spans 15.6 world units, the
// width at which the strips leapfrog; drawing and taps go by the canvas layout alone.
RandomSkin& BuildRandomSkinPanel(engine::Scene& scene, board::GameManager& hub) {
  // A canvas of its own keeps the scale below from reaching any other screen.
  GameObject& canvas = Canvas(scene, "DrawCanvas", 11);
  // 15.6 / 1000 gives 0.0156 world units for each local one, so the 200 between pictures is 3.12
  // in the world. Derived from the draw's own constants, it follows when they change.
  const float scale = RandomSkin::kLeapAt / RandomSkin::kStripWidth;
  canvas.SetLocalScale({scale, scale, 1});
  GameObject& ui = Node(canvas, "RandomSkinUI", {}, false);
  hub.RandomSkinUI = ObjectRef(&ui);
  auto& draw = ui.AddComponent<RandomSkin>();
  draw.GM = &hub;
  draw.DrawAhead = PreDrawSoon;
  Scrim(ui, "Scrim");
  GameObject& panel = Panel(ui, "Panel", {0, 0}, {660, 760});
  Label(panel, "Title", {0, 316}, Text(scene, localization::kSceneTexts.skinDraw.randomSkin), font::kHeading,
        art::palette::kTextPrimary, {560, 72}, engine::TextAlign::Center, true);
  // The reel comes before the result, so that the picture of the skin won is drawn over the reel
  // at the panel's centre.
  BuildReel(panel, draw);
  BuildResult(panel, hub, draw);
  return draw;
}

void BuildSkinPopups(GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select,
                     RandomSkin& draw) {
  BuildBuySkinPopup(canvas, hub, select);
  BuildSkinTutorial(canvas, hub, draw);
  // The badge belongs to the canvas and to none of the popups, so hiding them leaves it alone. It
  // starts hidden at the origin, and its place is left to the holder of NewIconOBJ.
  GameObject& badge = Icon(canvas, "NewIconOBJ", {}, IconId::kNewBadge, 64);
  badge.SetActive(false);
  hub.NewIconOBJ = ObjectRef(&badge);
}

}  // namespace scene
