// The blinking outline of the skin tutorial's button: off and on every quarter second until stopped.
#pragma once

#include "engine/object_ref.h"
#include "engine/routine.h"

namespace economy {

// The body of `SelectMenu.SkinTuto_Outline`: blinks the outline effect of `button` (the hub's
// `Tuto_RandomskinBtn`); stopping the routine leaves the outline as it is at that moment.
engine::Routine SkinTutoOutline(engine::ObjectRef button);

}  // namespace economy
