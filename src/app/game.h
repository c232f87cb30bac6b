// The assembled game: its stores in the data directory, the engine with the game's scenes, and
// what a scenario script needs to drive it.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/game_host.h"
#include "engine/engine.h"
#include "engine/frame_renderer.h"
#include "engine/platform.h"
#include "engine/sqlite_preferences.h"
#include "services/outcomes.h"

namespace app {

struct GameOptions {
  std::filesystem::path dataDirectory;
  std::optional<std::filesystem::path>
      cloudFolder;  // the saved-game slots; else "cloud" in the data directory
  std::vector<std::filesystem::path> resourceFolders;  // searched in order: --levels first
  std::string language = "en";
  std::optional<engine::DateTime> clockStart;  // a virtual local clock from here; else the system's
  uint64_t seed = 0;
  services::Outcomes serviceOutcomes = services::Outcomes::ForScenario();  // the window: ForWindow()
  int preDrawWorkers = 0;           // threads that draw the first screens' art ahead of need (the window)
  size_t preDrawHeldBytes = 0;      // a bound on pixels drawn ahead and not yet shown; 0: none
  bool preDrawHalved = false;       // the renderer shows small pictures from halved pixels (the window)
  bool preDrawWhenIdle = false;     // no threads: the host draws ahead in idle frames (the browser)
  float preDrawScale = 1;           // the renderer's pixels per canvas pixel (the browser's may be more)
  bool boardsInBackground = false;  // a stage never waits for its generated board (the window)
  bool boardThreads = true;         // false: generated boards are made on the game's thread (the browser)
  // The store's commits wait for the disk, or a thread of its own brings them there (not the browser).
  engine::SqlitePreferences::Flush storeFlush = engine::SqlitePreferences::Flush::kInBackground;
};

// The preferences store of a data directory (made when absent, its log file set beside it), opened on
// a thread of its own so that a slow disk holds up nothing else at start.
using StoreOpening = std::future<std::unique_ptr<engine::SqlitePreferences>>;
StoreOpening OpenStoreAhead(const std::filesystem::path& dataDirectory,
                            engine::SqlitePreferences::Flush flush);

class Game : public automation::GameHost {
 public:
  // `store`, when given, is the first boot's store, opened ahead by OpenStoreAhead.
  Game(GameOptions options, engine::AudioOutput& audio, engine::UrlOpener& urls,
       engine::FrameRenderer* renderer, StoreOpening store = {});
  ~Game() override;

  engine::Engine& engine() override { return *engine_; }
  engine::ManualClock& clock() override { return manualClock_; }
  void Restart(bool killed) override;

  void SetSealedInt(const std::string& key, int value) override;
  void SetSealedString(const std::string& key, const std::string& value) override;
  int SealedInt(const std::string& key) override;
  std::string SealedString(const std::string& key) override;

  engine::GameObject* NamedObject(const std::string& kind, int number) override;
  std::optional<engine::Value> Query(const std::string& what, const std::string& argument) override;
  bool SetService(const std::string& name, const std::string& outcome, std::string& reason) override;
  std::optional<engine::Image> Screenshot(int width, int height) override;

  // A test hook given the preferences store now and each time a restart opens it again.
  void SetStoreHook(std::function<void(engine::SqlitePreferences&)> hook);

 private:
  void Boot();
  void Shutdown();
  engine::GameObject* CurrentTile(int number);

  GameOptions options_;
  engine::AudioOutput& audio_;
  engine::UrlOpener& urls_;
  engine::FrameRenderer* renderer_;
  engine::SystemClock systemClock_;
  engine::ManualClock manualClock_{engine::DateTime()};
  StoreOpening storeAhead_;
  std::unique_ptr<engine::SqlitePreferences> preferences_;
  std::function<void(engine::SqlitePreferences&)> storeHook_;
  std::unique_ptr<engine::Engine> engine_;
  int boots_ = 0;
  // The platform services' answers and the record of calls to them outlast restarts, like the platform.
  services::Outcomes serviceOutcomes_;
  services::CallLog serviceCalls_;
};

// The data directory: $XDG_DATA_HOME/vesprin7, else ~/.local/share/vesprin7.
std::filesystem::path DefaultDataDirectory();
// The built-in assets folder (the level templates live in its Prefab folder): $V7_ASSETS_DIR, else
// the installed data directory beside the program, else the source tree's assets.
std::filesystem::path BuiltInAssets();
// The window's icon: the installed one, else the one drawn in the build tree.
std::filesystem::path WindowIcon();
// The system language from the locale environment, as a two-letter code ("en" when unset).
std::string SystemLanguage();

}  // namespace app
