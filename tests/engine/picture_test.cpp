// Pictures drawn on demand: size without drawing, one drawing kept, released pixels drawn again,
// a thread asking for pixels (or their half) takes the drawing another thread has under way, the
// smaller sizes, and drawing many together.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/image.h"

namespace {

// A 3 x 2 picture that counts its drawings and fills with the count.
struct CountingPicture {
  // The drawing function holds a pointer to this struct, so no copy of the picture may be drawn
  // after the struct is gone.
  std::atomic<int> draws{0};
  engine::Picture picture{3, 2, [this] {
                            const int n = ++draws;
                            // Red carries the number of the drawing, so a pixel tells which
                            // drawing it came from.
                            return engine::Image(3, 2, {static_cast<uint8_t>(n), 0, 0, 255});
                          }};
};

TEST(Picture, KnowsItsSizeWithoutDrawingAndDrawsOnceWhenAsked) {
  CountingPicture counting;
  const engine::Picture copy = counting.picture;
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Height(), 2);
  EXPECT_FALSE(copy.WasEverDrawn());
  EXPECT_EQ(counting.draws, 0);

  const auto first = counting.picture.Pixels();
  EXPECT_TRUE(copy.IsDrawn()) << "copies share one picture";
  EXPECT_EQ(copy.Pixels(), first);
  EXPECT_EQ(counting.draws, 1);
}

TEST(Picture, ReleasedPixelsAreDrawnAgainButGivenOnesAreKept) {
  CountingPicture counting;
  counting.picture.Pixels();
  counting.picture.Release();
  EXPECT_FALSE(counting.picture.IsDrawn());
  EXPECT_TRUE(counting.picture.WasEverDrawn());
  // Red 2 shows that these pixels come from a second drawing.
  EXPECT_EQ(counting.picture.Pixels()->At(0, 0).r, 2);

  // Made from finished pixels, this picture has no function to draw them again, so Release must
  // leave them in place.
  const engine::Picture given = std::make_shared<engine::Image>(4, 4);
  given.Release();
  ASSERT_TRUE(given.IsDrawn());
  EXPECT_EQ(given.Pixels()->Width(), 4);
  // An empty picture gives a null pointer instead of pixels.
  EXPECT_FALSE(engine::Picture().Pixels());
}

TEST(Picture, AnExpectedDrawingCountsAsBeingDrawnUntilAnyoneDrawsIt) {
  // The announced drawing can be overtaken by someone asking for pixels, or be done as planned;
  // both must end the "being drawn" state.
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "drawn when asked for" : "drawn ahead");
    CountingPicture counting;
    counting.picture.ExpectDrawingAhead();
    EXPECT_TRUE(counting.picture.IsBeingDrawn());
    EXPECT_FALSE(counting.picture.IsDrawn());
    if (asked)
      counting.picture.Pixels();
    else
      counting.picture.DrawAhead();
    EXPECT_FALSE(counting.picture.IsBeingDrawn());
    counting.picture.DrawAhead();  // the expected drawing, coming late, draws nothing more
    EXPECT_EQ(counting.draws, 1);
    counting.picture.Release();
    EXPECT_FALSE(counting.picture.IsBeingDrawn()) << "released pixels are not on their way";
  }
  const engine::Picture given = std::make_shared<engine::Image>(1, 1);
  given.ExpectDrawingAhead();
  EXPECT_FALSE(given.IsBeingDrawn()) << "given pixels are never drawn";
}

TEST(Picture, AskingForPixelsOrHalvedOnesWaitsForADrawingAheadInsteadOfDrawingTwice) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> started;
  std::atomic<int> calls{0};
  const engine::Picture picture(1, 1, [&] {
    // Only the first call stalls. A second one, made by an asker that did not wait, would return
    // at once and show up in calls.
    if (calls++ == 0) {  // the worker's drawing stalls until the asker is waiting
      started.set_value();
      released.wait();
    }
    return engine::Image(1, 1, {9, 9, 9, 255});
  });
  std::thread worker([&] { picture.DrawAhead(); });
  // Goes on only when the worker is inside the drawing, so both askers below are sure to find it
  // under way.
  started.get_future().wait();

  auto asked = std::async(std::launch::async, [&] { return picture.Pixels(); });
  auto halved = std::async(std::launch::async, [&] { return picture.Halved().Pixels(); });
  EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
      << "waits for the worker";
  // This must return at once: if it waited for the worker, the release on the next line would
  // never come and the test would hang.
  picture.DrawAhead();  // another drawing ahead leaves the busy one alone
  release.set_value();
  EXPECT_EQ(asked.get()->At(0, 0).r, 9);
  EXPECT_EQ(halved.get()->At(0, 0).r, 9);
  worker.join();
  EXPECT_EQ(calls, 1) << "drawn once";
  EXPECT_TRUE(picture.IsDrawn());
}

