// What the soak checks while it plays: the screen-state table, taps resolved only in play, the board's
// counts against a recount of its tiles, the wallet and stocks, and every stored value.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "board/game_manager.h"
#include "engine/object_ref.h"
#include "engine/scene.h"

namespace soak {

// The buttons a tap at their centre would press, in drawing order.
std::vector<const engine::GameObject*> TappableButtons(const engine::Scene& scene);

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

  board::GameManager* Hub();  // none before the main scene

  // The rules that hold after every frame (none before the hub exists).
  std::optional<Violation> AfterFrame();
  BeforeTap Before();
  std::optional<Violation> AfterTap(const BeforeTap& before);
  // Every key of the registry holds a value the game could have written: a sweep of the store, or
  // of the keys that start one of `written` (a seal's key starts with the key it seals).
  std::optional<Violation> StoredValues(const std::set<std::string>* written = nullptr);
  // The wallet and stocks the hub shows are the ones stored (checked between inputs).
  std::optional<Violation> WalletStored();
  // While the ring shows, what it frames is a button a tap at its centre would press.
  std::optional<Violation> FocusRing();
  // The REFs of the table's panels and of the reported screens live now.
  std::vector<std::string> LivePanels();

 private:
  struct Panel {
    std::string ref;
    engine::ObjectRef object;
  };
  void ResolvePanels();
  bool Live(const std::string& ref);
  std::optional<Violation> Screen(const board::GameManager& hub);
  std::optional<Violation> Counts(const board::GameManager& hub);
  std::optional<Violation> Wallet(const board::GameManager& hub);
  std::optional<Violation> HiddenLoops();

  app::Game& game_;
  engine::ObjectRef hubObject_;
  const engine::GameObject* sceneRoot_ = nullptr;  // the scene the panels were found in
  std::vector<Panel> panels_;
};

}  // namespace soak
