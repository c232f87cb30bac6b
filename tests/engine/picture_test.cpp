// Pictures drawn on demand: size without drawing, one drawing kept, released pixels drawn again,
// a thread asking for pixels (or their half) takes the drawing another thread has under way, and the
// half-size picture.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/image.h"

namespace {

// A 3 x 2 picture that counts its drawings and fills with the count.
struct CountingPicture {
  std::atomic<int> draws{0};
  engine::Picture picture{3, 2, [this] {
                            const int n = ++draws;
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
  EXPECT_EQ(counting.picture.Pixels()->At(0, 0).r, 2);

  const engine::Picture given = std::make_shared<engine::Image>(4, 4);
  given.Release();
  ASSERT_TRUE(given.IsDrawn());
  EXPECT_EQ(given.Pixels()->Width(), 4);
  EXPECT_FALSE(engine::Picture().Pixels());
}

TEST(Picture, AnExpectedDrawingCountsAsBeingDrawnUntilAnyoneDrawsIt) {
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
    if (calls++ == 0) {  // the worker's drawing stalls until the asker is waiting
      started.set_value();
      released.wait();
    }
    return engine::Image(1, 1, {9, 9, 9, 255});
  });
  std::thread worker([&] { picture.DrawAhead(); });
  started.get_future().wait();

  auto asked = std::async(std::launch::async, [&] { return picture.Pixels(); });
  auto halved = std::async(std::launch::async, [&] { return picture.Halved().Pixels(); });
  EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
      << "waits for the worker";
  picture.DrawAhead();  // another drawing ahead leaves the busy one alone
  release.set_value();
  EXPECT_EQ(asked.get()->At(0, 0).r, 9);
  EXPECT_EQ(halved.get()->At(0, 0).r, 9);
  worker.join();
  EXPECT_EQ(calls, 1) << "drawn once";
  EXPECT_TRUE(picture.IsDrawn());
}

TEST(Picture, HalvedIsDrawnAtHalfSizeWithoutDrawingOrKeepingTheFullPixels) {
  std::atomic<int> full{0}, half{0};
  const engine::Picture painted(
      5, 3, [&] { return ++full, engine::Image(5, 3); }, [&] { return ++half, engine::Image(3, 2); });
  const engine::Picture halved = painted.Halved();
  EXPECT_EQ(halved.Width(), 3);
  EXPECT_EQ(halved.Height(), 2);
  EXPECT_EQ(painted.Halved().Key(), halved.Key()) << "made once";
  halved.Pixels();
  EXPECT_EQ(half, 1);
  EXPECT_EQ(full, 0) << "the half-size drawing stands alone";

  // Without a half-size drawing the full pixels are filtered, and not kept for it.
  CountingPicture counting;
  const auto filtered = counting.picture.Halved().Pixels();
  EXPECT_EQ(filtered->Width(), 2);
  EXPECT_EQ(filtered->At(0, 0).r, 1);
  EXPECT_FALSE(counting.picture.IsDrawn());
}

TEST(HalfSize, AveragesEachTwoByTwoWeightedByCoverageAndKeepsOddEdges) {
  engine::Image image(3, 1);  // an opaque red, a transparent black, then a lone half-covered blue
  image.At(0, 0) = {200, 0, 0, 255};
  image.At(2, 0) = {0, 0, 100, 128};
  const engine::Image half = engine::HalfSize(image);
  ASSERT_EQ(half.Width(), 2);
  ASSERT_EQ(half.Height(), 1);
  EXPECT_EQ(half.At(0, 0), (engine::Rgba{200, 0, 0, 128})) << "no darkening from the transparent pixel";
  EXPECT_EQ(half.At(1, 0), (engine::Rgba{0, 0, 100, 128})) << "the odd column stands alone";
  EXPECT_EQ(engine::HalfSize(engine::Image(2, 2)).At(0, 0), (engine::Rgba{0, 0, 0, 0}));
}

}  // namespace
