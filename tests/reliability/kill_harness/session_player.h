// A player for the kill harness: one session of scripted play from the logo on, whatever progress
// the data directory already holds: stages cleared and lost, continues, hint and skin purchases,
// draws, the gift, cloud saves and restores, restarts; the first-run and hint tutorials on the way.
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "board/game_manager.h"

namespace kill_harness {

class SessionPlayer {
 public:
  SessionPlayer(app::Game& game, uint64_t seed);

  // Starts at the logo and plays `activities` activities, each ending on the main menu. False when a
  // step could not run or the game did not get back to the menu; errors() then says why.
  bool Play(int activities);
  std::string errors() const { return errors_.str(); }

 private:
  bool Run(const std::string& script);
  bool Holds(const std::string& condition);  // an `expect` line that holds, without a failure
  board::GameManager& Hub();
  int Pick(int lo, int hi);  // uniform, both ends included

  // Each activity starts on the main menu; those that may fail on the way (a step that must run) say
  // so, the others may leave the game anywhere for BackToMenu.
  bool StartFromTitle();
  bool BackToMenu();
  void ClearStage();
  void LoseStage();
  void BuyAndUseHints();
  void BuySkin();
  void Draw();
  void ClaimGift();
  void SaveToCloud();
  bool RestoreFromCloud();
  bool Restart();

  bool EnterStage(int stage);
  void TopUpCoins(int atLeast);

  app::Game& game_;
  std::mt19937_64 random_;
  std::ostringstream out_, errors_;
  automation::ScenarioRunner runner_;
  std::string last_;  // the last script run, for the failure message
  int activity_ = 0;
};

}  // namespace kill_harness
