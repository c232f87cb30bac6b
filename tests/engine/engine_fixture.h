// A headless engine on a fixed clock and seed, with preferences in memory and a scene built by the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sqlite_preferences.h"

namespace engine::testing {

class EngineFixture {
 public:
  explicit EngineFixture(std::function<void(Scene&)> build = [](Scene&) {}) {
    EngineServices services;
    services.preferences = &preferences;
    services.clock = &clock;
    services.audio = &audio;
    services.urls = &urls;
    services.seed = 7;
    engine = std::make_unique<Engine>(services);
    engine->RegisterScene("Test", std::move(build));
    engine->LoadScene("Test");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60.0);
  }
  Scene& scene() { return engine->scene(); }

  SqlitePreferences preferences{SqlitePreferences::kInMemory};
  ManualClock clock{DateTime(2026, 1, 1)};
  SilentAudio audio;
  RecordingUrlOpener urls;
  std::unique_ptr<Engine> engine;
};

// Shared record of lifecycle calls, "name:Event".
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace engine::testing
