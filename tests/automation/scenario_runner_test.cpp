// The scenario runner against a small host of its own: commands, expressions, stores, restarts and
// failures that name their line, with no game behind them.
#include "automation/scenario_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/game_object.h"
#include "engine/sqlite_preferences.h"
#include "engine/widgets.h"
#include "support/scratch_dir.h"

namespace {

using engine::ObjectRef;

// The hub the expressions call GM: a coin count, a caption, references and a routine.
class Hub : public engine::Behaviour<Hub> {
 public:
  // The engine knows this class by this string: the start button's onClick names it, and messages
  // such as "no field NoSuchField on GameManager" quote it, while the scripts write GM.
  static constexpr const char* kTypeName = "GameManager";
  static void Describe(engine::TypeBuilder<Hub>& t) {
    t.Field("Coins", &Hub::Coins)
        .Field("Caption", &Hub::Caption)
        .Field("Speed", &Hub::Speed)
        .Field("Backs", &Hub::Backs)
        .Field("StartBtn", &Hub::StartBtn)
        .Field("Target", &Hub::Target)
        .Field("Tiles", &Hub::Tiles)
        .Op("AddCoin", &Hub::AddCoin)
        .Routine("EmptyAfterASecond", &Hub::EmptyAfterASecond);
  }
  // The back test reads Backs straight after back, with no frames line between, so the command has
  // to run a frame of its own in which the key counts as down.
  void Update() override { Backs += engine().BackKeyDown(); }
  void AddCoin() { ++Coins; }
  engine::Routine EmptyAfterASecond() {
    co_await engine::WaitForSeconds(1);
    Coins = 0;
  }

  int Coins = 0;
  std::string Caption = "Tap to start";
  double Speed = 1.5;
  int Backs = 0;
  ObjectRef StartBtn, Target;
  std::vector<ObjectRef> Tiles;
};

class Tile : public engine::Behaviour<Tile> {
 public:
  static constexpr const char* kTypeName = "Tile";
  static void Describe(engine::TypeBuilder<Tile>& t) { t.Field("Taps", &Tile::Taps); }
  void OnMouseDown() override { ++Taps; }
  int Taps = 0;
};

// The scene "Test": the hub, a start button bound to AddCoin, a caption, three tiles (the last hidden)
// and a locked button.
void BuildScene(engine::Scene& scene) {
  auto hubObject = engine::GameObject::Create("Hub");
  Hub& hub = hubObject->AddComponent<Hub>();
  auto start = engine::GameObject::Create("StartBtn");
  // A press goes through this binding, which finds its operation by component name and operation
  // name; both strings have to match kTypeName and the Op entry in Hub::Describe.
  start->AddComponent<engine::Button>().onClick = {{ObjectRef(hubObject.get()), "GameManager", "AddCoin"}};
  start->AddComponent<engine::UiText>().text = "Start";
  start->SetLocalScale({2, 2, 1});
  start->SetLocalPosition({10, -20, 0});
  hub.StartBtn = ObjectRef(start.get());
  hubObject->AddChild(start);
  auto locked = engine::GameObject::Create("LockedBtn");
  locked->AddComponent<engine::Button>().interactable = false;
  hub.Target = ObjectRef(locked.get());
  hubObject->AddChild(locked);
  for (int i = 0; i < 3; ++i) {
    auto tile = engine::GameObject::Create("Tile " + std::to_string(i));
    tile->AddComponent<Tile>();
    // Tiles 0 and 1 are shown and tile 2 is hidden. The list still holds three references, yet
    // count GM.Tiles is expected to be 2, and tap 2 fails as not shown rather than as missing.
    tile->SetActive(i < 2);
    hub.Tiles.push_back(ObjectRef(tile.get()));
    hubObject->AddChild(tile);
  }
  scene.Add(std::move(hubObject));
}

// A host whose "game" is the scene above, with a sealed store of its own beside the plain one.
class FakeHost : public automation::GameHost {
 public:
  // Start runs in the constructor's body because it hands the engine pointers to the preferences,
  // clock, audio and URL members, which have to be built by then.
  FakeHost() { Start(); }

