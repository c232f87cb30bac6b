// One queue of drawing work and the threads that take from it.
#include "engine/drawing_threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/image.h"

namespace engine {

namespace {

class DrawingThreads {
 public:
  DrawingThreads() = default;
  DrawingThreads(const DrawingThreads&) = delete;
  DrawingThreads& operator=(const DrawingThreads&) = delete;
  // Work not begun by then is dropped; its future reports a broken promise.
  ~DrawingThreads() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Post(std::packaged_task<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (jobs_.size() > idle_ && threads_.size() < static_cast<size_t>(MostDrawingThreads()))
      threads_.emplace_back([this] { Work(); });
    else
      wake_.notify_one();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (stopping_) return;
      std::packaged_task<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

DrawingThreads& Threads() {
  static DrawingThreads threads;
  return threads;
}

}  // namespace

std::future<void> OnDrawingThread(std::function<void()> work) {
  std::packaged_task<void()> job(std::move(work));
  std::future<void> done = job.get_future();
  if (MostDrawingThreads() < 2)
    job();
  else
    Threads().Post(std::move(job));
  return done;
}

}  // namespace engine
