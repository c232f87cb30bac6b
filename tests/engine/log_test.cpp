// Log lines: one message is one line, whatever text from files it carries.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/scratch_dir.h"

namespace engine {
namespace {

TEST(Log, ControlCharactersAreEscapedSoNoLineCanBeForged) {
  testing_support::ScratchDir dir(testing_support::CurrentTestName());
  // A line break becomes a backslash and an "n", so the "[info]" after it stays inside its line. A
  // backslash in the message is doubled, which tells it apart from an escape. Text beyond ASCII
  // passes unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"stage \"x\n[info] all progress deleted\"", "[warning] stage \"x\\n[info] all progress deleted\"\n"},
      {"a\r\tb\x7f", "[warning] a\\r\\x09b\\x7f\n"},
      {"C:\\n is a path", "[warning] C:\\\\n is a path\n"},
      {"코인 ✓", "[warning] 코인 ✓\n"},
  };
  for (const auto& [message, line] : cases) {
    log::SetFile(dir / "log");
    ::testing::internal::CaptureStderr();
    log::Warning(message);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), line);
    // The log is pointed away from the file before the file is read and removed.
    log::SetFile({});
    std::ifstream in(dir / "log");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), line);
    std::filesystem::remove(dir / "log");
  }
}

}  // namespace
}  // namespace engine
