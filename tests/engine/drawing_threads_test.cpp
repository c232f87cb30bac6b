// The kept drawing threads: shared by work given them and by pictures drawn together, never one
// made per piece of work, and none where threads cannot be made.
#include "engine/drawing_threads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/image.h"

namespace {

// Work given one piece after another runs on a thread that ran work before (a thread made for
// each piece would never have), and the helpers of pictures drawn together are among the same
// few threads, never more than twice the limit.
TEST(DrawingThreads, AreKeptAndSharedByWorkGivenThemAndPicturesDrawnTogether) {
  static thread_local int runsOnThisThread = 0;
  std::mutex mutex;
  std::set<std::thread::id> threads;
  int onAThreadUsedBefore = 0;
  const auto note = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::lock_guard lock(mutex);
    if (runsOnThisThread++ > 0) ++onAThreadUsedBefore;
    threads.insert(std::this_thread::get_id());
  };
  for (int i = 0; i < 6; ++i) engine::OnDrawingThread(note).wait();
  EXPECT_GE(onAThreadUsedBefore, 5);

  const std::thread::id caller = std::this_thread::get_id();
  for (int round = 0; round < 3; ++round) {
    std::vector<engine::Picture> pictures;
    for (int i = 0; i < 6; ++i)
      pictures.emplace_back(1, 1, [&] {
        note();
        return engine::Image(1, 1);
      });
    engine::DrawTogether(pictures, 4);
  }
  threads.erase(caller);
  EXPECT_LE(threads.size(), 2u * engine::MostDrawingThreads());
  EXPECT_GE(threads.size(), 1u);
}

TEST(DrawingThreads, WorkRunsAtOnceOnTheCallersThreadWhereThreadsCannotBeMade) {
  engine::LimitDrawingThreads(1);
  std::thread::id ranOn;
  std::future<void> done = engine::OnDrawingThread([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  engine::LimitDrawingThreads(4);
}

}  // namespace
