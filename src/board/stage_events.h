// What the board, the stages and the economy tell the online services about play: the analytics
// events of a stage and the achievements it earns. The services' side on the hub implements it.
#pragma once

namespace board {

// Achievements that play earns outside the stage milestones.
enum class Achievement { TutorialClear, UseHintItem, NewSkin, Bijungsang };

class StageEvents {
 public:
  virtual ~StageEvents() = default;

  virtual void Event_LevelStart() = 0;
  virtual void Event_StageComplete() = 0;
  virtual void Event_StageFail() = 0;
  virtual void Event_UsedHint() = 0;

  // A clear of `stage`: its milestone achievement, when it is one.
  virtual void ReportStageClear(int stage) = 0;
  virtual void ReportAchievement(Achievement achievement) = 0;
};

}  // namespace board
