// Boot, restart and the scenario host's view of the game.
#include "app/game.h"

#include <cstdlib>

#include "art/pre_drawer.h"
#include "board/game_manager.h"
#include "economy/select_skin.h"
#include "endless/board_worker.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render_list.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "scene/scenes.h"
#include "services/platform_services.h"
#include "stages/level_list.h"
#include "stages/stage_select.h"

namespace app {

using persistence::Sealed;

namespace {

// The directory is created before the log and the database are opened, since both files live
// inside it. A failure to create it lands in `ec` and does not stop the opening here.
std::unique_ptr<engine::SqlitePreferences> OpenStore(const std::filesystem::path& dataDirectory,
                                                     engine::SqlitePreferences::Flush flush) {
  std::error_code ec;
  std::filesystem::create_directories(dataDirectory, ec);
  engine::log::SetFile(dataDirectory / "vesprin7.log");
  return std::make_unique<engine::SqlitePreferences>(dataDirectory / "preferences.db", flush);
}

}  // namespace

// The lambda copies the path, so the caller's may go away while the store opens on its own thread.
// An exception thrown there is kept in the future and comes out of the get() in Boot.
StoreOpening OpenStoreAhead(const std::filesystem::path& dataDirectory,
                            engine::SqlitePreferences::Flush flush) {
  // At the loop's own priority: the game waits for the store before the logo's first frame.
  return std::async(std::launch::async, [dataDirectory, flush] { return OpenStore(dataDirectory, flush); });
}

Game::Game(GameOptions options, engine::AudioOutput& audio, engine::UrlOpener& urls,
           engine::FrameRenderer* renderer, StoreOpening store)
    : options_(std::move(options)),
      audio_(audio),
      urls_(urls),
      renderer_(renderer),
      storeAhead_(std::move(store)),
      serviceOutcomes_(options_.serviceOutcomes) {
  // Set here and not in Boot, so a restart does not turn the manual clock back to its start; it
  // must precede Boot, which hands the clock to the engine.
  if (options_.clockStart) manualClock_.Set(*options_.clockStart);
  Boot();
}

Game::~Game() { Shutdown(); }

void Game::Boot() {
  // get() empties the future, so a store opened ahead serves the first boot only; each later boot
  // opens its own from the options.
  preferences_ =
      storeAhead_.valid() ? storeAhead_.get() : OpenStore(options_.dataDirectory, options_.storeFlush);
  // Runs before the engine exists, so changes the hook makes to the store are in place when the
  // first scene loads.
  if (storeHook_) storeHook_(*preferences_);

  engine::EngineServices services;
  services.preferences = preferences_.get();
  services.clock = options_.clockStart ? static_cast<engine::LocalClock*>(&manualClock_) : &systemClock_;
  services.audio = &audio_;
  services.urls = &urls_;
  services.language = options_.language;
  services.dataDirectory = options_.dataDirectory;
  services.resourceFolders = options_.resourceFolders;
  // Each boot gets a seed one higher than the last: with a seed of 40 and boots_ at 2, this boot
  // takes 42 and the next 43.
  services.seed = options_.seed + static_cast<uint64_t>(boots_++);
  engine_ = std::make_unique<engine::Engine>(services);
  auto& platform = ::services::LocalPlatform::Install(*engine_, serviceOutcomes_, serviceCalls_);
  if (options_.cloudFolder) platform.SetCloudFolder(*options_.cloudFolder);
  if (options_.preDrawWorkers > 0 || options_.preDrawWhenIdle)
    engine_->AddExtension(std::make_unique<art::PreDrawer>(art::PreDrawer::Options{
        .workers = options_.preDrawWorkers,
        .heldBytes = options_.preDrawHeldBytes,
        .halvesSmall = options_.preDrawHalved,
        .shownScale = options_.preDrawScale,
    }));
  using endless::BoardWorker;
  // Turning boardThreads off wins over boardsInBackground, which matters only when threads are in
  // use.
  const BoardWorker::Waiting waiting = !options_.boardThreads        ? BoardWorker::Waiting::kOnThisThread
                                       : options_.boardsInBackground ? BoardWorker::Waiting::kNever
                                                                     : BoardWorker::Waiting::kAllowed;
  engine_->AddExtension(std::make_unique<BoardWorker>(waiting));
  // Registration comes first because the scene is loaded by name.
  scene::RegisterScenes(*engine_);
  engine_->LoadScene(scene::kLogoScene);
}

// The engine goes first: it was given a bare pointer to the preferences, which must outlive it.
void Game::Shutdown() {
  engine_.reset();
  preferences_.reset();
}

// A killed restart skips the pause and quit notices, so the next boot finds only what had already
// reached the store. Either way the old engine and store are gone before Boot opens new ones.
void Game::Restart(bool killed) {
  if (!killed) {
    engine_->SetPaused(true);
    engine_->NotifyQuit();
  }
  Shutdown();
  Boot();
}

// The hook is applied at once to the open store and again at every boot; an empty function removes
// it.
void Game::SetStoreHook(std::function<void(engine::SqlitePreferences&)> hook) {
  storeHook_ = std::move(hook);
  if (storeHook_) storeHook_(*preferences_);
}

void Game::SetSealedInt(const std::string& key, int value) { Sealed(*engine_).SetInt(key, value); }
void Game::SetSealedString(const std::string& key, const std::string& value) {
  Sealed(*engine_).SetString(key, value);
}
// A key that was never set reads as 0, the same as a stored 0.
int Game::SealedInt(const std::string& key) { return Sealed(*engine_).GetInt(key, 0); }
std::string Game::SealedString(const std::string& key) { return Sealed(*engine_).GetString(key, ""); }

namespace {

// The first object of the scene whose component of class C matches.
template <class C, class Match>
engine::GameObject* FindByComponent(engine::Scene& scene, const Match& matches) {
  engine::GameObject* found = nullptr;
  engine::Scene::Walk(scene.root(), [&](engine::GameObject& o) {
    // The walk goes on after a match, so the test of `found` is what keeps the first one.
    if (auto* c = o.GetComponent<C>(); !found && c && matches(*c)) found = &o;
  });
  return found;
}

}  // namespace

// Tile N of the current level object in its template's order, among the variant that is shown.
engine::GameObject* Game::CurrentTile(int number) {
  auto* hub = engine_->scene().FindObjectOfType<board::GameManager>();
  engine::GameObject* level = hub ? hub->CurrentLevelOBJ.get() : nullptr;
  if (!level || number < 0) return nullptr;
  int index = 0;
  engine::GameObject* found = nullptr;
  engine::Scene::Walk(*level, [&](engine::GameObject& o) {
    // The counter moves only for live objects tagged "Hexagon", because && stops at the first
    // failed test. With a shown, a hidden and two more shown tiles, number 2 is the fourth object.
    // A number past the last tile gives null.
    if (!found && o.IsLive() && o.tag() == "Hexagon" && index++ == number) found = &o;
  });
  return found;
}

engine::GameObject* Game::NamedObject(const std::string& kind, int number) {
  engine::Scene& scene = engine_->scene();
  if (kind == "stagebtn")
    return FindByComponent<stages::StageSelect>(scene,
                                                [&](const auto& b) { return b.CurrentStage == number; });
  if (kind == "pagebtn")
    return FindByComponent<stages::LevelList>(scene, [&](const auto& b) { return b.ListNum == number; });
  if (kind == "skinbtn")
    return FindByComponent<economy::SelectSkin>(scene, [&](const auto& b) { return b.SkinNum == number; });
  if (kind == "tile") return CurrentTile(number);
  return nullptr;
}

// The platform is asked first, and its answer hides the one below. No value means that nobody
// knows the question, while a "sound" of -1 means there is no hub or audio source to ask.
std::optional<engine::Value> Game::Query(const std::string& what, const std::string& argument) {
  if (auto* platform = engine_->FindExtension<services::LocalPlatform>())
    if (auto answer = platform->Query(what, argument)) return answer;
  auto* hub = engine_->scene().FindObjectOfType<board::GameManager>();
  if (what == "sound")
    return engine::Value(static_cast<double>(hub && hub->AS ? hub->AS->lastClipIndex : -1));
  return std::nullopt;
}

bool Game::SetService(const std::string& name, const std::string& outcome, std::string& reason) {
  if (auto* platform = engine_->FindExtension<services::LocalPlatform>())
    return platform->Configure(name, outcome, reason);
  reason = "no service named " + name;
  return false;
}

// A game built without a renderer, as in headless runs, has no picture to give.
std::optional<engine::Image> Game::Screenshot(int width, int height) {
  if (!renderer_) return std::nullopt;
  return renderer_->Render(engine::BuildDrawList(engine_->scene()), engine_->language(), width, height);
}

std::filesystem::path DefaultDataDirectory() {
  // An empty variable counts as unset. With neither variable usable, the path is relative to the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vesprin7";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/vesprin7";
}

namespace {

// The installed data directory (bin/../share/vesprin7 of the running program), when it is there.
std::optional<std::filesystem::path> InstalledData() {
  // The error_code overloads keep a failed lookup from throwing; it simply counts as not
  // installed.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  const std::filesystem::path data = (program.parent_path() / V7_DATA_FROM_BINARY).lexically_normal();
  // Looking for the Prefab folder, not just the directory, keeps an unrelated or empty one from
  // being taken for the data.
  if (!std::filesystem::is_directory(data / "Prefab", error)) return std::nullopt;
  return data;
}

}  // namespace

// The environment wins, then the installed data, then the path fixed at build time.
std::filesystem::path BuiltInAssets() {
  if (const char* dir = std::getenv("V7_ASSETS_DIR"); dir && *dir) return dir;
  return InstalledData().value_or(V7_ASSETS_DIR);
}

std::filesystem::path WindowIcon() {
  if (const auto data = InstalledData()) return *data / "icon.png";
  return V7_BUILD_ICON;
}

std::string SystemLanguage() {
  // The first variable that is not empty decides alone: LC_ALL=C gives "en" even when LANG names
  // Korean.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string locale = value;
    // Tested before the cut below, which would turn "C.UTF-8" into the language "C".
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
    // "ko_KR.UTF-8" becomes "ko"; a name with no separator, such as "ja", is kept whole because
    // substr accepts npos as its length.
    return locale.substr(0, locale.find_first_of("_.@"));
  }
  return "en";
}

}  // namespace app
