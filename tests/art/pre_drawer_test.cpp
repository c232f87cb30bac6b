// The pre-drawer keeps the pixels it drew ahead within its bound: the rest waits until a drawn
// picture is taken (released), and waiting for room does not hold up Finish; pictures needed soon
// go first, past the bound. Without workers, the host draws one queued thing per call.
#include "art/pre_drawer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

engine::Picture Square() {
  return engine::Picture(2, 2, [] { return engine::Image(2, 2); });  // 16 bytes
}

bool DrawnSoon(const engine::Picture& picture) {
  for (int i = 0; i < 200 && !picture.IsDrawn(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return picture.IsDrawn();
}

TEST(PreDrawer, DrawsAheadWithinItsBoundAndGoesOnWhenAPictureIsTaken) {
  const std::vector<engine::Picture> pictures{Square(), Square(), Square()};
  art::PreDrawer drawer({.workers = 1, .heldBytes = 32});
  drawer.Queue(pictures);
  drawer.Finish();
  EXPECT_TRUE(pictures[0].IsDrawn());
  EXPECT_TRUE(pictures[1].IsDrawn());
  EXPECT_FALSE(pictures[2].IsDrawn()) << "no room for a third";

  pictures[0].Release();  // a renderer took it
  EXPECT_TRUE(DrawnSoon(pictures[2]));
}

TEST(PreDrawer, WithoutABoundDrawsEverythingQueued) {
  const engine::Picture shared = Square();
  const std::vector<engine::Picture> pictures{shared, Square(), shared};
  art::PreDrawer drawer({.workers = 2});
  drawer.Queue(pictures);
  drawer.Finish();
  for (const engine::Picture& picture : pictures) EXPECT_TRUE(picture.IsDrawn());
}

// The worker waits for room with the third of the queue; pictures needed soon go past it.
TEST(PreDrawer, PicturesNeededSoonAreDrawnFirstWhateverTheBound) {
  for (int workers : {1, 0}) {
    const std::vector<engine::Picture> pictures{Square(), Square(), Square()};
    const std::vector<engine::Picture> soon{Square(), Square()};
    art::PreDrawer drawer({.workers = workers, .heldBytes = 32});
    drawer.Queue(pictures);
    drawer.Finish();
    drawer.QueueSoon(soon);
    if (workers == 0) {
      EXPECT_TRUE(drawer.DrawNext() && drawer.DrawNext());
    }
    for (const engine::Picture& picture : soon) EXPECT_TRUE(DrawnSoon(picture)) << workers << " workers";
    EXPECT_FALSE(pictures[2].IsDrawn()) << "the queue still waits for room";
  }
}

TEST(PreDrawer, WithoutWorkersEachCallDoesTheNextThingThatHasRoom) {
  const std::vector<engine::Picture> pictures{Square(), Square(), Square(), Square()};
  int jobs = 0;
  art::PreDrawer drawer({.workers = 0, .heldBytes = 32});
  drawer.Queue(pictures);
  drawer.Queue([&jobs] { ++jobs; });
  ASSERT_TRUE(pictures[1].Pixels());  // the frame drew this one itself: it is passed over
  pictures[1].Release();

  EXPECT_TRUE(drawer.DrawNext());
  EXPECT_TRUE(pictures[0].IsDrawn());
  EXPECT_FALSE(pictures[2].IsDrawn()) << "one at a time";
  EXPECT_TRUE(drawer.DrawNext());
  EXPECT_TRUE(pictures[2].IsDrawn());
  EXPECT_FALSE(drawer.DrawNext()) << "no room for a third";
  EXPECT_FALSE(pictures[3].IsDrawn());

  pictures[0].Release();
  EXPECT_TRUE(drawer.DrawNext());
  EXPECT_TRUE(pictures[3].IsDrawn());
  EXPECT_EQ(jobs, 0);
  EXPECT_TRUE(drawer.DrawNext());
  EXPECT_EQ(jobs, 1);
  EXPECT_FALSE(drawer.DrawNext()) << "nothing left";
}

// A worker waiting for room steps aside for a coming screen's pictures, which are held apart in
// half the bound, so that neither kind waits for the other to be taken. Naming other screens drops
// the pictures of those named before that are still queued.
TEST(PreDrawer, AComingScreensPicturesGoFirstWithRoomOfTheirOwn) {
  const std::vector<engine::Picture> hidden{Square(), Square(), Square(), Square(), Square()};
  const std::vector<engine::Picture> coming{Square(), Square(), Square()};
  art::PreDrawer drawer({.workers = 1, .heldBytes = 64});  // four held, and two of coming screens
  drawer.Queue(hidden);
  drawer.Finish();
  ASSERT_FALSE(hidden[4].IsDrawn()) << "the bound is full";

  drawer.QueueFirst(coming);
  EXPECT_TRUE(DrawnSoon(coming[0]));
  EXPECT_TRUE(DrawnSoon(coming[1]));
  drawer.Finish();
  EXPECT_FALSE(coming[2].IsDrawn()) << "their half is full";

  hidden[0].Release();
  EXPECT_TRUE(DrawnSoon(hidden[4])) << "the others' room is their own";

  const engine::Picture next = Square();
  drawer.QueueFirst({next});
  coming[0].Release();
  EXPECT_TRUE(DrawnSoon(next));
  coming[1].Release();
  drawer.Finish();
  EXPECT_FALSE(coming[2].IsDrawn()) << "no longer coming";
}

// Pixels held for a screen named later give way to the picture of one named ahead of it (they
// would hold the room while their screen does not show), never the other way round.
TEST(PreDrawer, AScreenNamedAheadTakesTheRoomOfThoseNamedAfterIt) {
  const engine::Picture later1 = Square(), later2 = Square(), first = Square(), last = Square();
  art::PreDrawer drawer({.workers = 1, .heldBytes = 64});  // two held of coming screens
  drawer.QueueFirst({later1, later2});
  drawer.Finish();
  ASSERT_TRUE(later1.IsDrawn() && later2.IsDrawn());

  drawer.QueueFirst({first, later1, later2, last});
  EXPECT_TRUE(DrawnSoon(first));
  drawer.Finish();
  EXPECT_TRUE(later1.IsDrawn()) << "named before the last one held";
  EXPECT_FALSE(later2.IsDrawn()) << "the last named gave way";
  EXPECT_FALSE(last.IsDrawn()) << "named after both held: waits for room";
}

}  // namespace
