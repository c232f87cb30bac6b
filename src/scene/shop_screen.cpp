// The shop: its panel with the hint page (five packs for coins) and the coin page (how coins are
// earned, and the free gift's place), and the in-stage item panel with its four free grants.
#include <string>

#include "art/effects_art.h"
#include "economy/shop_panel_scope.h"
#include "localization/localizing_manager.h"
#include "scene/authored_text.h"
#include "scene/economy_ui.h"
#include "scene/screens.h"
#include "screens/focus_hint.h"
#include "screens/select_menu.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Each page gives one rest scale to its header and the other slots, so that its pieces start from
// the same size.
constexpr float kHeaderY = 330, kHintRestScale = 0.2f, kCoinRestScale = 0.13f;

engine::Vec3 Uniform(float s) { return {s, s, s}; }

// Writes the slot into elements[0], so the list must have its places before the page is built.
// Gives the text label and not the slot, because the hint page registers the label with the
// localizing manager.
GameObject& PageHeader(GameObject& page, const std::string& name, const std::string& text,
                       std::vector<ObjectRef>& elements, float rest) {
  GameObject& body = PopSlot(page, name, {0, kHeaderY}, Uniform(rest), elements[0]);
  return Label(body, "Text", {}, text, font::kHeading, art::palette::kTextPrimary, {560, 72},
               engine::TextAlign::Center, true);
}

// Fills HintShopBtnOBJ by fixed index: 0 is the header, 1 to 5 the packs, 6 the note. The list
// needs at least seven places beforehand, and hub.LocalMng must be set, since the header is
// registered there.
void BuildHintPage(GameObject& panel, board::GameManager& hub) {
  engine::Scene& scene = *panel.scene();
  GameObject& page = Node(panel, "ShopUI_Hint", {}, false);
  hub.ShopUI_Hint = ObjectRef(&page);
  hub.LocalMng->MainMenuText[3] = ObjectRef(
      &PageHeader(page, "Header", Text(scene, kSceneTexts.shop.hints), hub.HintShopBtnOBJ, kHintRestScale));

  GameObject& stock = Panel(page, "HintNumShop_OBJ", {0, 252}, {300, 64}, art::PanelStyle::kInset);
  Icon(stock, "Bulb", {-96, 0}, IconId::kHint, 52);
  hub.HintNumShop_Txt =
      ObjectRef(&Label(stock, "HintNumShop_Txt", {24, 2}, "0", font::kBody, art::palette::kTextAccent,
                       {180, 56}, engine::TextAlign::Center, true));
  hub.HintNumShop_OBJ = ObjectRef(&stock);
  // Centred on the stock counter, at the same {0, 252}, so the flash appears where the number
  // changes. Move both together.
  hub.BuyHintEff = ObjectRef(&FlashEffect(page, "BuyHintEff", {0, 252}, 260, art::palette::kAmber, 0.9f));

  // Amount and price are only what the button displays. The handler gets neither of them, so a new
  // value here also needs the matching change in the operation it is paired with.
  struct Pack {
    int amount, price;
    void (board::GameManager::*operation)();
  };
  const Pack packs[] = {{1, 20, &board::GameManager::SelectAddHintItem01},
                        {5, 100, &board::GameManager::SelectAddHintItem05},
                        {10, 200, &board::GameManager::SelectAddHintItem10},
                        {25, 500, &board::GameManager::SelectAddHintItem25},
                        {50, 1000, &board::GameManager::SelectAddHintItem50}};
  for (int i = 0; i < 5; ++i) {
    const Pack& p = packs[i];
    // Packs go down by 98 from 150 to -242; with buttons 84 high that leaves 14 between them. The
    // index is i + 1 because the header holds place 0.
    GameObject& body = PopSlot(page, "Pack" + std::to_string(p.amount), {0, 150 - 98.0f * i},
                               Uniform(kHintRestScale), hub.HintShopBtnOBJ[i + 1]);
    GameObject& button = SlotButton(TextButton(
        body, "BuyHint" + std::to_string(p.amount) + "Btn", {}, {560, 84},
        i == 4 ? ButtonStyle::kPrimary : ButtonStyle::kSecondary, "", Bind(hub.gameObject(), p.operation)));
    // The last pack uses the primary button style, and its text colour changes with it to stay
    // readable; the two conditions on i must agree.
    const engine::Color ink = i == 4 ? art::palette::kTextOnLight : art::palette::kTextPrimary;
    Icon(button, "Bulb", {-228, 4}, IconId::kHint, 56);
    Label(button, "Amount", {-110, 6}, "x " + std::to_string(p.amount), font::kBody, ink, {170, 60},
          engine::TextAlign::Left, true);
    GameObject& tag = Panel(button, "Tag", {168, 4}, {180, 56}, art::PanelStyle::kInset);
    PriceTag(tag, {0, 0}, p.price, art::palette::kTextAccent);
  }
  GameObject& note = PopSlot(page, "Note", {0, -340}, Uniform(kHintRestScale), hub.HintShopBtnOBJ[6]);
  Label(note, "Text", {}, Text(scene, kSceneTexts.shop.hintNote), font::kTiny, art::palette::kTextSecondary,
        {580, 40});
}

