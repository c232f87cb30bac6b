// The screen and game states, in declaration order; scripts address them by name.
#pragma once

#include <array>
#include <string_view>

#include "engine/reflection.h"

namespace board {

// Lists the screens and play states the hub can be in and pairs each with a string, matched by
// position: index 9 is Gameover in both lists.
enum class GameState {
  Title,
  Play,
  Main,
  CoinsShop,
  HintShop,
  PauseMenu,
  Turn,
  Pause,
  End,
  Gameover,
  GameClear,
  CloudMenu,
  Statistics,
  SkinUlockMenu,
  RandomSkinMenu,
  NeedCoinsMenu,
  ReviewMenu,
  CloudFailed,
  BackLock,
};

}  // namespace board

template <>
struct engine::EnumNames<board::GameState> {
  // A state inserted in the enum needs its string at the same index and a larger array size.
  static constexpr std::array<std::string_view, 19> names = {
      "Title",         "Play",       "Main",        "CoinsShop",     "HintShop",
      "PauseMenu",     "Turn",       "Pause",       "End",           "Gameover",
      "GameClear",     "CloudMenu",  "Statistics",  "SkinUlockMenu", "RandomSkinMenu",
      "NeedCoinsMenu", "ReviewMenu", "CloudFailed", "BackLock"};
};
