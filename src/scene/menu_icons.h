// The settings page's own symbols (statistics, cloud, mail, account), drawn like the icon set.
#pragma once

#include "engine/image.h"

namespace scene {

enum class MenuSymbol { kStatistics, kCloud, kMail, kAccount };

// A white symbol with a soft shadow, `size` canvas pixels square.
engine::SpriteRef MenuIcon(MenuSymbol symbol, int size);

}  // namespace scene
