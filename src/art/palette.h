// The shared colours of the game's look: background, text, panels, buttons, metal and gold.
#pragma once

#include <cstdint>

#include "engine/image.h"

namespace art {

constexpr engine::Color Hex(uint32_t rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

namespace palette {

// Night-blue backdrop, top to bottom, and the vignette that darkens its corners.
inline constexpr engine::Color kBackgroundTop = Hex(0x16264A);
inline constexpr engine::Color kBackgroundBottom = Hex(0x0A1228);
inline constexpr engine::Color kVignette = Hex(0x03060F);

// Text on the night-blue background and on panels.
inline constexpr engine::Color kTextPrimary = Hex(0xF4F1E8);
inline constexpr engine::Color kTextSecondary = Hex(0x9FB0CF);
inline constexpr engine::Color kTextAccent = Hex(0xFFC15E);
inline constexpr engine::Color kTextDisabled = Hex(0x5D6A86);
// Text on light (primary, gold) buttons.
inline constexpr engine::Color kTextOnLight = Hex(0x3A2410);
inline constexpr engine::Color kTextWarning = Hex(0xFF7A6B);

// Panels: body, its top-lit gradient end, border highlight and drop shadow.
inline constexpr engine::Color kPanelTop = Hex(0x263C66);
inline constexpr engine::Color kPanelBottom = Hex(0x1A2A4B);
inline constexpr engine::Color kPanelBorder = Hex(0x7F9DD6);
inline constexpr engine::Color kPanelInset = Hex(0x111C36);
inline constexpr engine::Color kShadow = Hex(0x02040B);
// Dim layer drawn behind a popup.
inline constexpr engine::Color kScrim = Hex(0x040814, 0.7f);

// Button faces.
inline constexpr engine::Color kButtonPrimary = Hex(0xFFB547);    // warm amber: the main action
inline constexpr engine::Color kButtonSecondary = Hex(0x4F7BD9);  // blue: secondary actions
inline constexpr engine::Color kButtonSuccess = Hex(0x46C37B);    // green: confirm, buy
inline constexpr engine::Color kButtonDanger = Hex(0xE5635A);     // coral: close, quit
inline constexpr engine::Color kButtonNeutral = Hex(0x3A4C72);    // slate: stage buttons, tabs
inline constexpr engine::Color kButtonDisabled = Hex(0x2E3850);

// Tile light and body of the first skin; gold and metal used by icons, coins and locks.
inline constexpr engine::Color kAmber = Hex(0xFFB347);
inline constexpr engine::Color kSlate = Hex(0x3B4A63);
inline constexpr engine::Color kGold = Hex(0xFFCC4D);
inline constexpr engine::Color kGoldDark = Hex(0xC9851E);
inline constexpr engine::Color kSteel = Hex(0xA9B4C6);
inline constexpr engine::Color kSteelDark = Hex(0x4F5B70);
inline constexpr engine::Color kFrost = Hex(0xD8E6F5);
inline constexpr engine::Color kBadgeRed = Hex(0xF0455A);
inline constexpr engine::Color kWhite = Hex(0xFFFFFF);
// The keyboard and gamepad focus: a cool light that stands apart from the amber selection marks.
inline constexpr engine::Color kFocus = Hex(0x8FE3FF);

}  // namespace palette
}  // namespace art
