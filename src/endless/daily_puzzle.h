// The daily puzzle: one proven board per local date, the same for every player on that date. The
// first clear of a date later than any paid before earns the clear bonus once, and counts towards
// the streak of days cleared in a row; a clock moved back or forward never pays a date twice.
#pragma once

#include <string>

#include "endless/board_worker.h"
#include "endless/generated_play.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace endless {

class DailyPuzzle : public engine::Behaviour<DailyPuzzle>, public GeneratedPlay {
 public:
  static constexpr const char* kTypeName = "DailyPuzzle";
  static void Describe(engine::TypeBuilder<DailyPuzzle>& t);

  // The daily board's proven minimum: the middle of the last page's range.
  static constexpr int kTaps = 15;
  // Above every stage number shown, so that no rule of the numbered stages applies to the board.
  static constexpr int kStageId = 100000;

  board::GameManager* GM = nullptr;
  engine::ObjectRef DailyBtnOBJ;  // the main menu's daily button
  std::string BoardDate;          // "yyyy-MM-dd" of the board on the board (or starting)
  std::string WaitingDate;        // the date whose board is being waited for, empty when none

  void Start() override;

  // The main menu's daily button: today's board.
  void OpenDaily();
  engine::Routine AwaitDailyBoard();

  // Today's date, "yyyy-MM-dd", from the local clock.
  std::string Today() const;
  // The streak the button shows: days cleared in a row up to today or yesterday, else 0.
  int ShownStreak() const;
  bool ClearedToday() const;

  // The board of a date: its seed comes from the date alone.
  static BoardOrder OrderFor(const std::string& date);

  // GeneratedStage
  std::string Label() const override;
  int StoredStars() const override;
  void StoreResult(int stars) override;
  void Lost() override {}
  void Next() override;

 private:
  void StartWaitingBoard();
};

}  // namespace endless
