// The main menu: the coin counter at the top, the four pages in the middle, the tab bar with its
// highlight and badges at the bottom, and the first-run lock over the tabs.
#include "localization/localizing_manager.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/select_menu.h"

namespace scene {

namespace {

using art::IconId;
using engine::ObjectRef;

constexpr float kTabBarY = -566, kTabWidth = 176;
constexpr float kTabX[] = {-264, -88, 88, 264};

GameObject& Page(GameObject& menu, const std::string& name, bool shown) {
  return Node(menu, name, {}, shown);
}

GameObject& PageHeader(GameObject& page, const std::string& text) {
  return Label(page, "Header", {0, kPageHeaderY}, text, font::kHeading, art::palette::kTextPrimary, {560, 72},
               engine::TextAlign::Center, true);
}

GameObject& Badge(GameObject& tab, const std::string& name) {
  GameObject& badge = Icon(tab, name, {40, 38}, IconId::kAlert, 44);
  badge.SetActive(false);
  return badge;
}

// Above the dim layers of the panels that show it, and clear of the stage's top bar.
void BuildCoinCounter(GameObject& canvas, board::GameManager& hub) {
  GameObject& coins = Panel(canvas, "CollectCoinsOBJ", {196, 604}, {236, 60}, art::PanelStyle::kInset);
  Icon(coins, "CoinIcon", {-84, 0}, IconId::kCoin, 52);
  GameObject& text = Label(coins, "CoinsText", {22, 2}, "0", font::kBody, art::palette::kTextAccent,
                           {170, 56}, engine::TextAlign::Right, true);
  hub.CollectCoinsOBJ = ObjectRef(&coins);
  hub.CoinsText = ObjectRef(&text);
}

void BuildPages(GameObject& menu, board::GameManager& hub, screens::SelectMenu& select,
                localization::LocalizingManager& texts) {
  select.ListBTN_OBJ = ObjectRef(&Page(menu, "ListBTN_OBJ", true));

  // Shown with the menu's first opening for a moment, out of sight beside the screen, so that
  // every skin button sets up then; the hub puts it in its place when it hides it.
  GameObject& skins = Page(menu, "SkinBTN_OBJ", true);
  skins.SetLocalPosition({2 * engine::Canvas::kWidth, 0, 0});
  hub.SkinMenuUI = ObjectRef(&skins);
  texts.MainMenuText[0] = ObjectRef(&PageHeader(skins, "Skins"));
  GameObject& owned = Panel(skins, "OwnedSkins", {0, 408}, {200, 56}, art::PanelStyle::kInset);
  Icon(owned, "Icon", {-62, 0}, IconId::kSkins, 44);
  hub.UnlockSkinTxt =
      ObjectRef(&Label(owned, "UnlockSkinTxt", {20, 2}, "1/80", font::kSmall, art::palette::kTextPrimary,
                       {130, 48}, engine::TextAlign::Center, true));
  select.SkinBTN_OBJ = ObjectRef(&skins);

  GameObject& shop = Page(menu, "MarketBTN_OBJ", false);
  texts.MainMenuText[1] = ObjectRef(&PageHeader(shop, "Shop"));
  select.MarketBTN_OBJ = ObjectRef(&shop);

  GameObject& settings = Page(menu, "OptionBTN_OBJ", false);
  texts.MainMenuText[2] = ObjectRef(&PageHeader(settings, "Setting"));
  BuildSettingsPage(settings, hub);
  select.OptionBTN_OBJ = ObjectRef(&settings);
}

void BuildTabBar(GameObject& menu, board::GameManager& hub, screens::SelectMenu& select) {
  GameObject& bar = Panel(menu, "TabBar", {0, kTabBarY}, {712, 132});
  // The highlight first, so that the tab icons are drawn over it.
  GameObject& highlight =
      Image(bar, "SelectImg_OBJ", {kTabX[0], 0}, art::Button(150, 108, art::ButtonStyle::kPrimary, false),
            {150 + 2 * art::kUiShadowMargin, 108 + 2 * art::kUiShadowMargin});
  select.SelectImg_OBJ = ObjectRef(&highlight);

  struct Tab {
    const char* name;
    const char* anchor;
    IconId icon;
    void (screens::SelectMenu::*operation)();
    ObjectRef screens::SelectMenu::*anchorRef;
  };
  const Tab tabs[] = {
      {"ListTab", "ListSelct_OBJ", IconId::kList, &screens::SelectMenu::SelectGoMain,
       &screens::SelectMenu::ListSelct_OBJ},
      {"SkinTab", "SkinSelct_OBJ", IconId::kSkins, &screens::SelectMenu::SelectSkinBtn,
       &screens::SelectMenu::SkinSelct_OBJ},
      {"MarketTab", "MarketSelct_OBJ", IconId::kShop, &screens::SelectMenu::SelectMarketBtn,
       &screens::SelectMenu::MarketSelct_OBJ},
      {"OptionTab", "OptionSelct_OBJ", IconId::kSettings, &screens::SelectMenu::SelectOptionBtn,
       &screens::SelectMenu::OptionSelct_OBJ},
  };
  for (int i = 0; i < 4; ++i) {
    const Tab& tab = tabs[i];
    GameObject& button =
        HitArea(bar, tab.name, {kTabX[i], 0}, {kTabWidth, 132}, Bind(select.gameObject(), tab.operation));
    Icon(button, "Icon", {0, 2}, tab.icon, 84);
    select.*tab.anchorRef = ObjectRef(&Node(bar, tab.anchor, {kTabX[i], 0}));
    if (i == 1) hub.SkinAlarmOBJ = ObjectRef(&Badge(button, "SkinAlarmOBJ"));
    if (i == 2) hub.FreeCoinAlarmOBJ = ObjectRef(&Badge(button, "FreeCoinAlarmOBJ"));
  }
}

// Until stage 1 is first cleared, the tabs are locked: the player's way on is the stage list.
void BuildTutorialLock(GameObject& menu, screens::SelectMenu& select) {
  GameObject& lock = Scrim(menu, "OBJ_TutorialLock");
  lock.SetLocalPosition({0, kTabBarY, 0});
  lock.GetComponent<engine::UiImage>()->size = {720, 148};
  lock.SetActive(false);
  for (int i = 1; i < 4; ++i) Icon(lock, "Lock" + std::to_string(i), {kTabX[i], 0}, IconId::kLock, 64);
  select.OBJ_TutorialLock = ObjectRef(&lock);
}

}  // namespace

void BuildMainMenu(engine::Scene& scene, GameObject& canvas, board::GameManager& hub,
                   screens::SelectMenu& select) {
  GameObject& menu = Node(canvas, "MainUi", {}, false);
  hub.MainUi = ObjectRef(&menu);
  Label(menu, "Wordmark", {-236, 604}, "VESPRIN 7", font::kSmall, art::palette::kTextSecondary, {220, 56},
        engine::TextAlign::Left, true);
  BuildDailyButton(menu, hub);
  BuildPages(menu, hub, select, *hub.LocalMng);
  BuildTabBar(menu, hub, select);
  BuildTutorialLock(menu, select);
  BuildCoinCounter(Canvas(scene, "CounterCanvas", 15), hub);
}

}  // namespace scene