// A 320 x 200 picture that paints every smaller size itself, counting its drawings.
struct ScalablePicture {
  // Atomic because drawings may run on other threads than the one that reads the counts.
  std::atomic<int> full{0}, smaller{0};
  std::atomic<float> lastScale{0};
  engine::Picture picture{320, 200, [this] { return ++full, engine::Image(320, 200); },
                          [this](int width, int height, float scale) {
                            ++smaller;
                            lastScale = scale;
                            return engine::Image(width, height);
                          }};
};

TEST(Picture, SmallerSizesAreDrawnAtThatSizeWithoutDrawingTheFullPixels) {
  ScalablePicture scalable;
  struct Case {
    int steps, width, height;
    float scale;
  };
  // Each step shrinks by the fourth root of two, so four steps halve, and sizes round up. One step
  // gives 320 × 0.8409 = 269.1, so 270, and 200 × 0.8409 = 168.2, so 169.
  for (const Case& c : {Case{1, 270, 169, 0.8409f}, Case{4, 160, 100, 0.5f}, Case{6, 114, 71, 0.3536f},
                        Case{12, 40, 25, 0.125f}}) {
    const engine::Picture smaller = scalable.picture.Smaller(c.steps);
    EXPECT_EQ(smaller.Width(), c.width) << c.steps;
    EXPECT_EQ(smaller.Height(), c.height) << c.steps;
    EXPECT_EQ(scalable.picture.Smaller(c.steps).Key(), smaller.Key()) << "made once";
    EXPECT_EQ(smaller.Pixels()->Width(), c.width);
    EXPECT_NEAR(scalable.lastScale, c.scale, 1e-4f) << c.steps;
  }
  EXPECT_EQ(scalable.picture.Smaller(0).Key(), scalable.picture.Key());
  EXPECT_EQ(scalable.picture.Halved().Key(), scalable.picture.Smaller(4).Key());
  // One drawing for each of the four sizes; asking for the same size again made no new one.
  EXPECT_EQ(scalable.smaller, 4);
  EXPECT_EQ(scalable.full, 0) << "each smaller drawing stands alone";
}

TEST(Picture, WithoutASmallerDrawingOnlyWholeHalvingsAreMadeFilteredFromTheFullPixels) {
  CountingPicture counting;
  const engine::Picture& full = counting.picture;
  // Four steps make one halving, so 3 steps give none and the picture itself comes back, while 6
  // give one.
  EXPECT_EQ(full.Smaller(3).Key(), full.Key()) << "steps round down to whole halvings";
  EXPECT_EQ(full.Smaller(6).Key(), full.Halved().Key());
  const engine::Picture quarter = full.Smaller(8);
  EXPECT_EQ(quarter.Key(), full.Halved().Halved().Key());
  // The width of 3 becomes 2 and then 1, as halving rounds up.
  EXPECT_EQ(quarter.Width(), 1);
  const auto filtered = full.Halved().Pixels();
  EXPECT_EQ(filtered->Width(), 2);
  EXPECT_EQ(filtered->At(0, 0).r, 1);
  EXPECT_FALSE(full.IsDrawn()) << "the full pixels are not kept for it";
}

TEST(Picture, StepsToShowAreTheMostWhosePixelsStillCoverTheShownSize) {
  ScalablePicture scalable;
  CountingPicture counting;
  const engine::Picture& counted = counting.picture;
  struct Case {
    const engine::Picture* picture;
    float width, height;
    int steps;
  };
  // At 6 steps the large picture is 114 x 71, which covers 104 x 65, while 7 would be only 96
  // wide. A height of 72 is more than 71, so 5 steps are the most there. A size wider than the
  // full picture gives 0.
  for (const Case& c : {Case{&scalable.picture, 104, 65, 6}, Case{&scalable.picture, 104, 72, 5},
                        Case{&scalable.picture, 320, 200, 0}, Case{&scalable.picture, 400, 10, 0},
                        Case{&scalable.picture, 1, 1, engine::Picture::kMostSteps},
                        Case{&counted, 1.5f, 1, engine::Picture::kStepsPerHalving}}) {
    const int steps = c.picture->StepsToShow(c.width, c.height);
    EXPECT_EQ(steps, c.steps) << c.width << " x " << c.height;
    if (steps > 0) {
      EXPECT_GE(c.picture->Smaller(steps).Width(), c.width);
    }
  }
}

