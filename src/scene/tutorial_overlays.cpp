// Cards sit under the top bar (instructions) or above the item bar (steps and explanations); a
// pointer is a breathing ring with a hand; a spotlight dims all but a round window at its target,
// and taps in that window reach what lies beneath.
#include "scene/tutorial_overlays.h"

#include <algorithm>
#include <cmath>

#include "art/effects_art.h"
#include "board/hexagon_turn.h"
#include "localization/text_tables.h"
#include "localization/tutorial_texts.h"
#include "scene/ui_kit.h"
#include "tutorials/pointing_effect.h"
#include "tutorials/tutorial.h"
#include "tutorials/tutorial2.h"
#include "tutorials/tutorial3.h"
#include "tutorials/tutorial4_time_mode.h"
#include "tutorials/tutorial5_mirror_mode.h"
#include "tutorials/tutorial_hide.h"
#include "tutorials/tutorial_hint.h"
#include "tutorials/tutorial_lock.h"

namespace scene {

namespace {

using engine::ObjectRef;
namespace texts = localization::tutorial_texts;

// The turn item's tutorial also uses the layer one above this, 4, so a change here moves both of
// its canvases.
constexpr int kOverlaySorting = 3;     // over the stage's bars, under the shops and popups
constexpr int kOverMirrorSorting = 6;  // over the mirror stage's target card
// Where cards stand: hanging under the top bar, or standing on the item bar.
enum class Place { kUnderTopBar, kOnItemBar };
// Heights on the reference canvas, whose origin is the centre with y up: 430 is 210 below the top
// edge, and -462 is 178 above the bottom edge.
constexpr float kTopBarBottom = 430, kItemBarTop = -462;
constexpr float kCardWidth = 640, kTextWidth = 590;
// Each diameter serves both as the window in the dim and as the ring of the pointer over it, so
// that ring and window coincide.
constexpr float kButtonHole = 176, kTileHole = 150, kTargetHole = 230;

// The overlay's words in the game's language: its own headings and labels, and the step texts that
// come with the level template.
struct Wording {
  localization::Language language;
  std::string operator()(const localization::Entry& entry) const {
    return std::string(localization::TextOf(entry, language));
  }
  // The text is looked up by the name of the object that shows it. An object without an entry gets
  // an empty string, so its card still appears, only blank. The three strings must stay in the
  // order English, Korean, Japanese to fill the Entry correctly.
  std::string operator()(const puzzle::TutorialTemplate& authored, const std::string& object) const {
    auto it = authored.texts.find(object);
    if (it == authored.texts.end()) return {};
    const auto& [en, ko, ja] = it->second;
    return (*this)(localization::Entry{en, ko, ja});
  }
};

// Unlike the kit's Canvas, which hangs on the scene root, this one hangs on the template root and
// so belongs to the stage's own tree.
GameObject& OverlayCanvas(GameObject& root, const std::string& name, int sorting) {
  GameObject& canvas = Node(root, name);
  canvas.AddComponent<engine::Canvas>().sortingOrder = sorting;
  return canvas;
}

// The dim around the window: a soft round edge inside a square, and four wide bands around it.
engine::SpriteRef WindowEdge() {
  // Built on the first call and then shared by all windows; each one stretches the same 128-pixel
  // picture to its own diameter.
  static const engine::SpriteRef edge = [] {
    constexpr int kSize = 128;
    auto image = std::make_shared<engine::Image>(kSize, kSize, engine::Rgba{255, 255, 255, 0});
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Distance from the pixel's centre to the picture's centre, in units of the half width:
        // near 0 in the middle, about 1 at the middle of a side and about 1.4 in the corners.
        const float r = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
        // Clear up to 0.82 of the radius, then a linear ramp: 0.91 gives about one half, and 1
        // gives full alpha. The clamp keeps the corners, where r exceeds 1, at full alpha so that
        // they join the bands.
        const float a = std::clamp((r - 0.82f) / 0.18f, 0.0f, 1.0f);
        image->At(x, y).a = static_cast<uint8_t>(std::lround(a * 255));
      }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "tutorial window";
    sprite->image = std::move(image);
    return sprite;
  }();
  return edge;
}

// Everything is placed around the parent's origin, so moving the parent moves the window and its
// dim together. The window picture takes no taps while the bands do, which makes the whole square
// of side `hole` open to touches, its dark corners included.
void Spotlight(GameObject& parent, float hole) {
  constexpr float kFar = 2600;  // covers the canvas from any window position
  Image(parent, "Window", {}, WindowEdge(), {hole, hole}, art::palette::kScrim);
  const struct {
    Vec2 position, size;
  } bands[] = {{{0, (hole + kFar) / 2}, {kFar * 2, kFar}},
               {{0, -(hole + kFar) / 2}, {kFar * 2, kFar}},
               {{-(hole + kFar) / 2, 0}, {kFar, hole}},
               {{(hole + kFar) / 2, 0}, {kFar, hole}}};
  int i = 0;
  // The bands meet the square without overlapping, since an overlap would be dimmed twice. With a
  // hole of 176 the upper band is centred at 1388 and spans 88 to 2688; the side bands are only
  // 176 high and fill the gap between the upper and lower ones.
  for (const auto& band : bands) {
    GameObject& dim = Scrim(parent, "Dim" + std::to_string(i++));
    dim.SetLocalPosition({band.position.x, band.position.y, 0});
    // Scrim comes with its own full-screen size, which would cover the window, so the band's size
    // replaces it.
    dim.GetComponent<engine::UiImage>()->size = band.size;
  }
}

// A dimmed background with a window at what the tutorial points it at.
GameObject& DimWithWindow(GameObject& parent, const std::string& name, float hole) {
  GameObject& node = Node(parent, name, {}, false);
  // The pulse is zero here, whereas Pointer leaves it at the component's default.
  node.AddComponent<tutorials::PointingEffect>().pulse = 0;
  Spotlight(node, hole);
  return node;
}

// A breathing ring with the hand under it, its fingertip on the ring's centre; with a window, the
// stage around it is dimmed too.
GameObject& Pointer(GameObject& parent, const std::string& name, float ring, ObjectRef target = {},
                    float window = 0) {
  // Starts hidden, so whoever builds a pointer that should show at once has to activate it.
  // Without a target the reference stays empty, to be set later.
  GameObject& node = Node(parent, name, {}, false);
  node.AddComponent<tutorials::PointingEffect>().target = target;
  // Added before the ring and the hand so that the dim lies beneath them. With the default of 0
  // there is no dim.
  if (window > 0) Spotlight(node, window);
  Image(node, "Ring", {}, art::RingWave(), {ring, ring}, art::palette::kTextAccent);
  // The offset follows the ring's radius: a ring of 176 puts the hand's centre at y -108, one of
  // 230 at -135. Neither ring nor hand takes taps, so a touch on them reaches the stage.
  Icon(node, "Hand", {34, -ring / 2 - 20}, art::IconId::kHand, 104);
  return node;
}

// Plain pointers into the tree; the parent objects own what they point to. `pointer` is filled
// only by Explanation, and `button` stays null for a card built without a button name.
struct CardParts {
  GameObject* card = nullptr;
  GameObject* pointer = nullptr;
  GameObject* text = nullptr;
  GameObject* button = nullptr;
};

// A card with an optional heading, its text and an optional closing button (hidden until shown).
CardParts Card(GameObject& parent, const std::string& name, Place place, const std::string& heading,
               const std::string& text, const std::string& buttonName = {}, engine::Binding onClick = {},
               const std::string& label = {}) {
  constexpr float kPadding = 22, kHeadingRow = 48, kTextBox = 146, kButtonRow = 104;
  const bool withButton = !buttonName.empty();
  // Absent rows take no space: a bare card is 44 + 146 = 190 high, one with heading and button 44
  // + 48 + 146 + 104 = 342.
  const float height =
      2 * kPadding + (heading.empty() ? 0 : kHeadingRow) + kTextBox + (withButton ? kButtonRow : 0);
  CardParts parts;
  // A panel is placed by its centre, so half the height is taken off or added to keep the edge at
  // the bar fixed. A card of 342 on the item bar is centred at -291 and grows upwards to -120.
  const float y = place == Place::kUnderTopBar ? kTopBarBottom - height / 2 : kItemBarTop + height / 2;
  parts.card = &Panel(parent, name, {0, y}, {kCardWidth, height});
  parts.card->SetActive(false);
  // Measured from the card's centre and lowered row by row. At height 342 it starts at 149, is 101
  // after the heading and -45 after the text, which centres the button at -97.
  float top = height / 2 - kPadding;  // the top of the next row
  if (!heading.empty()) {
    Label(*parts.card, "Heading", {0, top - kHeadingRow / 2 + 4}, heading, font::kSmall,
          art::palette::kTextAccent, {kTextWidth, 40}, engine::TextAlign::Center, true);
    top -= kHeadingRow;
  }
  parts.text = &Label(*parts.card, "Text", {0, top - kTextBox / 2}, text, font::kSmall,
                      art::palette::kTextPrimary, {kTextWidth, kTextBox});
  top -= kTextBox;
  if (withButton) {
    parts.button = &TextButton(*parts.card, buttonName, {0, top - kButtonRow / 2}, {240, 76},
                               art::ButtonStyle::kPrimary, label, std::move(onClick), font::kSmall);
    // Hidden separately from the card: showing the card does not show the button, which needs its
    // own activation.
    parts.button->SetActive(false);
  }
  return parts;
}

// The tutorial's closing operation, named as a member of the tutorial's own type.
template <class T>
engine::Binding Close(GameObject& root, const T&) {
  // The typed pointer makes Bind deduce T itself even when the operation is inherited, so the
  // binding carries the type name of the concrete tutorial. The unnamed parameter serves only to
  // deduce T.
  void (T::*close)() = &T::TutoMenuOff;
  return Bind(root, close);
}

// Depth first: a child is compared before its own descendants, and the first match wins when names
// repeat. The root's own name is not compared, and null means no match.
GameObject* FindChild(GameObject& root, const std::string& name) {
  for (auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (GameObject* found = FindChild(*child, name)) return found;
  }
  return nullptr;
}

// The first locked tile of the board.
ObjectRef FirstLockedTile(GameObject& root) {
  // Looks only at the direct children of the board, in child order, and skips those without a
  // HexagonTurn.
  if (GameObject* board = FindChild(root, "BaseLevel"))
    for (auto& tile : board->children())
      if (auto* hexagon = tile->GetComponent<board::HexagonTurn>(); hexagon && hexagon->b_Freeze > 0)
        return ObjectRef(tile.get());
  // Reached both when there is no board and when no tile is frozen; the pointer is then built with
  // an empty target.
  return {};
}

// This overlay has no dim and no closing button. Its card text starts empty, and the tutorial
// holds a reference to fill it.
void BuildFirstTap(GameObject& root, tutorials::Tutorial& t, const Wording& say) {
  GameObject& canvas = OverlayCanvas(root, "TutorialCanvas", kOverlaySorting);
  t.canvas = ObjectRef(&canvas);
  t.TutoEff_01 = ObjectRef(&Pointer(canvas, "TutoEff_01", kTileHole));
  CardParts card = Card(canvas, "TutoEff_02", Place::kUnderTopBar, say(texts::kFirstTap), "");
  t.TutoEff_02 = ObjectRef(card.card);
  t.TutoText = {ObjectRef(card.text)};
}

void BuildTurnItem(GameObject& root, tutorials::Tutorial2& t, const Wording& say,
                   const puzzle::TutorialTemplate& authored) {
  // Dims and cards get separate layers so that a dim lies under the cards whatever order the
  // objects are created in.
  GameObject& backgrounds = OverlayCanvas(root, "TutorialCanvas2", kOverlaySorting);
  GameObject& canvas = OverlayCanvas(root, "TutorialCanvas", kOverlaySorting + 1);
  t.canvas = ObjectRef(&canvas);
  t.canvas2 = ObjectRef(&backgrounds);
  // This dim and the panel below are active from the start, while the objects of the later steps
  // are built hidden.
  GameObject& opening = Scrim(backgrounds, "TutoEff_01_BG");
  t.TutoEff_01_BG = ObjectRef(&opening);
  GameObject& card = Panel(canvas, "TutoEff_01", {0, 0}, {420, 250});
  Icon(card, "Icon", {0, 38}, art::IconId::kTurn, 120);
  Label(card, "Heading", {0, -70}, say(texts::kTurnItem), font::kBody, art::palette::kTextAccent, {380, 56},
        engine::TextAlign::Center, true);
  t.TutoEff_01 = ObjectRef(&card);
  t.TutoEff_02_BG = ObjectRef(&DimWithWindow(backgrounds, "TutoEff_02_BG", kButtonHole));
  t.TutoEff_03_BG = ObjectRef(&DimWithWindow(backgrounds, "TutoEff_03_BG", kTileHole));
  t.Step2TextObj =
      ObjectRef(Card(canvas, "Step2TextObj", Place::kOnItemBar, "", say(authored, "Step2TextObj")).card);
  CardParts closing = Card(canvas, "Step3TextObj", Place::kOnItemBar, "", say(authored, "Step3TextObj"),
                           "TutoClearBtn", Close(root, t), say(texts::kGotIt));
  t.Step3TextObj = ObjectRef(closing.card);
  t.TutoClearBtn = ObjectRef(closing.button);
  // The pointers come over the cards: a hand near the bottom edge reaches down across them.
  t.TutoEff_02 = ObjectRef(&Pointer(canvas, "TutoEff_02", kButtonHole));
  // The rings repeat the diameters of the two windows above, 176 for the button and 150 for the
  // tile, so each pair has to change together.
  t.TutoEff_03 = ObjectRef(&Pointer(canvas, "TutoEff_03", kTileHole));
}

void BuildReturnItem(GameObject& root, tutorials::Tutorial3& t, const Wording& say,
                     const puzzle::TutorialTemplate& authored) {
  // One canvas is enough here because the creation order does the layering: dim first, then the
  // cards, then the pointer over them.
  GameObject& canvas = OverlayCanvas(root, "TutorialCanvas", kOverlaySorting);
  t.canvas = ObjectRef(&canvas);
  t.TutoEff_01 = ObjectRef(&DimWithWindow(canvas, "TutoEff_01", kButtonHole));
  t.TutoText1 = ObjectRef(
      Card(canvas, "TutoText1", Place::kOnItemBar, say(texts::kReturnItem), say(authored, "TutoText1")).card);
  // Stands on the same bar as the first card but is 104 higher, 342 against 238, because of its
  // button row.
  CardParts closing = Card(canvas, "TutoText2", Place::kOnItemBar, say(texts::kReturnItem),
                           say(authored, "TutoText2"), "OkButtonObj", Close(root, t), say(texts::kOk));
  t.TutoText2 = ObjectRef(closing.card);
  t.OkButtonObj = ObjectRef(closing.button);
  t.TutoEff_02 = ObjectRef(&Pointer(canvas, "TutoEff_02", kButtonHole));
}

void BuildHint(GameObject& root, tutorials::Tutorial_Hint& t, const Wording& say) {
  GameObject& canvas = OverlayCanvas(root, "TutorialCanvas", kOverlaySorting);
  t.canvas = ObjectRef(&canvas);
  t.TutoEff_BG = ObjectRef(&DimWithWindow(canvas, "TutoEff_BG", kButtonHole));
  // Card and pointer share this hidden node, so the tutorial shows or hides both with one switch.
  // The dim stays outside it and is switched on its own.
  GameObject& menu = Node(canvas, "TutoMunu", {}, false);
  t.TutoMunu = ObjectRef(&menu);
  CardParts card = Card(menu, "Card", Place::kOnItemBar, say(texts::kHint), "");
  // Card returns its panel hidden; it must be active within the menu, or showing the menu would
  // leave it invisible.
  card.card->SetActive(true);
  t.TutoText = ObjectRef(card.text);
  GameObject& pointer = Pointer(menu, "TutoEff", kButtonHole);
  pointer.SetActive(true);
  t.TutoEff = ObjectRef(&pointer);
}

// An explanation: the dimmed stage with a window and a pointer at `target`, and the card.
template <class T>
CardParts Explanation(GameObject& canvas, GameObject& root, T& t, const std::string& menuName,
                      const std::string& buttonName, const std::string& heading, ObjectRef target, float hole,
                      const Wording& say) {
  GameObject& menu = Node(canvas, menuName, {}, false);
  // Built before the card so that its dim lies under the card's text and button.
  GameObject& pointer = Pointer(menu, "TutoEff", hole, target, hole);
  pointer.SetActive(true);
  CardParts card =
      Card(menu, "Card", Place::kOnItemBar, heading, "", buttonName, Close(root, t), say(texts::kOk));
  card.card->SetActive(true);
  // Callers must switch the whole explanation, not just its panel, so the menu takes the panel's
  // place in the result. The button is still hidden at this point.
  card.card = &menu;
  card.pointer = &pointer;
  return card;
}

void BuildTimeMode(GameObject& root, tutorials::Tutorial4_TimeMode& t, const Wording& say) {
  GameObject& canvas = OverlayCanvas(root, "TutorialCanvas", kOverlaySorting);
  t.canvas = ObjectRef(&canvas);
  // The clock is the hub's: the tutorial points there when the panel opens.
  CardParts parts =
      Explanation(canvas, root, t, "TutoMenu", "OkButtonObj", say(texts::kTimeLimit), {}, kButtonHole, say);
  t.TutoMenu = ObjectRef(parts.card);
  t.TutoText = ObjectRef(parts.text);
  t.OkButtonObj = ObjectRef(parts.button);
  // The pointer is handed over because its target was left empty above.
  t.TutoEff_01 = ObjectRef(parts.pointer);
}

void BuildMirrorMode(GameObject& root, tutorials::Tutorial5_MirrorMode& t, const Wording& say) {
  GameObject& canvas = OverlayCanvas(root, "TutorialCanvas", kOverMirrorSorting);
  t.canvas = ObjectRef(&canvas);
  // The search runs once, during the build, so the target card must already be in the tree under
  // the root.
  const ObjectRef target(FindChild(root, "ThumbnailOBJ"));
  // Visible from the start and without a dim, apart from the menu, which brings its own dimmed
  // pointer to the same target.
  GameObject& glow = Pointer(canvas, "MirrorModeEff", kTargetHole, target);
  glow.SetActive(true);
  t.MirrorModeEff = ObjectRef(&glow);
  CardParts parts =
      Explanation(canvas, root, t, "TutoMenu", "OkButtonObj", say(texts::kMirror), target, kTargetHole, say);
  t.TutoMenu = ObjectRef(parts.card);
  t.TutoText = ObjectRef(parts.text);
  t.OkButtonObj = ObjectRef(parts.button);
}

// Serves tutorial types that share the same member names: canvas, TutoOBJ, TutoText, TutoClearBtn
// and, through Close, TutoMenuOff.
template <class T>
void BuildTilePanel(GameObject& root, T& t, const std::string& heading, ObjectRef tile, const Wording& say) {
  GameObject& canvas = OverlayCanvas(root, "TutorialCanvas", kOverlaySorting);
  t.canvas = ObjectRef(&canvas);
  CardParts parts = Explanation(canvas, root, t, "TutoOBJ", "TutoClearBtn", heading, tile, kTileHole, say);
  t.TutoOBJ = ObjectRef(parts.card);
  t.TutoText = ObjectRef(parts.text);
  t.TutoClearBtn = ObjectRef(parts.button);
}

}  // namespace

