// Scenario scripts of any bytes run against a small host (an engine with one object and its store):
// each line runs or fails with its reason, never a crash. Inputs that would run long stretches of
// virtual time are skipped, so that each run stays short.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "automation/game_host.h"
#include "automation/scenario_runner.h"
#include "engine/game_object.h"
#include "engine/sqlite_preferences.h"
#include "engine/widgets.h"
#include "persistence/sealed_prefs.h"

namespace {

class SmallHost : public automation::GameHost {
 public:
  SmallHost() : sealed_(store_, [](int lo, int) { return lo; }) {
    engine::EngineServices services;
    services.preferences = &store_;
    services.clock = &clock_;
    services.audio = &audio_;
    services.urls = &urls_;
    engine_ = std::make_unique<engine::Engine>(services);
    engine_->RegisterScene("Small", [](engine::Scene& scene) {
      auto object = engine::GameObject::Create("Label");
      object->AddComponent<engine::UiText>().text = "label";
      scene.root().AddChild(std::move(object));
    });
    engine_->LoadScene("Small");
  }

  // Back to the state of a new host, without building the engine again.
  void Reset() {
    store_.DeleteAll();
    clock_.Set(kStart);
    engine_->LoadScene("Small");
  }

  engine::Engine& engine() override { return *engine_; }
  engine::ManualClock& clock() override { return clock_; }
  void Restart(bool) override { engine_->LoadScene("Small"); }
  void SetSealedInt(const std::string& key, int value) override { sealed_.SetInt(key, value); }
  void SetSealedString(const std::string& key, const std::string& value) override {
    sealed_.SetString(key, value);
  }
  int SealedInt(const std::string& key) override { return sealed_.GetInt(key); }
  std::string SealedString(const std::string& key) override { return sealed_.GetString(key); }
  engine::GameObject* NamedObject(const std::string&, int) override { return nullptr; }
  std::optional<engine::Value> Query(const std::string&, const std::string&) override { return std::nullopt; }
  bool SetService(const std::string&, const std::string&, std::string& reason) override {
    reason = "no services here";
    return false;
  }
  std::optional<engine::Image> Screenshot(int, int) override { return std::nullopt; }

 private:
  engine::SqlitePreferences store_{engine::SqlitePreferences::kInMemory};
  persistence::SealedPrefs sealed_;
  static inline const engine::DateTime kStart{2026, 12, 23, 9, 0, 0};
  engine::ManualClock clock_{kStart};
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  std::unique_ptr<engine::Engine> engine_;
};

// Whether some `wait` or `frames` line asks for more than a few frames.
bool RunsLong(const std::string& text) {
  std::istringstream lines(text);
  std::string command, line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string value;
    words >> command >> value;
    if ((command == "wait" || command == "frames") && std::strtod(value.c_str(), nullptr) > 2) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (RunsLong(text)) return 0;
  static SmallHost host;
  host.Reset();
  std::ostringstream out, errors;
  automation::ScenarioRunner runner(host, {"/nonexistent-v7-fuzz"}, out, errors);
  runner.RunText(text, "fuzz.scn");
  return 0;
}
