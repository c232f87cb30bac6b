// Drawable and interactive widgets: world sprites, screen canvases with images, texts, buttons,
// scroll views and outlines, the camera and the audio source.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/math.h"
#include "engine/object_ref.h"

namespace engine {

// The world camera: orthographic, `halfHeight` world units above and below its centre.
class Camera : public Behaviour<Camera> {
 public:
  static constexpr const char* kTypeName = "Camera";
  static void Describe(TypeBuilder<Camera>&) {}
  float halfHeight = 10;
  Color background = Color::FromHex(0x0b1026);
};

// A sprite in the world, drawn by sorting order then scene order.
class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  static void Describe(TypeBuilder<SpriteRenderer>& t);
  SpriteRef sprite;
  Color color;
  bool enabled = true;  // the draw flag
  int sortingOrder = 0;
};

// Marks a screen layer: its subtree is laid out on the reference canvas (720 x 1280, origin at
// the centre, y up) and drawn over the world in sorting order.
class Canvas : public Behaviour<Canvas> {
 public:
  static constexpr const char* kTypeName = "Canvas";
  static void Describe(TypeBuilder<Canvas>&) {}
  static constexpr float kWidth = 720, kHeight = 1280;
  int sortingOrder = 0;
};

// A screen picture of a given size (canvas units); a raycast target blocks taps beneath it.
class UiImage : public Behaviour<UiImage> {
 public:
  static constexpr const char* kTypeName = "Image";
  static void Describe(TypeBuilder<UiImage>& t);
  SpriteRef sprite;
  Color color;
  Vec2 size{100, 100};
  bool enabled = true;
  bool raycastTarget = true;
};

enum class TextAlign { Left, Center, Right };

class UiText : public Behaviour<UiText> {
 public:
  static constexpr const char* kTypeName = "Text";
  static void Describe(TypeBuilder<UiText>& t);
  std::string text;
  float fontSize = 36;
  Color color;
  TextAlign align = TextAlign::Center;
  Vec2 size{400, 60};  // the box the text wraps and aligns in
  bool bold = false;
  bool enabled = true;
};

// An operation bound to a control: the component of that type on that object, by name.
struct Binding {
  ObjectRef target;
  std::string component;
  std::string operation;
};

class Button : public Behaviour<Button> {
 public:
  static constexpr const char* kTypeName = "Button";
  static void Describe(TypeBuilder<Button>& t);
  void RemapRefs(const RefMap& map) override;

  bool interactable = true;
  std::vector<Binding> onClick;
  SpriteRef pressedSprite;  // shown on the object's image while held, when set
  bool held = false;        // pressed state, set by the input layer

  // Runs the bound operations; false if one of them could not be found.
  bool Click();
};

// A vertical scroll view: `content` moves inside the object's viewport.
class ScrollView : public Behaviour<ScrollView> {
 public:
  static constexpr const char* kTypeName = "ScrollRect";
  static void Describe(TypeBuilder<ScrollView>& t);
  void RemapRefs(const RefMap& map) override;
  void Update() override;

  ObjectRef content;
  Vec2 viewport{600, 800};
  float contentHeight = 800;
  float verticalNormalizedPosition = 1;  // 1 at the top, 0 at the bottom

  void ScrollBy(float canvasUnits);
  void Apply();
};

// A coloured outline drawn around the object's image or text when enabled.
class Outline : public Behaviour<Outline> {
 public:
  static constexpr const char* kTypeName = "Outline";
  static void Describe(TypeBuilder<Outline>& t);
  bool enabled = true;
  Color color = Color::FromHex(0xffe08a);
  float width = 4;
};

// The audio source: plays one clip at a time; a new clip cuts off the one playing.
class AudioSource : public Behaviour<AudioSource> {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  static void Describe(TypeBuilder<AudioSource>& t);
  AudioClipRef clip;
  bool mute = false;
  float volume = 1;
  int lastClipIndex = -1;  // index given with the last Play, for checks

  void Play(int clipIndex = -1);
};

// Shown/hidden and text changes through a reference; an empty reference is left alone.
void Show(const ObjectRef& object);
void Hide(const ObjectRef& object);
void SetShown(const ObjectRef& object, bool shown);
// The hidden object is likely shown next (Scene::ShowsNext): a window gets it ready meanwhile.
void ShowsNext(const ObjectRef& object);
// The same, ahead of the others said to show next (Scene::ShowsFirst).
void ShowsFirst(const ObjectRef& object);
// No longer likely shown next: the screen that could open it was left (Scene::ComesNoMore).
void ComesNoMore(const ObjectRef& object);
void SetText(const ObjectRef& object, const std::string& text);
// Digit grouping of counts shown to the player: 12345 -> "12,345".
std::string Grouped(long long value);

}  // namespace engine
