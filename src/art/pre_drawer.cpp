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

void PreDrawer::QueueFirst(const std::vector<engine::Picture>& pictures) {
  std::unordered_set<const void*> queued;
  std::deque<Job> first;
  for (const engine::Picture& picture : pictures)
    if (picture && !picture.WasEverDrawn() && queued.insert(picture.Key()).second)
      first.push_back({picture, {}, true});
  if (first.empty()) return;
  {
    std::lock_guard lock(mutex_);
    queue_.insert(queue_.begin(), first.begin(), first.end());  // a later copy is skipped once drawn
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
  idle_.wait(lock, [this] { return busy_ == waitingForRoom_ && (queue_.empty() || waitingForRoom_ > 0); });
}

void PreDrawer::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    if (job.picture) {
      if (!Draw(job, lock)) PutBack(std::move(job));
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
// looks again now and then), then draws without the lock. False when it stepped aside for a
// coming screen's picture that has room.
bool PreDrawer::Draw(const Job& job, std::unique_lock<std::mutex>& lock) {
  static constexpr auto kLookAgain = std::chrono::milliseconds(250);
  const engine::Picture& picture = job.picture;
  while (!stopping_ && !HasRoomFor(job)) {
    if (ComingWaitsWithRoom()) return false;
    ++waitingForRoom_;
    idle_.notify_all();
    wake_.wait_for(lock, kLookAgain);
    --waitingForRoom_;
  }
  // One the frame drew while this one waited has its texture (or its pixels) already.
  if (stopping_ || picture.WasEverDrawn()) return true;
  lock.unlock();
  picture.DrawAhead();
  lock.lock();
  held_.push_back(picture);
  return true;
}

bool PreDrawer::ComingWaitsWithRoom() {
  return !queue_.empty() && queue_.front().coming && HasRoomFor(queue_.front());
}

// Back in the queue, behind the coming screen's pictures.
void PreDrawer::PutBack(Job job) {
  const auto behind = std::find_if(queue_.begin(), queue_.end(), [](const Job& j) { return !j.coming; });
  queue_.insert(behind, std::move(job));
}

bool PreDrawer::DrawNext() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty() && queue_.front().picture.WasEverDrawn()) queue_.pop_front();
  if (queue_.empty() || !HasRoomFor(queue_.front())) return false;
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

// A job that is no picture always has room; a picture has it while nothing else is held, and a
// coming screen's picture has the held bytes twice over.
bool PreDrawer::HasRoomFor(const Job& job) {
  const engine::Picture& picture = job.picture;
  if (!picture || heldBytes_ == 0) return true;
  const size_t held = HeldBytes();
  const size_t room = job.coming ? 2 * heldBytes_ : heldBytes_;
  return held == 0 || held + static_cast<size_t>(picture.Width()) * picture.Height() * 4 <= room;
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
