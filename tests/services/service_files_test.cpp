// Damaged local service files: each is kept aside, the service starts empty and the game plays on.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "services/achievement_catalog.h"
#include "services/gpgs_ids.h"
#include "services/json_file.h"
#include "services/local_game_service.h"
#include "services/platform_services.h"
#include "social/social_manager.h"
#include "support/game_fixture.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using services::LocalGameService;
using testing_support::CurrentTestName;
using testing_support::ScratchDir;

// Binary mode keeps every byte as it lies on disk, so two reads can be compared exactly. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Repeats whole strings because the character may take several bytes: "가" is three bytes in UTF-8,
// so the count-and-char constructor of std::string cannot do it. A count of zero or less gives an
// empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The depth counts the outer object too: Nested(3) is {"a":[[]]}, one object and two arrays. It
// must be at least 1, since depth - 1 becomes an unsigned length and -1 would turn into a huge
// one.
std::string Nested(int depth) {
  return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. The function receives the path at which the service expects its file and puts the
// damaged thing there.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> make;
};

class DamagedServiceFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedServiceFile, IsKeptAsideAndReadsAsEmpty) {
  ScratchDir dir(CurrentTestName());
  const fs::path file = dir / "leaderboard.json";
  GetParam().make(file);
  // Both facts are taken before the read, because the read moves the damaged thing away from this
  // path. A folder has no bytes of its own, so only its kind is compared later.
  const bool wasFolder = fs::is_directory(file);
  const std::string bytes = wasFolder ? "" : ReadBytes(file);

  EXPECT_EQ(services::ReadJsonFile(file), nlohmann::json::object());
  const fs::path aside = dir / "leaderboard.json.damaged-1";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(fs::is_directory(aside), wasFolder);
  if (!wasFolder) {
    // A plain comparison inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both
    // texts, and the NestedTooDeep file is about 200,000 bytes.
    EXPECT_TRUE(ReadBytes(aside) == bytes);
  }

  // With the damaged thing moved aside its old name is free again, so a write must succeed there
  // and read back, even where a folder stood before.
  ASSERT_TRUE(services::WriteJsonFile(file, {{"fresh", 1}}));
  EXPECT_EQ(services::ReadJsonFile(file), nlohmann::json({{"fresh", 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedServiceFile,
    ::testing::Values(Damage{"FolderInItsPlace", [](const fs::path& p) { fs::create_directories(p / "x"); }},
                      Damage{"BadBytes", [](const fs::path& p) { std::ofstream(p) << "{ \"a\": not json"; }},
                      Damage{"NotAnObject", [](const fs::path& p) { std::ofstream(p) << "[1, 2]"; }},
                      Damage{"NestedTooDeep", [](const fs::path& p) { std::ofstream(p) << Nested(100000); }}),
    [](const auto& info) { return info.param.name; });

TEST(ServiceFile, NestingUpToTheLimitIsRead) {
  ScratchDir dir(CurrentTestName());
  // Exactly the limit, so this catches a check that is off by one and refuses the deepest file
  // allowed.
  std::ofstream(dir / "a.json") << Nested(services::kMaxJsonDepth);
  // Brackets inside strings are text, not nesting.
  std::ofstream(dir / "b.json") << "{\"name\":\"" << std::string(500, '[') << "\\\"{\"}";
  EXPECT_TRUE(services::ReadJsonFile(dir / "a.json").contains("a"));
  // 500 brackets, one escaped quote and one brace make 502 characters. The escaped quote matters:
  // a scan that took it for the end of the string would count the brace after it as nesting.
  EXPECT_EQ(services::ReadJsonFile(dir / "b.json")["name"].get<std::string>().size(), 502u);
  EXPECT_FALSE(fs::exists(dir / "a.json.damaged-1"));
  EXPECT_FALSE(fs::exists(dir / "b.json.damaged-1"));
}

// The game on a data folder that each test damages before the game starts.
class ServiceFilesInTheGame : public ::testing::Test {
 protected:
  // Builds the game, so a test does its damage first and calls this afterwards. Until then game_
  // is empty, and Run, errors and Service must not be used.
  void Start() { game_.emplace(CurrentTestName(), testing_support::GameSetup{.dataDirectory = dir_.path()}); }
  bool Run(const std::string& script) { return game_->Run(script); }
  std::string errors() const { return game_->errors(); }
  // The cast to a reference throws std::bad_cast if the platform runs another game service, so a
  // wrong setup fails at once.
  LocalGameService& Service() {
    auto* platform = game_->engine().FindExtension<services::LocalPlatform>();
    return dynamic_cast<LocalGameService&>(platform->game());
  }

  // Declared before game_ and so destroyed after it: the data folder outlives the game that uses
  // it.
  ScratchDir dir_{CurrentTestName()};
  std::optional<testing_support::TestGame> game_;
};

TEST_F(ServiceFilesInTheGame, FoldersInPlaceOfEveryFileLeaveTheGamePlaying) {
  // Creating the inner folder also creates one under the file's own name, and leaves that one not
  // empty.
  for (const char* name : {LocalGameService::kPlayerFile, LocalGameService::kAchievementsFile,
                           LocalGameService::kLeaderboardFile})
    fs::create_directories(dir_ / name / "inside");
  Start();
  ASSERT_TRUE(Run("setpref LastclearStage 1\nservice signin ok\nservice signedin yes\nwait 3.2\n"))
      << errors();
  Service().ReportScore(7, services::Clear3StarsBoard().id, nullptr);
  social::ReportAchievement(game_->engine(), services::GPGSIds::achievement_bijungsang);
  ASSERT_TRUE(Run("frames 2\nexpect score == 7\n")) << errors();
  // All three files read as empty at the start, so the single score and the single achievement are
  // the ones reported above.
  ASSERT_EQ(Service().Scores().size(), 1u);
  EXPECT_EQ(Service().AchievementStates().size(), 1u);
  for (const char* name : {LocalGameService::kPlayerFile, LocalGameService::kAchievementsFile,
                           LocalGameService::kLeaderboardFile})
    EXPECT_TRUE(fs::is_directory(dir_ / (std::string(name) + ".damaged-1"))) << name;
}

TEST_F(ServiceFilesInTheGame, HugeNamesAreCutAndHugeScoresClamped) {
  const std::string board(services::Clear3StarsBoard().id);
  nlohmann::json file = {{board,
                          {{"other", {{"name", std::string(10'000'000, 'n')}, {"score", 1e300}}},
                           {"third", {{"name", Repeat("가", 40)}, {"score", -1e300}}}}}};
  services::WriteJsonFile(dir_ / LocalGameService::kLeaderboardFile, file);
  Start();
  ASSERT_TRUE(Run("setpref LastclearStage 1\nservice signin ask\nwait 3.2\n")) << errors();
  const auto scores = Service().Scores();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].name, std::string(32, 'n'));
  EXPECT_EQ(scores[0].score, std::numeric_limits<int64_t>::max());
  // The limit counts characters, not bytes: 40 characters come down to 32, which here are 96
  // bytes.
  EXPECT_EQ(scores[1].name, Repeat("가", 32));  // cut between whole characters
  EXPECT_EQ(scores[1].score, std::numeric_limits<int64_t>::min());
}

}  // namespace
