// The shop panel's place: in the main menu it belongs to the shop page alone.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace economy {

// On the shop panel, which lives outside the main menu so that a stage can show it too: in the
// menu it belongs to the shop page, and it goes when the menu shows another page or the player has
// left a stage with it open.
class ShopPanelScope : public engine::Behaviour<ShopPanelScope> {
 public:
  static constexpr const char* kTypeName = "ShopPanelScope";
  static void Describe(engine::TypeBuilder<ShopPanelScope>& t);

  engine::ObjectRef shopPage;

  void Update() override;
};

}  // namespace economy
