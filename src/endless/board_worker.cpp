// The board worker: one thread, a queue of orders and the boards made for them.
#include "endless/board_worker.h"

#include <algorithm>

#include "engine/log.h"

namespace endless {

namespace {

// A few stages' worth of boards: the one being played and the ones that may follow it.
constexpr std::size_t kBoardsKept = 12;

}  // namespace

BoardWorker::BoardWorker(Waiting waiting) : waiting_(waiting) {}

BoardWorker::~BoardWorker() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

BoardWorker& BoardWorker::Of(engine::Engine& engine) {
  if (auto* worker = engine.FindExtension<BoardWorker>()) return *worker;
  auto worker = std::make_unique<BoardWorker>(Waiting::kAllowed);
  BoardWorker& made = *worker;
  engine.AddExtension(std::move(worker));
  return made;
}

bool BoardWorker::Known(BoardOrder order) const {
  return boards_.contains(order) || std::find(queue_.begin(), queue_.end(), order) != queue_.end();
}

void BoardWorker::Order(BoardOrder order) {
  if (waiting_ == Waiting::kOnThisThread) return;  // made when asked for
  // The thread starts with the first order: a game that never plays a generated board has none.
  if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  {
    std::lock_guard lock(mutex_);
    if (Known(order)) return;
    queue_.push_back(order);
  }
  wake_.notify_one();
}

bool BoardWorker::Ready(BoardOrder order) {
  if (waiting_ == Waiting::kOnThisThread) {
    std::lock_guard lock(mutex_);
    if (!boards_.contains(order)) Keep(order, levelgen::ProvenBoard(order));
    return true;
  }
  Order(order);
  std::unique_lock lock(mutex_);
  if (waiting_ == Waiting::kAllowed) made_.wait(lock, [&] { return boards_.contains(order); });
  return boards_.contains(order);
}

std::shared_ptr<const puzzle::LevelTemplate> BoardWorker::Made(BoardOrder order) {
  std::lock_guard lock(mutex_);
  const auto found = boards_.find(order);
  return found == boards_.end() ? nullptr : found->second;
}

void BoardWorker::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const BoardOrder order = queue_.front();
    lock.unlock();
    std::optional<puzzle::LevelTemplate> level = levelgen::ProvenBoard(order);
    lock.lock();
    queue_.pop_front();
    Keep(order, std::move(level));
    made_.notify_all();
  }
}

void BoardWorker::Keep(BoardOrder order, std::optional<puzzle::LevelTemplate> level) {
  if (!level) engine::log::Error("no proven board for seed " + std::to_string(order.seed));
  boards_[order] = level ? std::make_shared<const puzzle::LevelTemplate>(std::move(*level)) : nullptr;
  madeOrder_.push_back(order);
  if (madeOrder_.size() > kBoardsKept) {
    boards_.erase(madeOrder_.front());
    madeOrder_.pop_front();
  }
}

}  // namespace endless
