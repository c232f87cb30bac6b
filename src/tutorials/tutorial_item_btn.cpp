// Which item buttons a player has been taught, and their even layout on the bar.
#include "tutorials/tutorial_item_btn.h"

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

namespace {

// Chooses the turn and return buttons a stage starts with from the stored progress, and keeps the
// visible item buttons evenly spaced. Start lays out the bar and remembers which buttons were
// active; Update compares that with the present state and lays out again only on a difference.
// Tutorials also call LayoutItemButtons themselves when they need final positions before aiming.
constexpr float kButtonSpacing = 210;

// This order sets both the left-to-right placement and the meaning of each flag in laidOut_.
// Entries can be null, so callers check before use.
std::vector<engine::GameObject*> ItemButtons(const board::GameManager& hub) {
  return {hub.HintBtnOBJ.get(), hub.TurnBtnOBJ.get(), hub.ReturnBtnOBJ.get()};
}

std::vector<bool> ShownButtons(const board::GameManager& hub) {
  std::vector<bool> shown;
  for (engine::GameObject* button : ItemButtons(hub)) shown.push_back(button && button->activeSelf());
  return shown;
}

}  // namespace

void Tutorial_ItemBtn::Describe(engine::TypeBuilder<Tutorial_ItemBtn>&) {}

void Tutorial_ItemBtn::Start() {
  GM = board::FindHub(*this);
  const int progress = ReadProgress(engine());
  engine::Hide(GM->ReturnBtnOBJ);
  engine::Hide(GM->TurnBtnOBJ);
  if (progress == 2) engine::Show(GM->TurnBtnOBJ);
  if (progress >= 3) {
    engine::Show(GM->ReturnBtnOBJ);
    engine::Show(GM->TurnBtnOBJ);
  }
  LayoutItemButtons(*GM);
  laidOut_ = ShownButtons(*GM);
}

void Tutorial_ItemBtn::Update() {
  if (ShownButtons(*GM) == laidOut_) return;
  LayoutItemButtons(*GM);
  laidOut_ = ShownButtons(*GM);
}

void LayoutItemButtons(board::GameManager& hub) {
  std::vector<engine::GameObject*> shown;
  for (engine::GameObject* button : ItemButtons(hub))
    if (button && button->activeSelf()) shown.push_back(button);
  for (size_t i = 0; i < shown.size(); ++i) {
    // Centres the row on x = 0: three buttons land at -210, 0 and 210, two at -105 and 105, one at
    // 0. With none shown the loop body never runs, so the unsigned size() - 1 cannot wrap.
    const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * kButtonSpacing;
    engine::Vec3 p = shown[i]->localPosition();
    shown[i]->SetLocalPosition({x, p.y, p.z});
  }
  engine::GameObject* turn = hub.TurnBtnOBJ.get();
  if (engine::GameObject* glow = hub.TurnOn_Eff.get(); glow && turn) {
    engine::Vec3 p = glow->localPosition();
    glow->SetLocalPosition({turn->localPosition().x, p.y, p.z});
  }
}

}  // namespace tutorials
