// Makes and proves generated boards on a worker thread, ahead of need: the stage being played
// orders the boards that may follow it, so the next stage finds its board made.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/engine.h"
#include "levelgen/proven_board.h"
#include "puzzle/level_template.h"

namespace endless {

using levelgen::BoardOrder;

class BoardWorker : public engine::EngineExtension {
 public:
  // Headless runs wait for a board that is not made yet, so that scripts repeat frame for frame;
  // the window never waits and looks again on a later frame; a build without threads (the browser)
  // makes each board on the game's thread when it is asked for.
  enum class Waiting { kAllowed, kNever, kOnThisThread };

  explicit BoardWorker(Waiting waiting);
  ~BoardWorker() override;
  BoardWorker(const BoardWorker&) = delete;
  BoardWorker& operator=(const BoardWorker&) = delete;

  // The engine's worker; one that waits is made on first need when the app set none up.
  static BoardWorker& Of(engine::Engine& engine);

  // Queues the board unless it is made or queued already. Orders come from one thread, the game's.
  void Order(BoardOrder order);
  // Whether Made() has the board now (after waiting for it, where waiting is allowed).
  bool Ready(BoardOrder order);
  // The board, once Ready(); null when the generator could not prove one for this order.
  std::shared_ptr<const puzzle::LevelTemplate> Made(BoardOrder order);

 private:
  void Work();
  void Keep(BoardOrder order, std::optional<puzzle::LevelTemplate> level);  // under the lock
  bool Known(BoardOrder order) const;                                       // under the lock

  const Waiting waiting_;
  std::mutex mutex_;
  std::condition_variable wake_, made_;
  std::deque<BoardOrder> queue_;
  std::map<BoardOrder, std::shared_ptr<const puzzle::LevelTemplate>> boards_;
  std::deque<BoardOrder> madeOrder_;  // oldest first, for dropping boards no longer wanted
  bool stopping_ = false;
  std::thread thread_;  // started by the first order
};

}  // namespace endless
