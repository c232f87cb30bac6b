// The local game service's slot files: a version survives a round trip byte for byte, and of the
// conflicting copies a sync left the one with the longest played time is kept.
#include "services/local_slot_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_dir.h"

namespace services {
namespace {

TEST(LocalSlotFolderTest, KeepsBytesAndMetadata) {
  testing_support::ScratchDir dir("slot-round-trip");
  const LocalSlotFolder slots(dir / "cloud");
  EXPECT_FALSE(slots.Resolve("UseData"));
  const std::string bytes = std::string("<ROOT>\n\0\xFF", 9);
  ASSERT_TRUE(slots.Write("UseData", {{"UseData", 3725, "Saved game at x"}, bytes}));
  const auto read = slots.Resolve("UseData");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bytes, bytes);
  EXPECT_EQ(read->metadata.playedSeconds, 3725);
  EXPECT_EQ(read->metadata.description, "Saved game at x");
  EXPECT_FALSE(std::filesystem::exists(dir / "cloud/UseData.slot.tmp"));
}

TEST(LocalSlotFolderTest, ConflictingCopiesResolveToTheLongestPlayedTime) {
  testing_support::ScratchDir dir("slot-conflict");
  const LocalSlotFolder slots(dir.path());
  ASSERT_TRUE(slots.Write("UseData", {{"UseData", 500, "a"}, "older"}));
  ASSERT_TRUE(slots.Write("UseData (conflicted copy)", {{"", 9000, "b"}, "more play"}));
  ASSERT_TRUE(slots.Write("UseData 2", {{"", 800, "c"}, "middle"}));
  std::ofstream(dir / "UseData (broken).slot") << "not a header\n";
  ASSERT_TRUE(slots.Write("UseDataOld", {{"", 99999, "d"}, "another slot"}));
  const auto kept = slots.Resolve("UseData");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->bytes, "more play");
  EXPECT_EQ(kept->metadata.name, "UseData");
  EXPECT_FALSE(std::filesystem::exists(dir / "UseData 2.slot"));
  EXPECT_FALSE(std::filesystem::exists(dir / "UseData (conflicted copy).slot"));
  EXPECT_TRUE(std::filesystem::exists(dir / "UseDataOld.slot"));
  EXPECT_EQ(slots.Resolve("UseData")->bytes, "more play");
}

}  // namespace
}  // namespace services