// A plain inset panel without a button: these rows explain and do not react. It sits at the slot's
// origin, so the slot alone decides the place and scale.
void EarnRow(GameObject& body, IconId icon, const std::string& text) {
  GameObject& row = Panel(body, "Row", {}, {560, 76}, art::PanelStyle::kInset);
  Icon(row, "Icon", {-236, 0}, icon, 52);
  Label(row, "Text", {36, 2}, text, font::kTiny, art::palette::kTextPrimary, {460, 70},
        engine::TextAlign::Left);
}

void BuildCoinPage(GameObject& panel, board::GameManager& hub) {
  engine::Scene& scene = *panel.scene();
  GameObject& page = Node(panel, "ShopUI_Coin", {}, false);
  hub.ShopUI_Coin = ObjectRef(&page);
  // A reference to the hub's own list, so assignments below land in the hub. Places used here are
  // 0 header, 1 emblem, 2 to 4 the ways to earn, 5 prices and 6 the gift's panel.
  auto& elements = hub.CoinShopBtnOBJ;
  PageHeader(page, "Header", Text(scene, kSceneTexts.shop.coins), elements, kCoinRestScale);

  GameObject& emblem = PopSlot(page, "Emblem", {0, 222}, Uniform(kCoinRestScale), elements[1]);
  Image(emblem, "Glow", {}, art::SoftGlow(), {220, 220}, art::palette::kGold);
  Icon(emblem, "Coin", {}, IconId::kCoin, 120);

  struct WayToEarn {
    IconId icon;
    localization::Entry text;
  };
  const WayToEarn rows[] = {
      {IconId::kStarFilled, kSceneTexts.shop.earnByStars},
      {IconId::kList, kSceneTexts.shop.earnByBonus},
      {IconId::kGift, kSceneTexts.shop.earnByGift},
  };
  // The rows stand at 96, 8 and -80; being 76 high, they keep 12 between them.
  for (int i = 0; i < 3; ++i) {
    GameObject& body = PopSlot(page, "Earn" + std::to_string(i), {0, 96 - 88.0f * i}, Uniform(kCoinRestScale),
                               elements[i + 2]);
    EarnRow(body, rows[i].icon, Text(scene, rows[i].text));
  }
  GameObject& prices = PopSlot(page, "Prices", {0, -172}, Uniform(kCoinRestScale), elements[5]);
  Label(prices, "Text", {}, Text(scene, kSceneTexts.shop.prices), font::kSmall, art::palette::kTextAccent,
        {580, 44});

  // The free gift's place; the gift's own button (element 7) is added by the gift.
  GameObject& gift = Panel(page, "FreeCoinSlot", {0, -290}, {560, 120}, art::PanelStyle::kInset);
  // The panel itself goes into the list instead of a slot from PopSlot, so unlike the other
  // elements it is not given the rest scale here.
  elements[6] = ObjectRef(&gift);
  Icon(gift, "Gift", {-200, 0}, IconId::kGift, 84);
  hub.LocalMng->ShopText[0] =
      ObjectRef(&Label(gift, "FreeCoins", {-40, 2}, "Free\nCoins", font::kSmall, art::palette::kTextPrimary,
                       {200, 100}, engine::TextAlign::Center, true));
}

