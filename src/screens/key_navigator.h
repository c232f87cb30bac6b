// Play without a pointer: arrow keys or a gamepad move a cursor over the board's tiles and a focus
// ring over the buttons a tap could press; Enter or A taps or presses what has the focus. Both show
// only after the first command and hide when the mouse moves.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/input_command.h"
#include "engine/math.h"
#include "engine/object_ref.h"

namespace board {
class GameManager;
}
namespace engine {
class Button;
}

namespace screens {

class KeyNavigator : public engine::Behaviour<KeyNavigator>, public engine::CommandListener {
 public:
  static constexpr const char* kTypeName = "KeyNavigator";
  static void Describe(engine::TypeBuilder<KeyNavigator>& t);

  void Start() override;
  void OnShown() override;
  void OnHidden() override;
  void LateUpdate() override;
  void OnCommand(engine::InputCommand command) override;
  void OnPointerMoved() override;

  board::GameManager* GM = nullptr;  // set in the scene
  engine::ObjectRef Ring;            // screen image drawn over the focused button
  engine::ObjectRef Cursor;          // world sprite drawn over the cursor's tile
  engine::ObjectRef Focused;         // the button with the focus ring
  int CursorTile = 0;                // index in GM->AllHexa
  bool b_Shown = false;              // a command came after the last mouse move
  bool b_OnBoard = false;            // the cursor, not the ring, has the focus

 private:
  bool BoardPlayable() const;
  void Reveal();
  int IndexOf(const engine::GameObject* tile) const;
  void MoveCursor(engine::Vec2 direction);
  void MoveFocus(std::optional<engine::Vec2> direction, int step);
  void Activate();
  void PressIfLive(const engine::ObjectRef& button);
  engine::GameObject* CursorTileObject() const;
  void PlaceMarks();
  void FollowOpenedButtons();

  std::vector<const engine::GameObject*> shown_;  // the buttons shown last frame, reachable or not
  static constexpr size_t kOpenersKept = 8;
  std::vector<engine::ObjectRef> openers_;  // the buttons under the panels open now, innermost last
  static constexpr double kPanelWait = 1.0;
  bool waitingForPanel_ = false;  // the focused button was covered by a panel with no buttons yet
  double waitSince_ = 0;
  bool placedForPlayer_ = false;  // the ring went to an opened panel and the player has not moved it
};

}  // namespace screens