  engine::Engine& engine() override { return *engine_; }
  engine::ManualClock& clock() override { return clock_; }
  // Replaces only the engine and its scene. The sealed map, the service outcomes, the preferences
  // and the clock are members of the host and carry over, while Coins set to 5 reads 0 again.
  void Restart(bool killed) override {
    restarts.push_back(killed);
    Start();
  }
  void SetSealedInt(const std::string& key, int value) override { sealed[key] = std::to_string(value); }
  void SetSealedString(const std::string& key, const std::string& value) override { sealed[key] = value; }
  int SealedInt(const std::string& key) override { return sealed.count(key) ? std::stoi(sealed[key]) : 0; }
  std::string SealedString(const std::string& key) override { return sealed[key]; }
  // FindAny also returns the hidden tile, which lets expect active tile 2 give false; a null
  // result, as for number 7, becomes the message "no tile 7".
  engine::GameObject* NamedObject(const std::string& kind, int number) override {
    return kind == "tile" ? engine_->scene().FindAny("Tile " + std::to_string(number)) : nullptr;
  }
  std::optional<engine::Value> Query(const std::string& what, const std::string& argument) override {
    if (what == "event" && argument == "Game_Start") return engine::Value(2.0);
    return std::nullopt;
  }
  bool SetService(const std::string& name, const std::string& outcome, std::string& reason) override {
    if (name != "net") return reason = "unknown service " + name, false;
    services[name] = outcome;
    return true;
  }
  std::optional<engine::Image> Screenshot(int width, int height) override {
    if (!canRender) return std::nullopt;
    return engine::Image(width, height, {10, 20, 30, 255});
  }
  Hub& hub() { return *engine_->scene().FindObjectOfType<Hub>(); }

  std::map<std::string, std::string> sealed, services;
  std::vector<bool> restarts;
  bool canRender = true;

 private:
  void Start() {
    // Destroys the old engine before the next is built, so two engines are not alive at once over
    // the same preferences and clock.
    engine_.reset();
    engine::EngineServices services;
    services.preferences = &preferences_;
    services.clock = &clock_;
    services.audio = &audio_;
    services.urls = &urls_;
    engine_ = std::make_unique<engine::Engine>(services);
    engine_->RegisterScene("Test", BuildScene);
    engine_->LoadScene("Test");
  }

  engine::SqlitePreferences preferences_{engine::SqlitePreferences::kInMemory};
  engine::ManualClock clock_{engine::DateTime(2026, 12, 23, 9, 0, 0)};
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  // Declared last and therefore destroyed first: the engine was given pointers to the members
  // above, which have to outlive it.
  std::unique_ptr<engine::Engine> engine_;
};

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  // Each call clears both streams and makes a new runner from the current options, but the host
  // stays. Line numbers start at 1 again, while coins, stores, clock and frame count carry over to
  // the next script in the same test.
  bool Run(const std::string& script) {
    out_.str("");
    errors_.str("");
    automation::ScenarioRunner runner(host_, options_, out_, errors_);
    return runner.RunText(script, "test.scn");
  }

  FakeHost host_;
  automation::ScenarioOptions options_;
  std::ostringstream out_, errors_;
};

TEST_F(ScenarioRunnerTest, FailuresNameTheirLineWhatWasFoundAndTheRestStillRuns) {
  EXPECT_FALSE(Run("frames 1\n# a comment\n\nexpect GM.Coins == 3\ncall GM.AddCoin\nexpect GM.Coins == 2\n"));
  EXPECT_EQ(errors_.str(),
            "test.scn:4: expected GM.Coins == 3, got 0\n"
            "test.scn:6: expected GM.Coins == 2, got 1\n");
}

struct BadLine {
  const char* line;
  const char* reason;
};

class ScenarioRunnerErrors : public ScenarioRunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScenarioRunnerErrors, ALineThatCannotRunFails) {
  EXPECT_FALSE(Run(std::string("frames 1\n") + GetParam().line + "\n"));
  EXPECT_EQ(errors_.str(), std::string("test.scn:2: ") + GetParam().reason + "\n");
}