TEST(Picture, DrawnStepsAndReleaseCoverEverySmallerSize) {
  ScalablePicture scalable;
  const engine::Picture& picture = scalable.picture;
  // The answer is the largest number of steps already drawn that does not exceed the limit, or -1
  // when there is none.
  EXPECT_EQ(picture.DrawnStepsUpTo(8), -1) << "nothing drawn";
  picture.Smaller(3).DrawAhead();
  picture.Smaller(10).DrawAhead();
  // Steps 3 and 10 are drawn; 10 is over the limit of 8, so 3 is the answer.
  EXPECT_EQ(picture.DrawnStepsUpTo(8), 3);
  EXPECT_EQ(picture.DrawnStepsUpTo(12), 10);
  EXPECT_EQ(picture.DrawnStepsUpTo(2), -1);
  picture.Pixels();
  EXPECT_EQ(picture.DrawnStepsUpTo(2), 0) << "the full picture counts as none smaller";
  picture.Release();
  EXPECT_EQ(picture.DrawnStepsUpTo(12), -1) << "released at every size";

  CountingPicture counting;
  counting.picture.Halved().Halved().DrawAhead();
  // Two halvings count as 8 steps.
  EXPECT_EQ(counting.picture.DrawnStepsUpTo(10), 8);
  counting.picture.Release();
  EXPECT_FALSE(counting.picture.Halved().Halved().IsDrawn());
}

TEST(DrawTogether, DrawsEveryPictureOnceOnSeveralThreadsWithinTheLimit) {
  for (const int limit : {4, 1}) {
    // With a limit of 4 helpers can join in; with 1 the calling thread has to draw everything
    // itself.
    engine::LimitDrawingThreads(limit);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> draws{0};
    std::vector<engine::Picture> pictures;
    for (int i = 0; i < 6; ++i)
      pictures.emplace_back(1, 1, [&] {
        ++draws;
        // Keeps each drawing busy long enough for other threads to take some of the rest; without
        // it one thread might finish them all.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Several drawings may end at the same time, and the set is not made for that.
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
        return engine::Image(1, 1);
      });
    // This counts as one of the six draws, so a second drawing of it would make seven.
    pictures[2].Pixels();  // drawn already: not drawn again
    engine::DrawTogether(pictures, 3);
    EXPECT_EQ(draws, 6) << limit;
    EXPECT_TRUE(std::all_of(pictures.begin(), pictures.end(), [](const auto& p) { return p.IsDrawn(); }));
    if (limit == 1) {
      EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
    } else {
      EXPECT_GT(threads.size(), 1u);
    }
  }
  // The limit outlasts the test, so the 1 of the last round must not stay for later tests in the
  // same run.
  engine::LimitDrawingThreads(4);
}

TEST(HalfSize, AveragesEachTwoByTwoWeightedByCoverageAndKeepsOddEdges) {
  engine::Image image(3, 1);  // an opaque red, a transparent black, then a lone half-covered blue
  image.At(0, 0) = {200, 0, 0, 255};
  image.At(2, 0) = {0, 0, 100, 128};
  const engine::Image half = engine::HalfSize(image);
  ASSERT_EQ(half.Width(), 2);
  ASSERT_EQ(half.Height(), 1);
  // Colour is weighted by alpha: (200 × 255 + 0 × 0) / 255 stays 200, where a plain mean would
  // give 100. Alpha is the plain mean, 127.5, rounded up to 128.
  EXPECT_EQ(half.At(0, 0), (engine::Rgba{200, 0, 0, 128})) << "no darkening from the transparent pixel";
  EXPECT_EQ(half.At(1, 0), (engine::Rgba{0, 0, 100, 128})) << "the odd column stands alone";
  // With no coverage at all there is no weight to divide by, and the result must be plain
  // transparent black.
  EXPECT_EQ(engine::HalfSize(engine::Image(2, 2)).At(0, 0), (engine::Rgba{0, 0, 0, 0}));
}

}  // namespace
