// A board built in a test: the real scene "Main" with its hub, and a hand-made cluster of tiles
// standing in for a level template, started and ready for taps.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "board/tile_builder.h"
#include "engine/game_object.h"
#include "support/game_fixture.h"

namespace board::testing {

struct Budget {
  int taps = 10;
  int star3 = 3, star2 = 5;
};

class BoardFixture : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ReachMain();
    hub_ = game().engine().scene().FindObjectOfType<GameManager>();
    ASSERT_NE(hub_, nullptr);
  }

  // Places the tiles under a level root of the given scale and starts them, as a stage start would.
  void Build(const std::vector<TileLayout>& tiles, Budget budget = {}, float scale = 1.0f,
             bool mirror = false) {
    auto root = engine::GameObject::Create("Level");
    root->SetLocalScale({scale, scale, 1});
    for (size_t i = 0; i < tiles.size(); ++i) root->AddChild(MakeTile(tiles[i], static_cast<int>(i)));
    hub_->LightOffNUM = hub_->FreezeHexaNum = hub_->TurnCount = 0;
    hub_->MirrorMode = mirror;
    hub_->PlayCount = hub_->ClearCount = budget.taps;
    hub_->Star3Count = budget.star3;
    hub_->Star2Count = budget.star2;
    level_ = &game().engine().scene().Add(std::move(root));
    hub_->CurrentLevelOBJ = engine::ObjectRef(level_);
    Frames(1);
    hub_->AllHexa.clear();
    for (auto& child : level_->children()) hub_->AllHexa.push_back(engine::ObjectRef(child));
    hub_->GS = GameState::Play;
  }

  HexagonTurn& Tile(int i) { return *level_->children()[i]->GetComponent<HexagonTurn>(); }
  void Tap(int i) { Tile(i).TurnButton(); }
  // Taps and waits out the half second in which the board refuses the next tap.
  void TapAndSettle(int i) {
    Tap(i);
    Wait(0.55);
  }
  int UnlitTiles() {
    int n = 0;
    for (size_t i = 0; i < level_->children().size(); ++i) n += Tile(static_cast<int>(i)).Reverse;
    return n;
  }
  int LockedTiles() {
    int n = 0;
    for (size_t i = 0; i < level_->children().size(); ++i) n += Tile(static_cast<int>(i)).b_Freeze > 0;
    return n;
  }

  GameManager* hub_ = nullptr;
  engine::GameObject* level_ = nullptr;
};

// A flower on the board's lattice of rows: the centre tile 0 and its six neighbours 1..6, two units apart.
inline std::vector<TileLayout> Flower(bool allUnlit = true) {
  std::vector<TileLayout> tiles{{{0, 0}, allUnlit}};
  const engine::Vec2 ring[] = {{2, 0},  {1, 1.7320508f},   {-1, 1.7320508f},
                               {-2, 0}, {-1, -1.7320508f}, {1, -1.7320508f}};
  for (auto p : ring) tiles.push_back({p, allUnlit});
  return tiles;
}

}  // namespace board::testing
