// Runs the economy's scenario scripts (tests/scenarios/economy) through the assembled game.
#include <fstream>
#include <sstream>

#include "economy_fixture.h"

namespace economy_test {
namespace {

namespace fs = std::filesystem;

// Collects the .scn files of the economy scenario folder and runs each one as its own test, named
// after the file, so a new script needs no change here.
std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(V7_SOURCE_DIR) / "tests/scenarios/economy"))
    if (entry.path().extension() == ".scn") names.push_back(entry.path().stem().string());
  // Directory iteration has no specified order; sorting keeps the test order stable.
  std::sort(names.begin(), names.end());
  return names;
}

class Scripts_ : public EconomyGame, public ::testing::WithParamInterface<std::string> {};

TEST_P(Scripts_, Pass) {
  std::ifstream in(fs::path(V7_SOURCE_DIR) / "tests/scenarios/economy" / (GetParam() + ".scn"));
  std::stringstream script;
  script << in.rdbuf();
  EXPECT_TRUE(Run(script.str())) << errors();
}

// Stems become test names: letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Economy, Scripts_, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace economy_test
