// The lock tutorial: at progress 4 it explains locked tiles, then shows the first two solution
// taps by the hint playback, free of charge.
#pragma once

#include "tutorials/panel_tutorial.h"

namespace tutorials {

class Tutorial_Lock : public PanelTutorial<Tutorial_Lock> {
 public:
  static constexpr const char* kTypeName = "Tutorial_Lock";
  static void Describe(engine::TypeBuilder<Tutorial_Lock>& t) { DescribePanel(t); }

  static constexpr int kRunsAt = 4;
  static constexpr int kFreeHintTaps = 2;

  void Closed();
};

}  // namespace tutorials