// The scene fixes several answers: GM.Target starts as the locked button, tile 2 exists but is
// hidden while 7 does not exist, and index 5 lies past the three tiles. The frame limit is the
// wait limit at 60 frames a second: 86400 * 60 = 5184000.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioRunnerErrors,
    ::testing::Values(BadLine{"jump 3", "unknown command jump"},
                      BadLine{"wait soon", "wait needs a number of seconds from 0 to 86400"},
                      BadLine{"frames -2", "frames needs a whole number from 0 to 5184000"},
                      BadLine{"press GM.Target", "GM.Target is not interactable"},
                      BadLine{"press GM.Tiles[0]", "GM.Tiles[0] has no button"},
                      BadLine{"tap 2", "tile 2 is not shown"}, BadLine{"tap 7", "no tile 7"},
                      BadLine{"expect GM.NoSuchField == 1", "no field NoSuchField on GameManager"},
                      BadLine{"expect GM.Tiles[5] == 1", "Tiles[5] is out of range"},
                      BadLine{"expect GM.Tiles == 1", "Tiles is a list"},
                      BadLine{"expect GM.Coins.Taps == 1", "Coins holds no object"},
                      BadLine{"expect Nobody.Field == 1", "no component Nobody"},
                      BadLine{"expect GM == 1", "GM names a component, not a value"},
                      BadLine{"expect GM.Coins 1", "expect needs EXPR OP VALUE"},
                      BadLine{"expect event Nothing == 1", "cannot tell event Nothing"},
                      BadLine{"call GM.NoSuchOperation", "no operation NoSuchOperation on GameManager"},
                      BadLine{"call AddCoin", "call needs NAME.Operation"},
                      BadLine{"set GM.Missing 3", "no field in: GM.Missing 3"},
                      BadLine{"set GM.Coins many", "cannot set GM.Coins to many"},
                      BadLine{"set GM.Target GM.Coins", "GM.Coins holds no object"},
                      BadLine{"setpref coins lots",
                              "setpref needs an integer from -2147483648 to 2147483647"},
                      BadLine{"clock tomorrow", "clock needs \"YYYY-MM-DD HH:MM:SS\""},
                      BadLine{"clock +soon", "clock +S needs seconds"},
                      BadLine{"service mail down", "unknown service mail"},
                      BadLine{"press object Hub/NoSuchBtn", "no object Hub/NoSuchBtn"}));

// Numbers out of range, non-finite values and paths outside the screenshot folder fail their line.
class ScenarioRunnerBadValues : public ScenarioRunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScenarioRunnerBadValues, ALineWithABadValueFails) {
  EXPECT_FALSE(Run(std::string("frames 1\n") + GetParam().line + "\n"));
  EXPECT_NE(errors_.str().find(std::string("test.scn:2: ") + GetParam().reason), std::string::npos)
      << errors_.str();
}

// The cases go wrong in different ways: 1e12 passes the frame limit, 2.5 is no whole number,
// 2026-02-30 is no date, and a/../../outside enters one folder but climbs two. Tile 99999999999
// does not fit the int that NamedObject takes, and the message has to show it unshortened.
INSTANTIATE_TEST_SUITE_P(
    Values, ScenarioRunnerBadValues,
    ::testing::Values(BadLine{"wait 1e9", "wait needs a number"}, BadLine{"wait nan", "wait needs a number"},
                      BadLine{"wait inf", "wait needs a number"},
                      BadLine{"frames 1e12", "frames needs a whole number"},
                      BadLine{"frames 2.5", "frames needs a whole number"},
                      BadLine{"tap 99999999999", "no tile 99999999999"},
                      BadLine{"setpref coins 1e300", "setpref needs an integer"},
                      BadLine{"setpref coins nan", "setpref needs an integer"},
                      BadLine{"setraw coins 1.5", "setraw needs an integer"},
                      BadLine{"set GM.Coins 1e300", "cannot set GM.Coins"},
                      BadLine{"set GM.Coins 1.5", "cannot set GM.Coins"},
                      BadLine{"screenshot /tmp/v7-outside", "screenshot needs a name inside"},
                      BadLine{"screenshot ../outside", "screenshot needs a name inside"},
                      BadLine{"screenshot a/../../outside", "screenshot needs a name inside"},
                      BadLine{"clock \"2026-02-30 12:00:00\"", "clock needs"},
                      BadLine{"clock +nan", "clock +S needs seconds"},
                      BadLine{"clock zone 1", "clock zone needs an offset +HH:MM or -HH:MM"},
                      BadLine{"clock zone +15:00", "clock zone needs an offset"}));

// The literal is split after the mark because a hex escape takes in every hex digit that follows
// it, and the f of frames would be read as part of \xBF.
TEST_F(ScenarioRunnerTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  EXPECT_TRUE(
      Run("\xEF\xBB\xBF"
          "frames 1\nexpect GM.Coins == 0\n"))
      << errors_.str();
}

