// The logo scene's controller: the coin drops onto its place, and the scene "Main" follows.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace screens {

class SceneMoveLogo : public engine::Behaviour<SceneMoveLogo> {
 public:
  static constexpr const char* kTypeName = "SceneMoveLogo";
  static void Describe(engine::TypeBuilder<SceneMoveLogo>& t);

  engine::ObjectRef CoinObj;
  std::array<float, 2> CoinPos{};

  void Start() override;
  void SceneMove();
};

}  // namespace screens
