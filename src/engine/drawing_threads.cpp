// One queue of drawing work and the threads that take from it.
#include "engine/drawing_threads.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/image.h"

namespace engine {

namespace {

// Kept threads for as many pictures painted behind the frames (a swell's sharp size, say) as for
// the helpers of pictures drawn together, which never wait behind those.
constexpr size_t kMostThreads = 2;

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

  std::future<void> Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(work), {}});
    std::future<void> done = jobs_.back().done.get_future();
    if (jobs_.size() > threads_.size() - busy_ &&
        threads_.size() < kMostThreads * static_cast<size_t>(MostDrawingThreads()))
      threads_.emplace_back([this] { Work(); });
    else
      wake_.notify_one();
    return done;
  }

 private:
  struct Job {
    std::function<void()> work;
    std::promise<void> done;
  };

  // A thread counts as free again before its work is reported done, so that work given once the
  // last is done finds it free.
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
      lock.unlock();
      std::exception_ptr failed;
      try {
        job.work();
      } catch (...) {
        failed = std::current_exception();
      }
      lock.lock();
      --busy_;
      failed ? job.done.set_exception(failed) : job.done.set_value();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<std::thread> threads_;
  size_t busy_ = 0;
  bool stopping_ = false;
};

DrawingThreads& Threads() {
  static DrawingThreads threads;
  return threads;
}

}  // namespace

std::future<void> OnDrawingThread(std::function<void()> work) {
  if (MostDrawingThreads() >= 2) return Threads().Post(std::move(work));
  std::packaged_task<void()> job(std::move(work));
  job();
  return job.get_future();
}

}  // namespace engine
