// The window placement file: what a run saved comes back; damaged or odd files give a usable window.
#include "platform/sdl/window_placement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_dir.h"

namespace platform {
namespace {

TEST(WindowPlacement, SavedPlacementComesBack) {
  testing_support::ScratchDir dir("placement-round-trip");
  const WindowPlacement saved{720, 1280, -300, 40, true};
  ASSERT_TRUE(SavePlacement(saved, dir / "window.json"));
  EXPECT_EQ(LoadPlacement(dir / "window.json"), saved);
  // A new save replaces the old one whole: an unknown position is not kept from before.
  ASSERT_TRUE(SavePlacement({600, 900, std::nullopt, std::nullopt, false}, dir / "window.json"));
  EXPECT_EQ(LoadPlacement(dir / "window.json"),
            (WindowPlacement{600, 900, std::nullopt, std::nullopt, false}));
}

TEST(WindowPlacement, DamagedOrOddFilesGiveAUsableWindow) {
  testing_support::ScratchDir dir("placement-odd");
  const WindowPlacement fallback;
  struct Case {
    const char* text;
    WindowPlacement expected;
  };
  const Case cases[] = {
      {"", fallback},
      {"{\"width\": 7", fallback},
      {"[1, 2]", fallback},
      {"{\"width\": \"wide\", \"height\": 800, \"fullscreen\": 1}",
       {540, 800, std::nullopt, std::nullopt, false}},
      {"{\"width\": 3, \"height\": 99999999}", {180, 16384, std::nullopt, std::nullopt, false}},
      {"{\"x\": 10}", fallback},  // half a position is no position
  };
  for (const Case& c : cases) {
    std::ofstream(dir / "window.json", std::ios::trunc) << c.text;
    EXPECT_EQ(LoadPlacement(dir / "window.json"), c.expected) << c.text;
  }
  EXPECT_EQ(LoadPlacement(dir / "missing.json"), fallback);
}

}  // namespace
}  // namespace platform
