// A mirror stage's target pattern: a thumbnail shown after the opening effect, hidden on the clear.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object_ref.h"

namespace board {

class Mode_Mirror : public engine::Behaviour<Mode_Mirror> {
 public:
  static constexpr const char* kTypeName = "Mode_Mirror";
  static void Describe(engine::TypeBuilder<Mode_Mirror>& t);

  engine::ObjectRef canvas;
  engine::ObjectRef ThumbnailOBJ;
  engine::ObjectRef StartEffOBJ;

  void Start() override;
  void OnThumbnail();
  void StartEffEnd();
  void MakeRoomForTheCard();
};

struct MirrorTarget {
  engine::Vec2 position;  // the tile's place in the template
  int target;             // 0 unlit, 1 lit, other values never match
};

// Authors the canvas, thumbnail and opening banner of a mirror stage under its template root.
void BuildMirrorOverlay(engine::GameObject& root, Mode_Mirror& mirror,
                        const std::vector<MirrorTarget>& tiles);

}  // namespace board
