// The settings page's own symbols (statistics, cloud, mail, account, motion), drawn like the icon
// set, and the on/off switch of a setting row.
#pragma once

#include "engine/image.h"

namespace scene {

enum class MenuSymbol { kStatistics, kCloud, kMail, kAccount, kMotion };

// A white symbol with a soft shadow, `size` canvas pixels square.
engine::SpriteRef MenuIcon(MenuSymbol symbol, int size);

// A switch `width` x `height` canvas pixels: an amber track with the knob on the right when on, a
// slate track with the knob on the left when off.
engine::SpriteRef SettingSwitch(bool on, int width, int height);

}  // namespace scene
