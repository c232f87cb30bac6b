// The cloud save's panels: the cloud panel with its save button and cooldown overlay, the question
// that offers the cloud copy, and the result messages.
#include "localization/localizing_manager.h"
#include "scene/authored_text.h"
#include "scene/menu_icons.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "social/social_manager.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;
namespace palette = art::palette;

constexpr Vec2 kWideButton{440, 100};

// Starts with an empty text; the callers in this file hand the label on through a CloudText slot
// or TestStateText.
GameObject& Caption(GameObject& panel, const std::string& name, Vec2 at, Vec2 box, float size,
                    engine::Color color = palette::kTextPrimary) {
  return Label(panel, name, at, "", size, color, box);
}

// A hidden popup over a dim layer; the layer is larger when the panel is shown at 0.9 of its size.
// A hidden popup over a dim layer: a panel of `size` with its emblem `emblemSize` wide at height `emblemY`.
struct Emblem {
  // Callers fill this by position: {icon, 180, 150} means height 180 and size 150.
  engine::SpriteRef sprite;
  float y, size;
};
// Returns the root and hands back the panel through `panel`. Content goes on the panel, but a
// reference used to show or hide the popup must hold the root, or the dim layer would not follow.
GameObject& Popup(GameObject& canvas, const std::string& name, Vec2 size, const Emblem& emblem,
                  GameObject*& panel) {
  GameObject& root = Node(canvas, name, {}, false);
  Scrim(root, "Scrim");
  panel = &Panel(root, "Panel", {0, 0}, size);
  Image(*panel, "Emblem", {0, emblem.y}, emblem.sprite, {emblem.size, emblem.size});
  return root;
}

// Builds the menu and wires it in two directions: buttons call the SocialManager through Bind, and
// the objects are stored in its fields and in CloudText. The CloudText numbers are spread over
// three builders, 0 to 2 here, 3 and 4 in BuildMessages, 5 and 6 in BuildLoadQuestion, so a label
// that moves must keep its number.
void BuildCloudMenu(GameObject& canvas, social::SocialManager& social,
                    localization::LocalizingManager& texts) {
  // The canvas must already belong to a scene, because the pointer is used unchecked for the
  // language of the texts.
  const engine::Scene& scene = *canvas.scene();
  GameObject& owner = social.gameObject();
  GameObject* panel = nullptr;
  GameObject& root =
      Popup(canvas, "CloudPopUpOBJ", {640, 780}, {MenuIcon(MenuSymbol::kCloud, 150), 180, 150}, panel);
  PopupHeading(*panel, 320, Text(scene, localization::kSceneTexts.cloud.cloudSave),
               Bind(owner, &social::SocialManager::CloseCloudMenu));
  texts.CloudText[0] =
      ObjectRef(&Caption(*panel, "Explanation", {0, 20}, {560, 150}, font::kSmall, palette::kTextSecondary));
  GameObject& save = TextButton(*panel, "SaveBtn", {0, -130}, kWideButton, ButtonStyle::kPrimary, "",
                                Bind(owner, &social::SocialManager::SaveToCloud));
  // The same button goes into two places: the CloudText slot for its caption, which is built
  // empty, and CloudSaveBTN for the SocialManager.
  texts.CloudText[1] = ObjectRef(&save);
  social.CloudSaveBTN = ObjectRef(&save);
  // A child of the save button with the same art size, so it covers the button exactly and
  // disappears along with it. The shadow margin is added on both sides, hence twice in each
  // direction. The clock and timer are children of this overlay and show only with it.
  GameObject& delay =
      Image(save, "SaveDelayBtn", {0, 0},
            art::Button(static_cast<int>(kWideButton.x), static_cast<int>(kWideButton.y),
                        ButtonStyle::kDisabled, false),
            {kWideButton.x + 2 * art::kUiShadowMargin, kWideButton.y + 2 * art::kUiShadowMargin}, {}, true);
  delay.SetActive(false);
  Icon(delay, "Clock", {-130, 4}, IconId::kClockFace, 56);
  social.CloudTimerTxt =
      ObjectRef(&Label(delay, "CloudTimerTxt", {30, 4}, "02:00:00", font::kBody, palette::kTextSecondary,
                       {260, 64}, engine::TextAlign::Center, true));
  social.SaveDelayBtn = ObjectRef(&delay);
  texts.CloudText[2] =
      ObjectRef(&TextButton(*panel, "LoadBtn", {0, -260}, kWideButton, ButtonStyle::kSecondary, "",
                            Bind(owner, &social::SocialManager::LoadFromCloud)));
  // Diagnostic status, kept but not shown.
  GameObject& status =
      Caption(*panel, "TestStateText", {0, -352}, {560, 30}, font::kTiny, palette::kTextDisabled);
  status.SetActive(false);
  social.TestStateText = ObjectRef(&status);
  social.CloudPopUpOBJ = ObjectRef(&root);
}

