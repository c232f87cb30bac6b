// A small pool of drawing threads fed from one queue.
#include "art/pre_drawer.h"

#include <algorithm>
#include <unordered_set>

namespace art {

PreDrawer::PreDrawer(int workers) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

PreDrawer::~PreDrawer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void PreDrawer::Queue(const std::vector<engine::SpriteRef>& sprites) {
  std::unordered_set<const void*> queued;  // a picture shown in several places comes once
  {
    std::lock_guard lock(mutex_);
    for (const engine::SpriteRef& sprite : sprites)
      if (sprite && !sprite->image.WasEverDrawn() && queued.insert(sprite->image.Key()).second)
        queue_.push_back([picture = sprite->image] { picture.DrawAhead(); });
  }
  wake_.notify_all();
}

void PreDrawer::Queue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void PreDrawer::Finish() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void PreDrawer::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    lock.unlock();
    job();
    lock.lock();
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
}

int PreDrawWorkers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 2, 1, 3);
}

}  // namespace art
