// Runs a scenario script line by line against a game host, on the virtual clock.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "automation/game_host.h"

namespace automation {

struct ScenarioOptions {
  std::filesystem::path screenshotDirectory = ".";
  int screenshotWidth = 720, screenshotHeight = 1280;
  // When set, the script plays in a window on the real clock: the game runs for the seconds given
  // (false once the window is closed) where it would otherwise run frames on the virtual clock.
  std::function<bool(double seconds)> realTime{};
};

class ScenarioRunner {
 public:
  ScenarioRunner(GameHost& host, ScenarioOptions options, std::ostream& out, std::ostream& errors);

  // Runs every line; returns true when each could run and each expectation held.
  bool RunFile(const std::filesystem::path& script);
  bool RunText(const std::string& text, const std::string& fileName);

 private:
  bool RunLine(const std::string& line, std::string& failure);
  void Frames(int count);

  GameHost& host_;
  ScenarioOptions options_;
  std::ostream& out_;
  std::ostream& errors_;
  bool killed_ = false;
  bool closed_ = false;                 // the window the script played in was closed
  std::filesystem::path scriptFolder_;  // where files named by the script are found
};

}  // namespace automation
