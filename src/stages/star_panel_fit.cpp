// Choosing the star panel's frame and the result buttons' height for one clear.
#include "stages/star_panel_fit.h"

#include "engine/game_object.h"
#include "engine/widgets.h"

namespace stages {

void StarPanelFit::Describe(engine::TypeBuilder<StarPanelFit>& t) {
  t.Field("FullFrame", &StarPanelFit::FullFrame)
      .Field("StarsFrame", &StarPanelFit::StarsFrame)
      .Field("ButtonRow", &StarPanelFit::ButtonRow)
      .Field("RowY", &StarPanelFit::RowY)
      .Field("StarsRowY", &StarPanelFit::StarsRowY);
}

void StarPanelFit::Fit(bool withBadge) {
  engine::SetShown(FullFrame, withBadge);
  engine::SetShown(StarsFrame, !withBadge);
  if (engine::GameObject* row = ButtonRow.get()) {
    engine::Vec3 at = row->localPosition();
    at.y = withBadge ? RowY : StarsRowY;
    row->SetLocalPosition(at);
  }
}

}  // namespace stages
