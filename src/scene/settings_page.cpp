// The settings tab's page: one row per setting or service (sound, account, statistics, cloud save,
// rating, support mail), each a wide button; rows whose operation no part provides are left out.
#include <optional>

#include "scene/authored_text.h"
#include "scene/menu_icons.h"
#include "scene/optional_bind.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/select_menu.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

constexpr float kRowWidth = 600, kRowHeight = 92, kRowStep = 110, kFirstRowY = 340;
constexpr float kIconX = -238, kLabelX = 24;

struct RowSpec {
  const char* name;
  Authored label;
  engine::SpriteRef icon;  // empty: the row draws its own pictures
  std::optional<engine::Binding> onClick;
};

GameObject& Row(GameObject& list, const RowSpec& spec, float y) {
  const int w = static_cast<int>(kRowWidth), h = static_cast<int>(kRowHeight);
  const float margin = 2 * art::kUiShadowMargin;
  GameObject& row = Image(list, spec.name, {0, y}, art::Button(w, h, ButtonStyle::kNeutral, false),
                          {kRowWidth + margin, kRowHeight + margin}, {}, true);
  auto& button = row.AddComponent<engine::Button>();
  button.pressedSprite = art::Button(w, h, ButtonStyle::kNeutral, true);
  button.onClick.push_back(*spec.onClick);
  if (spec.icon) Image(row, "Icon", {kIconX, 4}, spec.icon, {60, 60});
  Label(row, "Label", {kLabelX, 4}, Text(*list.scene(), spec.label), font::kBody, art::palette::kTextPrimary,
        {440, 64}, engine::TextAlign::Left, true);
  return row;
}

GameObject& Chevron(GameObject& row) { return Icon(row, "Chevron", {252, 4}, IconId::kArrowRight, 44); }

}  // namespace

void BuildSettingsPage(GameObject& page, board::GameManager& hub, screens::SelectMenu& select) {
  GameObject& camera = hub.gameObject();
  GameObject& version = Label(page, "Version", {0, -440}, "Vesprin 7  0.1.0", font::kTiny,
                              art::palette::kTextDisabled, {400, 40});
  version.SetActive(false);
  hub.OptionMenuOBJ[0] = ObjectRef(&version);
  GameObject& list = Node(page, "SettingsList");
  hub.OptionMenuOBJ[1] = ObjectRef(&list);

  const RowSpec rows[] = {
      {"SoundBtn", {"Sound", "사운드", "サウンド"}, nullptr, Bind(camera, "GameManager", "SelectSound")},
      {"LoginBtn",
       {"Account", "계정", "アカウント"},
       MenuIcon(MenuSymbol::kAccount, 60),
       BindIfPresent(camera, "SocialManager", "SelectLogin")},
      {"StatisticsBtn",
       {"Statistics", "통계", "統計"},
       MenuIcon(MenuSymbol::kStatistics, 60),
       Bind(select.gameObject(), "SelectMenu", "SelectStatistics")},
      {"CloudBtn",
       {"Cloud save", "클라우드 저장", "クラウドセーブ"},
       MenuIcon(MenuSymbol::kCloud, 60),
       Bind(camera, "SocialManager", "SelectCloudMenu")},
      {"ReviewBtn",
       {"Rate the game", "게임 평가하기", "ゲームを評価する"},
       art::Icon(IconId::kStarFilled, 60),
       Bind(camera, "GameManager", "GoReview")},
      {"MailBtn",
       {"Contact support", "고객 지원", "お問い合わせ"},
       MenuIcon(MenuSymbol::kMail, 60),
       Bind(camera, "GameManager", "MailSend")},
  };
  float y = kFirstRowY;
  for (const RowSpec& spec : rows) {
    if (!spec.onClick) continue;
    GameObject& row = Row(list, spec, y);
    y -= kRowStep;
    const std::string name = spec.name;
    if (name == "SoundBtn") {
      hub.SoundOnIMG = ObjectRef(&Icon(row, "SoundOnIMG", {kIconX, 4}, IconId::kSoundOn, 60));
      hub.SoundOffIMG = ObjectRef(&Icon(row, "SoundOffIMG", {kIconX, 4}, IconId::kSoundOff, 60));
    } else if (name == "LoginBtn") {
      Label(row, "LoginStateText", {170, 4}, Text(*page.scene(), {"Log in", "로그인", "ログイン"}),
            font::kSmall, art::palette::kTextAccent, {180, 56}, engine::TextAlign::Right, true);
    } else {
      Chevron(row);
    }
  }
}

}  // namespace scene
