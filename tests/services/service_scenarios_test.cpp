// Runs the online services' scenario scripts through the assembled game, headless, each on a fresh
// data directory; "# options: --lang XX" picks the language. Screenshots need the offscreen renderer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/game.h"
#include "automation/scenario_runner.h"
#ifdef V7_SCREENSHOT_DIR
#include "platform/sdl/offscreen_renderer.h"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(V7_SOURCE_DIR) / "tests/scenarios/services";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line with the option decides, and a script without one runs in English. For example,
// "# options: --lang ko" gives "ko".
std::string LanguageOf(const std::string& script) {
  std::smatch match;
  static const std::regex option("^# options:.*--lang (\\w+)");
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, match, option)) return match[1];
  return "en";
}

std::string Prepared(const std::string& script) {
#ifdef V7_SCREENSHOT_DIR
  return script;
#else
  // The multiline flag lets ^ match at the start of each line, not just of the script. Each
  // screenshot step becomes a comment in place, so the script keeps its line count and the steps
  // around it.
  return std::regex_replace(script, std::regex("^screenshot ", std::regex::multiline), "# screenshot ");
#endif
}

// A directory is listed in no fixed order, so sorting keeps the order of the tests stable. Each
// file stem becomes part of a test name and must hold only letters, digits and underscores.
std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScripts))
    if (entry.path().extension() == ".scn") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ServiceScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(ServiceScenario, Passes) {
  const std::string script = ReadFile(kScripts / (GetParam() + ".scn"));
  // The process id keeps runs side by side out of each other's data. The folder is still cleared
  // first, since an earlier process with the same id may have left one.
  const fs::path data =
      fs::temp_directory_path() / ("v7-services-" + GetParam() + "-" + std::to_string(getpid()));
  fs::remove_all(data);
  app::GameOptions options;
  options.dataDirectory = data;
  options.resourceFolders = {fs::path(V7_SOURCE_DIR) / "tests/scenarios/levels", app::BuiltInAssets()};
  options.language = LanguageOf(script);
  // A fixed start time makes steps that depend on the date give the same result on any day.
  options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  std::ostringstream out, errors;
  automation::ScenarioOptions shots;
  engine::FrameRenderer* renderer = nullptr;
#ifdef V7_SCREENSHOT_DIR
  platform::OffscreenRenderer offscreen;
  renderer = &offscreen;
  shots.screenshotDirectory = fs::path(V7_SCREENSHOT_DIR) / ("services." + GetParam());
#endif
  {
    // The inner block destroys the runner and the game before the data folder is removed. What
    // they are given by reference or pointer is declared outside it and so outlives them.
    app::Game game(options, audio, urls, renderer);
    automation::ScenarioRunner runner(game, shots, out, errors);
    EXPECT_TRUE(runner.RunText(Prepared(script), GetParam() + ".scn")) << errors.str();
  }
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ServiceScenario, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param; });

}  // namespace
