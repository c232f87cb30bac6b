// A small pool of drawing threads fed from one queue.
#include "art/pre_drawer.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

namespace art {

PreDrawer::PreDrawer(Options options)
    : halvesSmall_(options.halvesSmall), shownScale_(options.shownScale), heldBytes_(options.heldBytes) {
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

void PreDrawer::QueueSoon(const std::vector<engine::Picture>& pictures) {
  {
    std::lock_guard lock(mutex_);
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture)
      if (*picture && !picture->WasEverDrawn() &&
          std::none_of(queue_.begin(), queue_.end(),
                       [&](const Job& job) { return job.soon && job.picture.Key() == picture->Key(); }))
        queue_.push_front({*picture, {}, true});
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
  if (workers_.empty()) {
    while (DrawNext()) {
    }
    return;
  }
  std::unique_lock lock(mutex_);
  // Pictures needed soon wait for no room: those are always drawn first.
  idle_.wait(lock, [this] {
    return busy_ == waitingForRoom_ && (queue_.empty() || (waitingForRoom_ > 0 && !queue_.front().soon));
  });
}

void PreDrawer::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const Job job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    if (job.soon) {
      DrawAheadHolding(job.picture, lock);
    } else if (job.picture) {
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
// looks again now and then; pictures needed soon are drawn meanwhile), then draws.
void PreDrawer::Draw(const engine::Picture& picture, std::unique_lock<std::mutex>& lock) {
  static constexpr auto kLookAgain = std::chrono::milliseconds(250);
  while (!stopping_ && !HasRoomFor(picture)) {
    if (DrawSoonPicture(lock)) continue;
    ++waitingForRoom_;
    idle_.notify_all();
    wake_.wait_for(lock, kLookAgain);
    --waitingForRoom_;
  }
  DrawAheadHolding(picture, lock);
}

// Draws a picture needed soon from the front of the queue, if there is one.
bool PreDrawer::DrawSoonPicture(std::unique_lock<std::mutex>& lock) {
  if (queue_.empty() || !queue_.front().soon) return false;
  const engine::Picture picture = std::move(queue_.front().picture);
  queue_.pop_front();
  DrawAheadHolding(picture, lock);
  return true;
}

// Draws without the lock and holds the pixels until the renderer takes them.
void PreDrawer::DrawAheadHolding(const engine::Picture& picture, std::unique_lock<std::mutex>& lock) {
  // One the frame drew while this one waited has its texture (or its pixels) already.
  if (stopping_ || picture.WasEverDrawn()) return;
  lock.unlock();
  picture.DrawAhead();
  lock.lock();
  held_.push_back(picture);
}

bool PreDrawer::DrawNext() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty() && queue_.front().picture.WasEverDrawn()) queue_.pop_front();
  if (queue_.empty() || (!queue_.front().soon && !HasRoomFor(queue_.front().picture))) return false;
  const Job job = std::move(queue_.front());
  queue_.pop_front();
  lock.unlock();
  if (!job.picture) {
    job.work();
    return true;
  }
  job.picture.DrawAhead();
  lock.lock();
  held_.push_back(job.picture);
  return true;
}

// A job that is no picture always has room; a picture has it while nothing else is held.
bool PreDrawer::HasRoomFor(const engine::Picture& picture) {
  if (!picture || heldBytes_ == 0) return true;
  const size_t held = HeldBytes();
  return held == 0 || held + static_cast<size_t>(picture.Width()) * picture.Height() * 4 <= heldBytes_;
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
