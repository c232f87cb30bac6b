// The hidden-tile tutorial: at progress 5 it explains hidden tiles over the tile HTurn, then lets
// that tile show its true face once more.
#pragma once

#include "tutorials/panel_tutorial.h"

namespace tutorials {

class Tutorial_Hide : public PanelTutorial<Tutorial_Hide> {
 public:
  static constexpr const char* kTypeName = "Tutorial_Hide";
  static void Describe(engine::TypeBuilder<Tutorial_Hide>& t) {
    DescribePanel(t);
    t.Field("HTurn", &Tutorial_Hide::HTurn);
  }

  static constexpr int kRunsAt = 5;

  engine::ObjectRef HTurn;  // the hidden tile being explained (its HexagonTurn)

  void Closed();
};

}  // namespace tutorials