// Speed is 1.5, so 1.50001 still counts as equal and 1.6 does not. Texts are compared in order as
// well: "Tap to start" comes after Tap, which is its beginning.
TEST_F(ScenarioRunnerTest, ExpectationsCompareNumbersWithinATolerance) {
  EXPECT_TRUE(
      Run("expect GM.Speed == 1.50001\nexpect GM.Speed != 1.6\nexpect GM.Speed < 2\nexpect GM.Speed <= 1.5\n"
          "expect GM.Speed > 1\nexpect GM.Speed >= 1.5\nexpect GM.Caption == \"Tap to start\"\n"
          "expect GM.Caption != Tap\nexpect GM.Caption > Tap\n"))
      << errors_.str();
  EXPECT_FALSE(Run("expect GM.Speed < 1.5\nexpect GM.Speed > 1.5\n"));
}

// After 0.9 s the routine's second is not over and the coin is still there; 0.2 s more brings the
// total to 1.1 s and the coin is gone.
TEST_F(ScenarioRunnerTest, WaitRunsWholeFramesAndTheClockMovesOnCommand) {
  ASSERT_TRUE(
      Run("call GM.AddCoin\ncall GM.EmptyAfterASecond\nwait 0.9\nexpect GM.Coins == 1\n"
          "wait 0.2\nexpect GM.Coins == 0\nframes 3\n"))
      << errors_.str();
  // At 60 frames a second 0.9 s is 54 frames and 0.2 s is 12; frames adds 3. The call and expect
  // lines advance nothing, so the count is 69.
  EXPECT_EQ(host_.engine().clock().frame, 54u + 12u + 3u);
  const engine::DateTime before = host_.clock().Now();
  ASSERT_TRUE(Run("clock +3600\n")) << errors_.str();
  EXPECT_EQ(host_.clock().Now(), before.AddSeconds(3600));
  ASSERT_TRUE(Run("clock \"2027-01-01 00:00:00\"\n")) << errors_.str();
  EXPECT_EQ(host_.clock().Now(), engine::DateTime(2027, 1, 1, 0, 0, 0));
  // A daylight-saving switch: the offset changes and local time moves with it.
  ASSERT_TRUE(Run("clock zone +01:00\nclock zone -02:30\n")) << errors_.str();
  // -(2 * 3600 + 30 * 60) = -9000. Midnight at offset 0 first becomes 01:00 and then, 3.5 hours
  // back, 21:30 of the day before.
  EXPECT_EQ(host_.clock().UtcOffsetSeconds(), -9000);
  EXPECT_EQ(host_.clock().Now(), engine::DateTime(2026, 12, 31, 21, 30, 0));
}

// In a window the host's real-time runner takes the frames' time; once the window is closed the
// rest of the script does not run.
TEST_F(ScenarioRunnerTest, InAWindowTimePassesThroughTheHostUntilTheWindowCloses) {
  std::vector<double> asked;
  options_.realTime = [&](double seconds) {
    asked.push_back(seconds);
    return asked.size() < 3;
  };
  EXPECT_FALSE(Run("wait 0.5\nframes 3\nback\ncall GM.AddCoin\nwait 1\n"));
  EXPECT_EQ(errors_.str(), "test.scn:4: the window was closed\n");
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_NEAR(asked[0], 0.5, 1e-9);
  EXPECT_NEAR(asked[1], 3.0 / 60, 1e-9);
  EXPECT_NEAR(asked[2], 1.0 / 60, 1e-9);
  // With realTime set the runner leaves stepping to that function. This one steps nothing, so the
  // engine stays at frame 0.
  EXPECT_EQ(host_.engine().clock().frame, 0u);
  EXPECT_EQ(host_.hub().Coins, 0);
}

TEST_F(ScenarioRunnerTest, InputReachesButtonsTilesAndTheBackKey) {
  EXPECT_TRUE(
      Run("frames 1\npress GM.StartBtn\nexpect GM.Coins == 1\ntap 1\ntap 1\nexpect tile 1.Taps == 2\n"
          "expect GM.Tiles[0].Taps == 0\nback\nexpect GM.Backs == 1\n"))
      << errors_.str();
}

// Object names in a path may hold spaces: Hub/Tile 2 runs up to the operator. The hidden tile is
// found by its path too and gives false instead of an error.
TEST_F(ScenarioRunnerTest, PathsNameObjectsThatNoFieldHolds) {
  EXPECT_TRUE(Run(
      "frames 1\npress object Hub/StartBtn\nexpect GM.Coins == 1\nexpect shown object Hub/Tile 2 == false\n"
      "expect text object Hub/StartBtn == Start\n"))
      << errors_.str();
}

