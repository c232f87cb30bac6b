// The helper waits for a list of jobs, takes from it beside the drawing thread, and says when done.
#include "platform/sdl/text_worker.h"

namespace platform {

// Two threads empty one job list, each with its own maker. MakeTogether publishes the list under
// the mutex and wakes Run, then both call TakeTextJobs. The shared counter gives an index to one
// taker only, so results are written without a lock. MakeTogether returns after busy_ clears,
// because the helper writes into its local results.
void TakeTextJobs(const std::vector<TextJob>& jobs, std::vector<std::optional<MadeText>>& results,
                  std::atomic<size_t>& next, TextMaker& maker, const std::function<bool()>& timeUp) {
  for (size_t i = next++; i < jobs.size(); i = next++) {
    results[i] = maker.Make(jobs[i].plan, jobs[i].fitted);
    // Moving the counter to the end stops the other taker too, after the job it is on.
    if (timeUp()) next = jobs.size();
  }
}

TextWorker::TextWorker() : thread_([this] { Run(); }) {}

TextWorker::~TextWorker() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::vector<std::optional<MadeText>> TextWorker::MakeTogether(const std::vector<TextJob>& jobs,
                                                              TextMaker& own,
                                                              const std::function<bool()>& timeUp) {
  std::vector<std::optional<MadeText>> results(jobs.size());
  {
    std::lock_guard lock(mutex_);
    jobs_ = &jobs;
    results_ = &results;
    next_ = 0;
    busy_ = true;
  }
  wake_.notify_one();
  TakeTextJobs(jobs, results, next_, own, timeUp);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return !busy_; });
  return results;
}

void TextWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return busy_ || quitting_; });
    if (quitting_) return;
    lock.unlock();
    // The helper has no time limit of its own; the caller's timeUp reaches it through next_.
    TakeTextJobs(*jobs_, *results_, next_, maker_, [] { return false; });
    lock.lock();
    busy_ = false;
    finished_.notify_one();
  }
}

}  // namespace platform
