// The skin tutorial's outline blink.
#include "economy/skin_tutorial_outline.h"

#include "engine/game_object.h"
#include "engine/widgets.h"

namespace economy {

// Loops until the routine is stopped from outside; the outline is looked up once, so each switch
// tests the button again before using that pointer.
engine::Routine SkinTutoOutline(engine::ObjectRef button) {
  engine::Outline* outline = button ? button->GetComponent<engine::Outline>() : nullptr;
  auto set = [&](bool on) {
    if (outline && button) outline->enabled = on;
  };
  while (true) {
    set(false);
    co_await engine::WaitForSeconds(0.25);
    set(true);
    co_await engine::WaitForSeconds(0.25);
    co_await engine::NextFrame();
  }
}

}  // namespace economy
