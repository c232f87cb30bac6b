// A panel's entrance: it swells in from a larger scale with an elastic settle.
#pragma once

#include "engine/object_ref.h"

namespace engine {
class Engine;
}

namespace economy {

// Buttons pop in from this scale to their rest scale with an elastic ease (Tweens::Pop), which
// passes its end by at most this share of the way.
inline constexpr float kPopFrom = 0.1f;
inline constexpr float kElasticPeak = 1.373f;

// The most a button popping in to `rest` grows to, in times its size at rest.
constexpr float PopPeak(float rest) { return (kPopFrom + (rest - kPopFrom) * kElasticPeak) / rest; }

// The shop and question panels: scale set to 1, then tweened from 1.5 to 1 over 0.3 s.
void PopIn(engine::Engine& engine, const engine::ObjectRef& panel);
// Tweened from `from` to the object's own scale over `duration` seconds, elastic ease-out.
void SwellIn(engine::Engine& engine, const engine::ObjectRef& object, float from, float duration);

}  // namespace economy
