// Interface sprites on the 720 x 1280 reference canvas: background, panels, buttons and icons.
//
// Sizes are in canvas pixels. Images are drawn at kUiPixelsPerUnit image pixels per canvas pixel,
// so they stay crisp in a 1080 x 1920 window; a sprite's WidthUnits() is its size in canvas pixels.
// Panels and buttons carry a margin of kUiShadowMargin canvas pixels on every side for their drop
// shadow: the body of Panel(w, h) is w x h, centred in a sprite of (w + 2m) x (h + 2m).
#pragma once

#include "engine/image.h"

namespace art {

inline constexpr float kUiPixelsPerUnit = 2.0f;
inline constexpr int kUiShadowMargin = 16;

enum class PanelStyle {
  kWindow,  // popup or card: raised, lit border
  kInset,   // well inside a panel: counters, lists
};

enum class ButtonStyle { kPrimary, kSecondary, kSuccess, kDanger, kNeutral, kDisabled };

enum class IconId {
  kCoin,
  kStarFilled,
  kStarEmpty,
  kHint,    // light bulb
  kTurn,    // one tile with a turning arrow
  kReturn,  // undo arrow
  kPause,
  kSoundOn,
  kSoundOff,
  kLock,
  kArrowLeft,
  kArrowRight,
  kHand,  // pointing hand; its pivot is the fingertip
  kClockFace,
  kClockHand,  // same frame as the face, pointing up, turns about the centre
  kGift,
  kSettings,
  kList,
  kSkins,  // palette
  kShop,   // shopping bag
  kNewBadge,
  kClose,
  kHome,
  kRetry,
  kPlay,
  kAlert,  // red dot with an exclamation mark: attention badge
};
inline constexpr int kIconCount = static_cast<int>(IconId::kAlert) + 1;

// Night-blue backdrop with a faint vignette, filling a screen of the given size; painted at
// `pixelScale` pixels per screen pixel (the pixels of a window that shows the screen smaller, so
// that it shows without scaling).
engine::SpriteRef Background(int width, int height, float pixelScale = 1);

// Rounded panel with drop shadow and light border; corners keep their radius at any size.
engine::SpriteRef Panel(int width, int height, PanelStyle style = PanelStyle::kWindow);

// Rounded button; both states share one image size, the pressed face sits lower and darker.
engine::SpriteRef Button(int width, int height, ButtonStyle style, bool pressed);
engine::SpriteRef RoundButton(int diameter, ButtonStyle style, bool pressed);

// Glowing amber outline around a w x h rounded box, transparent inside: the marker of a selected
// tab or skin. Same margin rule as panels.
engine::SpriteRef Highlight(int width, int height);
// The same outline in the cool focus light: the button that Enter or a gamepad's A would press.
engine::SpriteRef FocusRing(int width, int height);

// Square icon `size` canvas pixels wide.
engine::SpriteRef Icon(IconId id, int size = 96);

}  // namespace art
