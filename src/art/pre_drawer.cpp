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
  {
    std::lock_guard lock(mutex_);
    // Those of screens no longer coming go; a copy queued the ordinary way stays in its place.
    std::erase_if(queue_, [](const Job& job) { return job.coming; });
    comingRank_.clear();
    for (const engine::Picture& picture : pictures)
      comingRank_.try_emplace(picture.Key(), comingRank_.size());
    queue_.insert(queue_.begin(), first.begin(), first.end());  // a later copy is skipped once drawn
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
        queue_.push_front({*picture, {}, false, true});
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
  // Pictures needed soon wait for no room: those are always drawn.
  idle_.wait(lock, [this] {
    return busy_ == 0 &&
           (queue_.empty() || (waitingForRoom_ > 0 && std::none_of(queue_.begin(), queue_.end(),
                                                                   [](const Job& job) { return job.soon; })));
  });
}

void PreDrawer::Work() {
  static constexpr auto kLookAgain = std::chrono::milliseconds(250);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const auto next = NextWithRoom();
    if (next == queue_.end()) {
      // Nothing tells when a renderer takes a picture, so the wait looks again now and then.
      ++waitingForRoom_;
      idle_.notify_all();
      wake_.wait_for(lock, kLookAgain);
      --waitingForRoom_;
      continue;
    }
    Job job = std::move(*next);
    queue_.erase(next);
    ++busy_;
    Do(job, lock);
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
}

// The first queued job of either kind (a coming screen's picture, or else) that finds room: the
// kinds keep their own order and neither waits behind the other. The end when neither has room.
std::deque<PreDrawer::Job>::iterator PreDrawer::NextWithRoom() {
  bool seen[2] = {false, false};
  for (auto it = queue_.begin(); it != queue_.end() && !(seen[0] && seen[1]);) {
    if (seen[it->coming]) {
      ++it;
    } else if (it->picture && it->picture.WasEverDrawn()) {
      it = queue_.erase(it);  // the frame drew it itself
    } else if (HasRoomFor(*it)) {
      return it;
    } else {
      seen[it++->coming] = true;
    }
  }
  return queue_.end();
}

// Draws a picture or does other work, without the lock.
void PreDrawer::Do(const Job& job, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  if (job.picture)
    job.picture.DrawAhead();
  else
    job.work();
  lock.lock();
  if (job.picture) (job.coming ? heldComing_ : held_).push_back(job.picture);
}

bool PreDrawer::DrawNext() {
  std::unique_lock lock(mutex_);
  const auto next = NextWithRoom();
  if (next == queue_.end()) return false;
  const Job job = std::move(*next);
  queue_.erase(next);
  Do(job, lock);
  return true;
}

// A job that is no picture, or a picture needed soon, always has room; a picture has it while
// nothing else of its kind is held. Those of coming screens are held apart, in half the held
// bytes, so that neither kind waits for the other to be taken.
bool PreDrawer::HasRoomFor(const Job& job) {
  const engine::Picture& picture = job.picture;
  if (!picture || job.soon || heldBytes_ == 0) return true;
  const size_t room = job.coming ? heldBytes_ / 2 : heldBytes_;
  if (job.coming) MakeComingRoom(picture, room);
  const size_t held = job.coming ? HeldBytes(heldComing_) : HeldBytes(held_);
  return held == 0 || held + static_cast<size_t>(picture.Width()) * picture.Height() * 4 <= room;
}

// Where the picture's screen was named among the coming ones; after all when it is not.
size_t PreDrawer::ComingRank(const engine::Picture& picture) const {
  const auto it = comingRank_.find(picture.Key());
  return it == comingRank_.end() ? comingRank_.size() : it->second;
}

// Lets go of pixels held for screens named after the picture's, the latest named first, until
// it fits: the likelier screen is drawn ahead, the other paints them when it shows.
void PreDrawer::MakeComingRoom(const engine::Picture& picture, size_t room) {
  const size_t rank = ComingRank(picture),
               bytes = static_cast<size_t>(picture.Width()) * picture.Height() * 4;
  std::stable_sort(heldComing_.begin(), heldComing_.end(),
                   [this](const auto& a, const auto& b) { return ComingRank(a) < ComingRank(b); });
  while (!heldComing_.empty() && HeldBytes(heldComing_) + bytes > room &&
         ComingRank(heldComing_.back()) > rank) {
    heldComing_.back().Release();
    heldComing_.pop_back();
  }
}

size_t PreDrawer::HeldBytes(std::vector<engine::Picture>& held) {
  std::erase_if(held, [](const engine::Picture& p) { return !p.IsDrawn(); });
  size_t bytes = 0;
  for (const engine::Picture& p : held) bytes += static_cast<size_t>(p.Width()) * p.Height() * 4;
  return bytes;
}

int PreDrawWorkers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 2, 1, 3);
}

}  // namespace art
