// The abnormal-account watch: marks an account that holds many coins or hints without any clear.
#pragma once

#include "engine/component.h"

namespace board {
class GameManager;
}

namespace stages {

class bijungsang : public engine::Behaviour<bijungsang> {
 public:
  static constexpr const char* kTypeName = "bijungsang";
  static void Describe(engine::TypeBuilder<bijungsang>& t);

  board::GameManager* GM = nullptr;

  void Start() override;
  void start2();
};

}  // namespace stages