// The component's runtime type picks the builder, and the first cast that succeeds ends the
// search. A type not in the list gets no overlay. Should one of these types ever derive from
// another, the derived one must be tested first.
void BuildTutorialOverlay(const engine::Engine& engine, GameObject& root, engine::Component& tutorial,
                          const puzzle::TutorialTemplate& authored) {
  // The language is read once here, so an overlay keeps its wording if the setting changes
  // afterwards.
  const Wording say{localization::LanguageFor(engine.language())};
  if (auto* t = dynamic_cast<tutorials::Tutorial*>(&tutorial)) return BuildFirstTap(root, *t, say);
  if (auto* t = dynamic_cast<tutorials::Tutorial2*>(&tutorial)) return BuildTurnItem(root, *t, say, authored);
  if (auto* t = dynamic_cast<tutorials::Tutorial3*>(&tutorial))
    return BuildReturnItem(root, *t, say, authored);
  if (auto* t = dynamic_cast<tutorials::Tutorial_Hint*>(&tutorial)) return BuildHint(root, *t, say);
  if (auto* t = dynamic_cast<tutorials::Tutorial4_TimeMode*>(&tutorial)) return BuildTimeMode(root, *t, say);
  if (auto* t = dynamic_cast<tutorials::Tutorial5_MirrorMode*>(&tutorial))
    return BuildMirrorMode(root, *t, say);
  if (auto* t = dynamic_cast<tutorials::Tutorial_Lock*>(&tutorial))
    return BuildTilePanel(root, *t, say(texts::kLocked), FirstLockedTile(root), say);
  // HTurn is read during the build, so it has to be set before this call for the pointer to have
  // its tile.
  if (auto* t = dynamic_cast<tutorials::Tutorial_Hide*>(&tutorial))
    return BuildTilePanel(root, *t, say(texts::kHidden), t->HTurn, say);
}

}  // namespace scene
