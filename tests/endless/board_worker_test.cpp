// The board worker makes the proven board of an order, whether its user may wait for it or not,
// and the window's way of asking never holds a frame: the stage starts frames later instead.
#include "endless/board_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "endless/endless_stages.h"
#include "engine/game_object.h"
#include "support/game_fixture.h"

namespace endless {
namespace {

using Waiting = BoardWorker::Waiting;

TEST(BoardWorkerTest, MakesTheProvenBoardOfEachOrderWhetherItMayWaitOrNot) {
  for (Waiting waiting : {Waiting::kAllowed, Waiting::kNever, Waiting::kOnThisThread}) {
    BoardWorker worker(waiting);
    const BoardOrder orders[] = {{11, 12}, {12, 19}, {11, 15}};
    for (const BoardOrder& order : orders) worker.Order(order);
    for (const BoardOrder& order : orders) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      bool ready = worker.Ready(order);
      if (waiting != Waiting::kNever) {
        EXPECT_TRUE(ready);
      }
      while (!ready && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ready = worker.Ready(order);
      }
      ASSERT_TRUE(ready) << order.seed;
      ASSERT_TRUE(worker.Made(order));
      EXPECT_EQ(*worker.Made(order), *levelgen::ProvenBoard(order));
    }
  }
}

TEST(BoardWorkerTest, AnUnorderedBoardIsNotThere) {
  BoardWorker worker(Waiting::kNever);
  EXPECT_EQ(worker.Made({5, 14}), nullptr);
}

class WindowBoardsTest : public testing_support::GameFixture {
  testing_support::GameSetup Configure() override {
    testing_support::GameSetup setup;
    setup.boardsInBackground = true;
    return setup;
  }
};

TEST_F(WindowBoardsTest, TheEndlessCardStartsItsStageWithoutWaitingInAFrame) {
  ASSERT_TRUE(
      Run("wait 3.2\nsetpref endlessOpen 1\nwait 2.0\npress GM.StartBtnOBJ\nwait 0.8\n"
          "call GM.SelectLevelRetrun\npress EndlessStages.EndlessCardOBJ\n"))
      << errors();
  auto* stages = Hub().gameObject().GetComponent<EndlessStages>();
  ASSERT_NE(stages, nullptr);
  // The board is made on a worker thread, however fast the frames run: they go on meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Hub().GS != board::GameState::Play && std::chrono::steady_clock::now() < deadline) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Hub().GS, board::GameState::Play);
  EXPECT_EQ(stages->StageNum, 501);
  EXPECT_EQ(stages->WaitingStage, 0);
  EXPECT_EQ(Hub().Star3Count, EndlessStages::kFirstTaps);
}

}  // namespace
}  // namespace endless
