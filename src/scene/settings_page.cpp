// The settings tab's page: one row per setting or service (sound, reduce motion, account,
// statistics, cloud save, rating, support mail), each a wide button.
#include "scene/authored_text.h"
#include "scene/menu_icons.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/select_menu.h"
#include "social/social_manager.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Seven rows go down from 366 in steps of 94, so the last is centred at -198 and ends at -239. The
// service buttons added to this page by BuildServicePanels begin at -260, so an eighth row at -292
// would run into them.
constexpr float kRowWidth = 600, kRowHeight = 82, kRowStep = 94, kFirstRowY = 366;
constexpr float kIconX = -238, kLabelX = 24;
constexpr Vec2 kSwitchAt{240, 4};

// The name is more than a label for the object: BuildSettingsPage compares it to decide what goes
// at the row's ends, so a renamed row must be renamed there too.
struct SettingsRow {
  const char* name;
  localization::Entry label;
  engine::SpriteRef icon;  // empty: the row draws its own pictures
  engine::Binding onClick;
};

// The row's background image is itself the button, so the full width reacts to a press. The
// picture is drawn larger than 600 by 82 by the shadow margin on both sides, which keeps the face
// of the button at its stated size.
GameObject& Row(GameObject& list, const SettingsRow& setting, float y) {
  const int w = static_cast<int>(kRowWidth), h = static_cast<int>(kRowHeight);
  const float margin = 2 * art::kUiShadowMargin;
  GameObject& row = Image(list, setting.name, {0, y}, art::Button(w, h, ButtonStyle::kNeutral, false),
                          {kRowWidth + margin, kRowHeight + margin}, {}, true);
  auto& button = row.AddComponent<engine::Button>();
  button.pressedSprite = art::Button(w, h, ButtonStyle::kNeutral, true);
  button.onClick.push_back(setting.onClick);
  // An empty icon is skipped, which leaves the left end free for pictures that the caller adds.
  if (setting.icon) Image(row, "Icon", {kIconX, 4}, setting.icon, {60, 60});
  Label(row, "Label", {kLabelX, 4}, Text(*list.scene(), setting.label), font::kBody,
        art::palette::kTextPrimary, {440, 64}, engine::TextAlign::Left, true);
  return row;
}

GameObject& Chevron(GameObject& row) { return Icon(row, "Chevron", {252, 4}, IconId::kArrowRight, 44); }

}  // namespace

// The handlers belong to three components, GameManager, SocialManager and SelectMenu, and are all
// bound to the hub's object, so that object has to carry them. OptionMenuOBJ must already have two
// places, as they are assigned by index.
void BuildSettingsPage(GameObject& page, board::GameManager& hub) {
  GameObject& camera = hub.gameObject();
  GameObject& version = Label(page, "Version", {0, -440}, "Vesprin 7  0.1.0", font::kTiny,
                              art::palette::kTextDisabled, {400, 40});
  // The version text starts hidden and the list visible; each has its own place in OptionMenuOBJ
  // so they can be switched separately.
  version.SetActive(false);
  hub.OptionMenuOBJ[0] = ObjectRef(&version);
  GameObject& list = Node(page, "SettingsList");
  hub.OptionMenuOBJ[1] = ObjectRef(&list);

  // The order here is the order on screen, from top to bottom.
  const SettingsRow rows[] = {
      {"SoundBtn", kSceneTexts.settings.sound, nullptr, Bind(camera, &board::GameManager::SelectSound)},
      {"ReduceMotionBtn", kSceneTexts.settings.reduceMotion, MenuIcon(MenuSymbol::kMotion, 60),
       Bind(camera, &board::GameManager::SelectReduceMotion)},
      {"LoginBtn", kSceneTexts.settings.account, MenuIcon(MenuSymbol::kAccount, 60),
       Bind(camera, &social::SocialManager::SelectLogin)},
      {"StatisticsBtn", kSceneTexts.settings.statistics, MenuIcon(MenuSymbol::kStatistics, 60),
       Bind(camera, &screens::SelectMenu::SelectStatistics)},
      {"CloudBtn", kSceneTexts.settings.cloudSave, MenuIcon(MenuSymbol::kCloud, 60),
       Bind(camera, &social::SocialManager::SelectCloudMenu)},
      {"ReviewBtn", kSceneTexts.settings.rateTheGame, art::Icon(IconId::kStarFilled, 60),
       Bind(camera, &board::GameManager::GoReview)},
      {"MailBtn", kSceneTexts.settings.contactSupport, MenuIcon(MenuSymbol::kMail, 60),
       Bind(camera, &board::GameManager::MailSend)},
  };
  float y = kFirstRowY;
  for (const SettingsRow& setting : rows) {
    GameObject& row = Row(list, setting, y);
    y -= kRowStep;
    // Made a std::string so that == compares the characters and not the pointers.
    const std::string name = setting.name;
    if (name == "SoundBtn") {
      // Both sound pictures lie where the row's icon would be, which is why this row gives no icon
      // in the table.
      hub.SoundOnIMG = ObjectRef(&Icon(row, "SoundOnIMG", {kIconX, 4}, IconId::kSoundOn, 60));
      hub.SoundOffIMG = ObjectRef(&Icon(row, "SoundOffIMG", {kIconX, 4}, IconId::kSoundOff, 60));
    } else if (name == "ReduceMotionBtn") {
      // The two switch pictures cover each other exactly, so the hub can change the state shown by
      // switching between them.
      hub.ReduceMotionOnIMG =
          ObjectRef(&Image(row, "SwitchOn", kSwitchAt, SettingSwitch(true, 84, 46), {84, 46}));
      hub.ReduceMotionOffIMG =
          ObjectRef(&Image(row, "SwitchOff", kSwitchAt, SettingSwitch(false, 84, 46), {84, 46}));
    } else if (name == "LoginBtn") {
      // BuildServicePanels searches the scene for this exact name to reach the label. It takes the
      // place of the arrow that the plain rows get.
      Label(row, "LoginStateText", {170, 4}, Text(*page.scene(), kSceneTexts.settings.logIn), font::kSmall,
            art::palette::kTextAccent, {180, 56}, engine::TextAlign::Right, true);
    } else {
      Chevron(row);
    }
  }
}

}  // namespace scene