TEST_F(ScenarioRunnerTest, SetReachesNumbersTextsAndReferences) {
  EXPECT_TRUE(
      Run("set GM.Coins 35\nset GM.Caption \"Two words\"\nset GM.Target GM.Tiles[1]\n"
          "expect GM.Coins == 35\nexpect GM.Caption == \"Two words\"\nexpect GM.Target.Taps == 0\n"
          "set tile 0.Taps 4\nexpect GM.Tiles[0].Taps == 4\nset GM.Target null\n"))
      << errors_.str();
  EXPECT_EQ(host_.hub().Target.get(), nullptr);
}

TEST_F(ScenarioRunnerTest, ObjectFormsTellWhatIsShown) {
  EXPECT_TRUE(
      Run("frames 1\nexpect shown GM.Tiles[0] == true\nexpect shown GM.Tiles[2] == false\n"
          "expect active tile 2 == false\nexpect text GM.StartBtn == Start\nexpect scale GM.StartBtn == 2\n"
          "expect pos GM.StartBtn == 10,-20\nexpect count GM.Tiles == 2\nexpect event Game_Start == 2\n"))
      << errors_.str();
}

// The line has coins gives false because setpref wrote coins to the sealed store, while has looks
// at the plain one, where setraw put plain.
TEST_F(ScenarioRunnerTest, PrintWritesTheValueAndStoresRoundTrip) {
  EXPECT_TRUE(
      Run("print GM.Coins\nsetpref coins 42\nsetprefs firstPlayTime \"12/23/2026 09:00:00\"\n"
          "setraw plain 7\nsetraws note hello\nexpect pref coins == 42\n"
          "expect prefs firstPlayTime == \"12/23/2026 09:00:00\"\nexpect raw plain == 7\n"
          "expect raw note == hello\nexpect has plain == true\nexpect has coins == false\n"
          "service net down\n"))
      << errors_.str();
  EXPECT_EQ(out_.str(), "GM.Coins = 0\n");
  EXPECT_EQ(host_.sealed["coins"], "42");
  EXPECT_EQ(host_.services["net"], "down");
}

TEST_F(ScenarioRunnerTest, RestartTellsWhetherTheGameWasKilled) {
  ASSERT_TRUE(Run("set GM.Coins 5\nkill\nrestart\nexpect GM.Coins == 0\nrestart\n")) << errors_.str();
  // Three lines give two entries: kill followed by restart counts as one killed restart, and the
  // mark is gone by the second restart.
  EXPECT_EQ(host_.restarts, (std::vector<bool>{true, false}));
}

// Two paused seconds would be enough to empty the coins if they counted. After resume the routine
// still needs its whole second, which 1.1 s covers.
TEST_F(ScenarioRunnerTest, PauseStopsGameTime) {
  ASSERT_TRUE(
      Run("call GM.EmptyAfterASecond\ncall GM.AddCoin\npause\nwait 2\nexpect GM.Coins == 1\n"
          "resume\nwait 1.1\nexpect GM.Coins == 0\n"))
      << errors_.str();
}

TEST_F(ScenarioRunnerTest, ScreenshotsAreWrittenOrReportedAsFailed) {
  const testing_support::ScratchDir shots("runner-shots");
  // Nothing in the test makes the nested folder, so the runner has to. The options are set before
  // Run because the runner is made there.
  options_.screenshotDirectory = shots / "nested";
  options_.screenshotWidth = 8;
  options_.screenshotHeight = 4;
  ASSERT_TRUE(Run("screenshot first\n")) << errors_.str();
  std::ifstream png(shots / "nested/first.png", std::ios::binary);
  char signature[4] = {};
  png.read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  host_.canRender = false;
  EXPECT_FALSE(Run("screenshot second\n"));
  EXPECT_EQ(errors_.str(), "test.scn:1: the frame could not be rendered\n");
}

TEST_F(ScenarioRunnerTest, AScriptFileThatCannotBeReadFails) {
  automation::ScenarioRunner runner(host_, options_, out_, errors_);
  EXPECT_FALSE(runner.RunFile("/nonexistent/script.scn"));
  EXPECT_EQ(errors_.str(), "/nonexistent/script.scn:1: cannot be read as a script\n");
}

}  // namespace
