// What the texts need of the main menu: the title widget of its statistics panel. The main menu
// implements it, so the texts reach that widget without knowing the screens.
#pragma once

#include "engine/object_ref.h"

namespace localization {

class StatisticsTitle {
 public:
  virtual engine::ObjectRef StatisticsTitleText() const = 0;

 protected:
  ~StatisticsTitle() = default;
};

}  // namespace localization
