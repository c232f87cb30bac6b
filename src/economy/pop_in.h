// A panel's entrance: it swells in from a larger scale with an elastic settle.
#pragma once

#include "engine/object_ref.h"

namespace engine {
class Engine;
}

namespace economy {

// An elastic entrance (Tweens::Pop) from below its rest scale grows at most this many times its
// rest size on the way: the elastic ease's peak.
inline constexpr float kPopPeak = 1.38f;

// The shop and question panels: scale set to 1, then tweened from 1.5 to 1 over 0.3 s.
void PopIn(engine::Engine& engine, const engine::ObjectRef& panel);
// Tweened from `from` to the object's own scale over `duration` seconds, elastic ease-out.
void SwellIn(engine::Engine& engine, const engine::ObjectRef& object, float from, float duration);

}  // namespace economy
