// The title: the emblem with its warm halo, the game's name, and the blinking start
// prompt over a full-screen start button; plus the scene-change flash of leaving it.
#include "art/effects_art.h"
#include "localization/localizing_manager.h"
#include "scene/backdrop.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/presentation.h"

namespace scene {

using engine::ObjectRef;

namespace {

constexpr engine::Vec2 kEmblemCentre{0, 200};

// A warm halo behind the emblem, and a shine that fades as the title first appears. The halo
// stands still: the title waits for a touch, and a still picture costs the window nothing.
void AddEmblemLight(GameObject& title) {
  Image(title, "Halo", kEmblemCentre, art::RingWave(), {620, 620}, art::palette::kAmber.WithAlpha(0.35f));
  GameObject& shine = Image(title, "Shine", kEmblemCentre, art::SoftGlow(), {760, 760}, art::palette::kAmber);
  shine.AddComponent<screens::FadeVeil>().duration = 1.2f;
  shine.AddComponent<screens::AutoDestroy>().liveTime = 1.2f;
}

}  // namespace

void BuildTitleScreen(engine::Scene&, GameObject& canvas, board::GameManager& hub) {
  auto& texts = hub.LocalMng->TitleText;
  GameObject& title = Node(canvas, "TitleUi");
  hub.TitleUi = ObjectRef(&title);

  AddEmblemLight(title);
  AddEmblem(title, kEmblemCentre, 150);

  Label(title, "Name", {0, -230}, "VESPRIN 7", font::kTitle, art::palette::kTextPrimary, {680, 110},
        engine::TextAlign::Center, true);
  texts[0] = ObjectRef(&Label(title, "LocalName", {0, -310}, "", font::kBody, art::palette::kTextSecondary));
  GameObject& prompt =
      Label(title, "MainUiStart", {0, -470}, "Touch the screen.", font::kBody, art::palette::kTextAccent);
  hub.MainUiStart = ObjectRef(&prompt);
  texts[1] = ObjectRef(&prompt);

  GameObject& start = HitArea(title, "StartBtnOBJ", {}, {720, 1280},
                              Bind(hub.gameObject(), &board::GameManager::StartButton));
  start.SetActive(false);
  hub.StartBtnOBJ = ObjectRef(&start);
}

void BuildSceneEffect(GameObject& canvas, board::GameManager& hub) {
  GameObject& flash = Scrim(canvas, "SeneEffect");
  auto* veil = flash.GetComponent<engine::UiImage>();
  veil->color = art::palette::kFrost;
  veil->raycastTarget = false;
  flash.AddComponent<screens::FadeVeil>().startAlpha = 0.8f;
  flash.SetActive(false);
  hub.SeneEffect = ObjectRef(&flash);
}

}  // namespace scene
