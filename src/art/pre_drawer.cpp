// A small pool of drawing threads fed from one queue.
#include "art/pre_drawer.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

namespace art {

PreDrawer::PreDrawer(Options options) : halvesSmall_(options.halvesSmall), heldBytes_(options.heldBytes) {
  for (int i = 0; i < options.workers; ++i) workers_.emplace_back([this] { Work(); });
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

void PreDrawer::Queue(const std::vector<engine::Picture>& pictures) {
  std::unordered_set<const void*> queued;  // a picture shown in several places comes once
  {
    std::lock_guard lock(mutex_);
    for (const engine::Picture& picture : pictures)
      if (picture && !picture.WasEverDrawn() && queued.insert(picture.Key()).second)
        queue_.push_back({picture, {}});
  }
  wake_.notify_all();
}

void PreDrawer::Queue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({{}, std::move(job)});
  }
  wake_.notify_all();
}

void PreDrawer::Finish() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return busy_ == waitingForRoom_ && (queue_.empty() || waitingForRoom_ > 0); });
}

void PreDrawer::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const Job job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    if (job.picture) {
      Draw(job.picture, lock);
    } else {
      lock.unlock();
      job.work();
      lock.lock();
    }
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
}

// Waits for room among the held pictures (nothing tells when a renderer takes one, so the wait
// looks again now and then), then draws without the lock.
void PreDrawer::Draw(const engine::Picture& picture, std::unique_lock<std::mutex>& lock) {
  static constexpr auto kLookAgain = std::chrono::milliseconds(250);
  const size_t bytes = static_cast<size_t>(picture.Width()) * picture.Height() * 4;
  while (!stopping_ && heldBytes_ > 0 && HeldBytes() > 0 && HeldBytes() + bytes > heldBytes_) {
    ++waitingForRoom_;
    idle_.notify_all();
    wake_.wait_for(lock, kLookAgain);
    --waitingForRoom_;
  }
  // One the frame drew while this one waited has its texture (or its pixels) already.
  if (stopping_ || picture.WasEverDrawn()) return;
  lock.unlock();
  picture.DrawAhead();
  lock.lock();
  held_.push_back(picture);
}

size_t PreDrawer::HeldBytes() {
  std::erase_if(held_, [](const engine::Picture& p) { return !p.IsDrawn(); });
  size_t bytes = 0;
  for (const engine::Picture& p : held_) bytes += static_cast<size_t>(p.Width()) * p.Height() * 4;
  return bytes;
}

int PreDrawWorkers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 2, 1, 3);
}

}  // namespace art
