// What the soak checks while it plays: the screen-state table, taps resolved only in play, the board's
// counts against a recount of its tiles, the wallet and stocks, and every stored value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "board/game_manager.h"
#include "engine/object_ref.h"

namespace soak {

// A broken rule, with a scenario line that fails at the same moment of a replay.
struct Violation {
  std::string what;
  std::string expect;
};

// The hub's state just before a tap, to judge whether the tap may resolve.
struct BeforeTap {
  board::GameState GS;
  int TurnCount;
  bool b_TurnItem;
};

class Checks {
 public:
  explicit Checks(app::Game& game) : game_(game) {}

  // The rules that hold after every frame (none before the hub exists).
  std::optional<Violation> AfterFrame();
  BeforeTap Before() const;
  std::optional<Violation> AfterTap(const BeforeTap& before);
  // Every key of the registry holds a value the game could have written (a sweep of the store).
  std::optional<Violation> StoredValues();

 private:
  struct Panel {
    std::string ref;
    engine::ObjectRef object;
  };
  board::GameManager* Hub();
  void ResolvePanels();
  bool Live(const std::string& ref);
  std::optional<Violation> Screen(const board::GameManager& hub);
  std::optional<Violation> Counts(const board::GameManager& hub);
  std::optional<Violation> Wallet(const board::GameManager& hub);

  app::Game& game_;
  const engine::GameObject* sceneRoot_ = nullptr;  // the scene the panels were found in
  std::vector<Panel> panels_;
};

}  // namespace soak
