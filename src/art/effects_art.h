// Effect sprites in world units (kTilePixelsPerUnit): white or neutral, to be tinted by the renderer colour.
#pragma once

#include "engine/image.h"

namespace art {

// Soft radial glow, 2 world units across, fading to nothing at its rim.
engine::SpriteRef SoftGlow();

// Four-pointed sparkle with a bright core, 1 world unit across: the particle of bursts.
engine::SpriteRef Sparkle();

// Thin ring, 2 world units across: scale it up while fading for a shockwave.
engine::SpriteRef RingWave();

// A jagged steel shard of a breaking lock, about 0.4 units long; `variant` 0..2 gives three shapes.
engine::SpriteRef CrackShard(int variant);
inline constexpr int kCrackShardVariants = 3;

}  // namespace art
