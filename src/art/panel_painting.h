// The pixels of a rounded panel with its drop shadow, light border and top-lit body.
#pragma once

#include "art/shapes.h"
#include "art/ui_art.h"

namespace art {

struct PanelShape {
  Vec2 half;  // the body's half size, in canvas pixels
  float radius = 0;
  PanelStyle style = PanelStyle::kWindow;
};

PanelShape PanelShapeOf(int width, int height, PanelStyle style);

// The colour of one pixel of the panel, its alpha the coverage: straight from the shapes.
engine::Color PanelColour(Vec2 p, const PanelShape& shape);

// The same picture as PanelColour over every pixel, but the body's inside, which is shaded by
// height alone, is painted one colour a row: only the rim and the shadow are worked out per pixel,
// on the left half, and mirrored. The canvas's origin must be at its centre.
void PaintPanel(Canvas& canvas, const PanelShape& shape);

// Soft drop shadow of a rounded box, offset downwards.
engine::Color DropShadow(Vec2 p, Vec2 half, float radius, float drop, float blur, float strength);

}  // namespace art
