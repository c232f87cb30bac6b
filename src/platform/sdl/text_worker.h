// A helper thread with faces of its own that makes a frame's new texts together with the drawing
// thread: both take the next job from one list until none is left.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/text_maker.h"

namespace platform {

struct TextJob {
  TextPlan plan;
  std::optional<Fitted> fitted;  // when its fit is known already
};

// Makes the jobs from `next` on with `maker`, each job taken by one taker, until none is left or
// `timeUp` says so (then no job is handed out any more); each result is put at its job's index.
void TakeTextJobs(const std::vector<TextJob>& jobs, std::vector<std::optional<MadeText>>& results,
                  std::atomic<size_t>& next, TextMaker& maker, const std::function<bool()>& timeUp);

class TextWorker {
 public:
  // Throws std::runtime_error when no usable font is installed.
  TextWorker();
  ~TextWorker();
  TextWorker(const TextWorker&) = delete;
  TextWorker& operator=(const TextWorker&) = delete;

  // Opens this thread's faces of `language` ahead (TextMaker::OpenAhead); before any job is made.
  void OpenAhead(const std::string& language) { maker_.OpenAhead(language); }

  // Makes the jobs with the calling thread's `own` maker and this thread's; the results by job,
  // empty where `timeUp` came first. Returns once both are done.
  std::vector<std::optional<MadeText>> MakeTogether(const std::vector<TextJob>& jobs, TextMaker& own,
                                                    const std::function<bool()>& timeUp);

 private:
  void Run();

  TextMaker maker_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::vector<TextJob>* jobs_ = nullptr;  // the jobs being made, while busy_
  std::vector<std::optional<MadeText>>* results_ = nullptr;
  std::atomic<size_t> next_{0};
  bool busy_ = false, quitting_ = false;
  std::thread thread_;  // started last, joined first
};

}  // namespace platform
