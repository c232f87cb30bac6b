// Endless play beyond stage 500: stages numbered on from 501, each a proven board from the shapes
// and features of the last page, whose proven minimum follows the player (up after a three-star
// clear, down after a game over). Results and boards are kept under keys of their own.
#pragma once

#include <string>

#include "endless/board_worker.h"
#include "endless/generated_play.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace endless {

class EndlessStages : public engine::Behaviour<EndlessStages>, public GeneratedPlay {
 public:
  static constexpr const char* kTypeName = "EndlessStages";
  static void Describe(engine::TypeBuilder<EndlessStages>& t);

  // The proven minimum of the first endless board.
  static constexpr int kFirstTaps = 14;

  board::GameManager* GM = nullptr;
  engine::ObjectRef EndlessCardOBJ;  // the card after the level pages that opens endless play
  engine::ObjectRef EndlessListOBJ;  // the list of reached stages, for playing one again
  int StageNum = 0;                  // the endless stage on the board (or starting), from 501
  int BoardTaps = 0;                 // its proven minimum, as asked of the generator
  int ChosenStage = 0;               // the stage PlayChosenStage opens: a reached one, to play it again
  int WaitingStage = 0;              // the stage whose board is being waited for, 0 when none

  void Start() override;

  // The endless card: StageToOpen(). Does nothing while endless is locked.
  void OpenEndless();
  // Plays ChosenStage again, when it has been reached.
  void PlayChosenStage();
  engine::Routine AwaitBoard();

  // Open once stage 500 is cleared, or by the testing setting.
  bool Unlocked() const;
  int NewestStage() const;
  // Some endless stage has been played.
  bool AnyReached() const;
  // The newest stage reached, or the one after it once that is cleared.
  int StageToOpen() const;

  // GeneratedStage
  std::string Label() const override;
  int StoredStars() const override;
  void StoreResult(int stars) override;
  void Lost() override;
  void Next() override;

 private:
  // Plays `stage`, which becomes the newest reached when it is beyond it.
  void Reach(int stage);
  void Play(int stage);
  void StartWaitingStage();
  // The board of a stage: as stored once it has been reached, else a new one at the current level.
  BoardOrder OrderOf(int stage);
  // The boards that may follow `stage`, ordered ahead so the next stage finds its board made.
  void OrderFollowers(int stage, int taps);
  uint64_t SequenceSeed();
  void SetLevel(int taps);

  BoardOrder waitingOrder_;  // the board of WaitingStage
};

}  // namespace endless
