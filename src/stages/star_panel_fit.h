// The result screen's star panel fits what a clear shows: the stars above the coin badge, or the
// stars alone (a clear that pays nothing), with the result buttons kept close below it.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace stages {

class StarPanelFit : public engine::Behaviour<StarPanelFit> {
 public:
  static constexpr const char* kTypeName = "StarPanelFit";
  static void Describe(engine::TypeBuilder<StarPanelFit>& t);

  engine::ObjectRef FullFrame;   // the frame around the stars and the badge
  engine::ObjectRef StarsFrame;  // the shorter frame around the stars alone
  engine::ObjectRef ButtonRow;   // the result buttons below the panel
  float RowY = 0;                // the row's local height below the full frame
  float StarsRowY = 0;           // and below the short one

  void Fit(bool withBadge);
};

}  // namespace stages
