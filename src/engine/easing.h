// Easing curves from the standard easing equations: t in 0..1 maps to progress.
#pragma once

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutCubic, OutBack, OutElastic, OutExpo, OutBounce };

float Evaluate(Ease ease, float t);

}  // namespace engine