void BuildItemPanel(GameObject& canvas, board::GameManager& hub) {
  engine::Scene& scene = *canvas.scene();
  GameObject& camera = hub.gameObject();
  GameObject& items = Node(canvas, "ShopUI_Ingame", {}, false);
  Scrim(items, "Scrim");
  GameObject& panel = Panel(items, "Panel", {0, -500}, {680, 260});
  Label(panel, "Title", {-120, 85}, Text(scene, kSceneTexts.shop.freeItems), font::kSmall,
        art::palette::kTextSecondary, {400, 44}, engine::TextAlign::Left, true);
  // The amount is caption text only; what a press gives is decided by the operation beside it.
  struct Grant {
    const char* name;
    IconId icon;
    const char* amount;
    void (board::GameManager::*operation)();
  };
  const Grant grants[] = {{"Return3", IconId::kReturn, "+3", &board::GameManager::SelectAddReturnItem1},
                          {"Return30", IconId::kReturn, "+30", &board::GameManager::SelectAddReturnItem10},
                          {"Turn1", IconId::kTurn, "+1", &board::GameManager::SelectAddTurnItem1},
                          {"Turn10", IconId::kTurn, "+10", &board::GameManager::SelectAddTurnItem10}};
  for (int i = 0; i < 4; ++i) {
    const Grant& g = grants[i];
    // Centres at -246, -82, 82 and 246 with a width of 148 leave 16 between buttons and 20 to the
    // panel's sides. The button's own text is empty because the icon and amount are added as
    // children.
    GameObject& button = TextButton(panel, g.name, {-246 + 164.0f * i, -30}, {148, 140},
                                    ButtonStyle::kSecondary, "", Bind(camera, g.operation));
    Icon(button, "Icon", {0, 26}, g.icon, 68);
    Label(button, "Amount", {0, -38}, g.amount, font::kBody, art::palette::kTextPrimary, {130, 48},
          engine::TextAlign::Center, true);
    button.AddComponent<screens::FocusHint>().RingPriority = 1;  // the grants before the close button
  }
  // The close button keeps inside the heading row, as on the other popups.
  IconButton(panel, "CloseBtn", {298, 85}, 64, IconId::kClose, ButtonStyle::kDanger,
             Bind(camera, &board::GameManager::CloseIngameItemUI));
  // Refers to the root with the dim layer, so showing or hiding the item panel takes both along.
  hub.ShopUI_Ingame = ObjectRef(&items);
}

}  // namespace

void BuildShopScreen(GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select) {
  // The item panel first: its dim layer lies under the shop panel when both are shown.
  BuildItemPanel(canvas, hub);
  // The shop panel starts hidden, and so do both pages inside it: showing the shop takes the panel
  // and one of its pages.
  GameObject& shop = Panel(canvas, "ShopUI_Main", {0, 50}, {640, 780});
  shop.SetActive(false);
  hub.ShopUI_Main = ObjectRef(&shop);
  BuildHintPage(shop, hub);
  BuildCoinPage(shop, hub);
  // The menu's page reference is read at this moment, so MarketBTN_OBJ must be wired before the
  // shop is built.
  shop.AddComponent<economy::ShopPanelScope>().shopPage = select.MarketBTN_OBJ;
}

}  // namespace scene
