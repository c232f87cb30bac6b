// Following the screen state: the item bar is hidden once the stage has ended.
#include "screens/item_bar_presence.h"

#include "board/game_manager.h"
#include "engine/widgets.h"

namespace screens {

using board::GameState;

void ItemBarPresence::Describe(engine::TypeBuilder<ItemBarPresence>& t) {
  t.Field("ItemBarOBJ", &ItemBarPresence::ItemBarOBJ);
}

void ItemBarPresence::Start() { GM = board::FindHub(*this); }

void ItemBarPresence::Update() {
  if (!GM) return;
  const GameState gs = GM->GS;
  engine::SetShown(ItemBarOBJ,
                   gs != GameState::End && gs != GameState::GameClear && gs != GameState::Gameover);
}

}  // namespace screens
