// Building blocks for the authored screens: canvases, panels, labels, buttons and icons in the
// game's one look, placed on the 720 x 1280 reference canvas (origin at the centre, y up).
#pragma once

#include <string>

#include "art/palette.h"
#include "art/ui_art.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace scene {

using engine::GameObject;
using engine::Vec2;

// The type scale: every text uses one of these sizes.
namespace font {
inline constexpr float kTitle = 84;
inline constexpr float kHeading = 52;
inline constexpr float kBody = 38;
inline constexpr float kSmall = 30;
inline constexpr float kTiny = 24;
}  // namespace font

// The canvas edges, for placing things against them.
inline constexpr float kLeft = -360, kRight = 360, kTop = 640, kBottom = -640;
// The main menu's pages: their header row, and the scroll view of the list pages (levels, endless).
inline constexpr float kPageHeaderY = 478, kListViewportY = -28;
inline constexpr Vec2 kListViewport{640, 900};

GameObject& Node(GameObject& parent, const std::string& name, Vec2 position = {}, bool active = true);
GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder);

GameObject& Image(GameObject& parent, const std::string& name, Vec2 position, engine::SpriteRef sprite,
                  Vec2 size, engine::Color color = {}, bool blocksTaps = false);
// A raised panel whose body is `size`; it takes the taps that land on it.
GameObject& Panel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  art::PanelStyle style = art::PanelStyle::kWindow);
// A scroll view of `viewport` in an inset frame `border` larger than it, both centred at `position`;
// rows go into `content`.
struct FramedScroll {
  GameObject& scroll;
  GameObject& content;
};
FramedScroll FramedScrollView(GameObject& parent, const std::string& frameName, const std::string& name,
                              Vec2 position, Vec2 viewport, Vec2 border, float contentHeight);
// A full-screen dim layer that keeps taps from what lies beneath.
GameObject& Scrim(GameObject& parent, const std::string& name);
GameObject& Label(GameObject& parent, const std::string& name, Vec2 position, const std::string& text,
                  float fontSize, engine::Color color = art::palette::kTextPrimary, Vec2 box = {640, 64},
                  engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
GameObject& Icon(GameObject& parent, const std::string& name, Vec2 position, art::IconId icon, float size);

engine::Binding Bind(GameObject& target, const std::string& component, const std::string& operation);
// The same for an operation named by member: `Bind(camera, &SocialManager::SelectLogin)`.
template <class C>
engine::Binding Bind(GameObject& target, void (C::*operation)()) {
  return Bind(target, C::kTypeName, std::string(engine::NameOfMember(operation)));
}
// A rounded button with a label; its Text child is named "Text".
GameObject& TextButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                       art::ButtonStyle style, const std::string& label, engine::Binding onClick,
                       float fontSize = font::kBody);
// A round button with an icon.
GameObject& IconButton(GameObject& parent, const std::string& name, Vec2 position, float diameter,
                       art::IconId icon, art::ButtonStyle style, engine::Binding onClick);
// A popup's heading row at height `y`: its title and, in the right corner, its close button (returned).
GameObject& PopupHeading(GameObject& panel, float y, const std::string& title, engine::Binding onClose);
// An invisible button over a region (for example the whole title screen).
GameObject& HitArea(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                    engine::Binding onClick);

// A screen sprite reused in the world at a given width in world units.
engine::SpriteRef WorldSprite(const engine::SpriteRef& sprite, float widthUnits);

}  // namespace scene
