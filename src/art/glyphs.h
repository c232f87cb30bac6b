// Stroke glyphs drawn as signed distances: the hidden tile's question mark and badge lettering.
#pragma once

#include <string_view>

#include "art/shapes.h"

namespace art {

// Question mark `height` units tall, centred on the origin, strokes `stroke` units wide.
float SdQuestionMark(Vec2 p, float height, float stroke);

// Capital letters (N, E and W) set in a row centred on the origin, `height` units tall.
float SdCaps(Vec2 p, std::string_view text, float height, float stroke);

}  // namespace art
