// Hides the shop panel when the main menu shows another page, or a stage was left with it open.
#include "economy/shop_panel_scope.h"

#include "board/game_manager.h"
#include "engine/game_object.h"

namespace economy {

void ShopPanelScope::Describe(engine::TypeBuilder<ShopPanelScope>& t) {
  t.Field("shopPage", &ShopPanelScope::shopPage);
}

void ShopPanelScope::Update() {
  const board::GameManager* GM = board::FindHub(*this);
  const bool pageShown = shopPage && shopPage->IsLive();
  if (GM && GM->GS == board::GameState::Main && !pageShown) gameObject().SetActive(false);
}

}  // namespace economy
