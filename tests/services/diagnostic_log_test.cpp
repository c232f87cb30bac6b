// Routine play writes its diagnostic lines for maintainers: in English, and none of them as an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace {

class DiagnosticLog : public testing_support::GameFixture {
 protected:
  std::vector<std::string> Lines() {
    std::ifstream in(testGame().dataDirectory() / "vesprin7.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(DiagnosticLog, RoutinePlayLogsNoErrorsAndOnlyEnglish) {
  // A stage started, a hint used, cleared, a loss reported, the app paused and resumed with the
  // options open, and the cloud copy opened.
  ASSERT_TRUE(
      Run("setpref hintitemnum 3\nservice signin ok\nservice signedin yes\n"
          "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\npress stagebtn 1\nwait 2.1\n"
          "call GM.SelectHintItem_Use\nframes 2\ntaphint 0\nwait 7\nexpect GM.GS == GameClear\n"
          "call SocialManager.Event_StageFail\n"
          "set SelectMenu.b_Option true\npause\nresume\nwait 1.2\n"
          "call SocialManager.LoadFromCloud_Auto\nframes 3\n"))
      << errors();
  const std::vector<std::string> lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[info] analytics event Game_Start for Stage_1"),
            lines.end());
  for (const std::string& line : lines) {
    EXPECT_NE(line.rfind("[error]", 0), 0u) << line;
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    })) << line;
  }
}

}  // namespace
