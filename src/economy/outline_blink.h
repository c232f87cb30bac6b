// A button's blinking outline: off and on in turn until stopped.
#pragma once

#include "engine/object_ref.h"
#include "engine/routine.h"

namespace economy {

// Blinks the outline effect of `button`, `halfPeriod` seconds off, then as long on, then one frame;
// stopping the routine leaves the outline as it is at that moment.
engine::Routine BlinkOutline(engine::ObjectRef button, double halfPeriod);

}  // namespace economy