// Has its own root and its own handlers, LoadFromCloud_Auto and CloseCloudMenu_Load, separate from
// those of the cloud menu, so the two popups open and close independently. The question and
// warning are left empty and reached through CloudText, while the button texts are set here.
void BuildLoadQuestion(GameObject& canvas, social::SocialManager& social,
                       localization::LocalizingManager& texts) {
  const engine::Scene& scene = *canvas.scene();
  GameObject& owner = social.gameObject();
  GameObject* panel = nullptr;
  GameObject& root =
      Popup(canvas, "CloudPopUpOBJ_Load", {640, 700}, {MenuIcon(MenuSymbol::kCloud, 150), 230, 150}, panel);
  texts.CloudText[5] = ObjectRef(&Label(*panel, "Question", {0, 70}, "", font::kSmall, palette::kTextPrimary,
                                        {580, 130}, engine::TextAlign::Center, true));
  texts.CloudText[6] =
      ObjectRef(&Caption(*panel, "Warning", {0, -60}, {560, 110}, font::kTiny, palette::kTextWarning));
  TextButton(*panel, "AcceptBtn", {-140, -240}, {250, 100}, ButtonStyle::kPrimary,
             Text(scene, localization::kSceneTexts.cloud.load),
             Bind(owner, &social::SocialManager::LoadFromCloud_Auto));
  TextButton(*panel, "DeclineBtn", {140, -240}, {250, 100}, ButtonStyle::kNeutral,
             Text(scene, localization::kSceneTexts.cloud.notNow),
             Bind(owner, &social::SocialManager::CloseCloudMenu_Load));
  social.CloudPopUpOBJ_Load = ObjectRef(&root);
}

// A message with an emblem and one button that closes it; returns the message's label.
GameObject& Message(GameObject& canvas, social::SocialManager& social, const std::string& name,
                    engine::SpriteRef emblem, const std::string& text, void (social::SocialManager::*close)(),
                    ObjectRef& panelRef) {
  // The popup leaves this function by two routes: its root is written into the caller's
  // `panelRef`, and its label is the return value. The `close` method is bound to the
  // SocialManager's object, so each message can have its own.
  const engine::Scene& scene = *canvas.scene();
  GameObject* panel = nullptr;
  GameObject& root = Popup(canvas, name, {620, 540}, {emblem, 150, 120}, panel);
  GameObject& label = Label(*panel, "Text", {0, -6}, text, font::kSmall, palette::kTextPrimary, {572, 150},
                            engine::TextAlign::Center, true);
  TextButton(*panel, "OkBtn", {0, -180}, {300, 96}, ButtonStyle::kSecondary,
             Text(scene, localization::kSceneTexts.cloud.ok), Bind(social.gameObject(), close));
  panelRef = ObjectRef(&root);
  return label;
}

// The two success messages start empty and pass their labels to CloudText 3 and 4. The three
// failure messages get their final text while being built, so their returned labels are not kept.
// All five roots land in SocialManager fields.
void BuildMessages(GameObject& canvas, social::SocialManager& social,
                   localization::LocalizingManager& texts) {
  const engine::Scene& scene = *canvas.scene();
  const engine::SpriteRef cloud = MenuIcon(MenuSymbol::kCloud, 128);
  const engine::SpriteRef alert = art::Icon(IconId::kAlert, 128);
  // The label goes into CloudText while the last argument fills CompleteUiOBJ with the root, so
  // one call sets both references.
  texts.CloudText[3] = ObjectRef(&Message(canvas, social, "CompleteUiOBJ", cloud, "",
                                          &social::SocialManager::CloseCompleteUI, social.CompleteUiOBJ));
  texts.CloudText[4] =
      ObjectRef(&Message(canvas, social, "CompleteUiOBJ_Load", cloud, "",
                         &social::SocialManager::CloseCompleteUI_Load, social.CompleteUiOBJ_Load));
  Message(canvas, social, "LoginFaildUiOBJ", MenuIcon(MenuSymbol::kAccount, 128),
          Text(scene, localization::kSceneTexts.cloud.notSignedIn), &social::SocialManager::CloseNotLoginUI,
          social.LoginFaildUiOBJ);
  Message(canvas, social, "FaildUiOBJ", alert, Text(scene, localization::kSceneTexts.cloud.failed),
          &social::SocialManager::CloseFaildUI, social.FaildUiOBJ);
  Message(canvas, social, "NoInternetUiOBJ", alert, Text(scene, localization::kSceneTexts.cloud.noConnection),
          &social::SocialManager::CloseNoInternetUI, social.NoInternetUiOBJ);
}

}  // namespace

void BuildCloudPanels(GameObject& canvas, board::GameManager& hub) {
  auto* social = hub.gameObject().GetComponent<social::SocialManager>();
  // Both objects are dereferenced below. If either is absent no panel is built at all, and the
  // references in the SocialManager and CloudText stay as they were.
  if (!social || !hub.LocalMng) return;
  BuildCloudMenu(canvas, *social, *hub.LocalMng);
  BuildLoadQuestion(canvas, *social, *hub.LocalMng);
  BuildMessages(canvas, *social, *hub.LocalMng);
}

}  // namespace scene
