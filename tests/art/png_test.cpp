// PNG files: an RGBA image survives a write and read unchanged; bad paths and files are refused.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/png_writer.h"
#include "support/scratch_dir.h"

namespace {

// Writes images to a scratch directory named after the running test and reads them back, then
// checks that unusable images, paths and files give a false result.
class PngTest : public testing::Test {
 protected:
  const testing_support::ScratchDir scratch_{"png-" + testing_support::CurrentTestName()};
  // Refers into scratch_, which must stay declared above it to be initialised first.
  const std::filesystem::path& dir_ = scratch_.path();
};

TEST_F(PngTest, RoundTripKeepsEveryPixel) {
  engine::Image image(37, 19);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Red and green stay within a byte (36 * 7 = 252, 18 * 13 = 234), while x * y wraps. Alpha
      // is 0 along the first row and column, so colour under fully transparent pixels must survive
      // too.
      image.At(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13),
                        static_cast<uint8_t>(x ^ y), static_cast<uint8_t>((x * y) % 256)};
    }
  }
  const auto path = dir_ / "round.png";
  ASSERT_TRUE(engine::WritePng(image, path));
  const std::optional<engine::Image> back = engine::ReadPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width(), 37);
  EXPECT_EQ(back->Height(), 19);
  EXPECT_EQ(back->Pixels(), image.Pixels());
}

TEST_F(PngTest, RefusesEmptyImagesMissingFilesAndNonPngData) {
  EXPECT_FALSE(engine::WritePng(engine::Image(), dir_ / "empty.png"));
  EXPECT_FALSE(engine::WritePng(engine::Image(2, 2), dir_ / "no" / "such" / "dir.png"));
  EXPECT_FALSE(engine::ReadPng(dir_ / "missing.png"));
  std::ofstream(dir_ / "text.png") << "not a picture";
  EXPECT_FALSE(engine::ReadPng(dir_ / "text.png"));
}

}  // namespace
