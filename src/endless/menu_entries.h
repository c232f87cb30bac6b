// The two ways into generated play on the main menu: the endless card after the level pages, and
// the daily button with its streak. Each refreshes its look whenever it is shown.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace endless {

class EndlessCard : public engine::Behaviour<EndlessCard> {
 public:
  static constexpr const char* kTypeName = "EndlessCard";
  static void Describe(engine::TypeBuilder<EndlessCard>& t);

  engine::ObjectRef LockIMG;      // shown while endless is locked
  engine::ObjectRef StageNumTXT;  // the stage it opens, or what opens it
  engine::ObjectRef ListBTN;      // opens the list of reached stages, once one is reached

  void OnShown() override;
  void Refresh();
};

class DailyButton : public engine::Behaviour<DailyButton> {
 public:
  static constexpr const char* kTypeName = "DailyButton";
  static void Describe(engine::TypeBuilder<DailyButton>& t);

  engine::ObjectRef StreakTXT;  // the streak of days cleared in a row
  engine::ObjectRef DoneIMG;    // shown once today's board is cleared
  std::string ShownDate;        // the date the button was last refreshed for

  void OnShown() override;
  void Refresh();
  // While the menu shows, a new date (midnight, or the clock moved) refreshes the button.
  engine::Routine WatchDate();
};

}  // namespace endless
