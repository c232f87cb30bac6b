// A button's blinking outline.
#include "economy/outline_blink.h"

#include "engine/game_object.h"
#include "engine/widgets.h"

namespace economy {

// Looks the outline up once, then switches it in an endless loop; without an outline the loop runs
// with no effect.
engine::Routine BlinkOutline(engine::ObjectRef button, double halfPeriod) {
  engine::Outline* outline = button ? button->GetComponent<engine::Outline>() : nullptr;
  // Capturing by reference holds across the waits: both variables live in the coroutine's frame.
  auto set = [&](bool on) {
    if (outline && button) outline->enabled = on;
  };
  while (true) {
    set(false);
    co_await engine::WaitForSeconds(halfPeriod);
    set(true);
    co_await engine::WaitForSeconds(halfPeriod);
    co_await engine::NextFrame();
  }
}

}  // namespace economy
