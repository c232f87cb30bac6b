// vesprin7: the game in a window, or headless under a scenario script.
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <optional>
#include <string>

#include "app/game.h"
#include "art/pre_drawer.h"
#include "automation/scenario_runner.h"
#include "engine/background_thread.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/sdl/font_files.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/window.h"
#include "scene/scenes.h"

namespace {

constexpr const char* kUsage =
    "Usage: vesprin7 [options]\n"
    "A hexagon lights-out puzzle game.\n\n"
    "  --data DIR              data directory (default $XDG_DATA_HOME/vesprin7)\n"
    "  --levels DIR            level templates searched before the built-in ones\n"
    "  --cloud DIR             the cloud save's folder, e.g. a synced one (default DATA/cloud)\n"
    "  --lang CODE             language (en, ko, ja, ...; default from the locale)\n"
    "  --headless              run without a window (needs --script)\n"
    "  --script FILE           run a scenario script on a virtual clock\n"
    "  --window                with --script: play it in the window on the real clock\n"
    "  --clock \"YYYY-MM-DD HH:MM:SS\"  the local clock at start (headless)\n"
    "  --seed N                random numbers\n"
    "  --screenshot-dir DIR    where the script's screenshots go\n"
    "  --screenshot            render offscreen (no display needed)\n"
    "  --help, --version\n";

struct CommandLine {
  app::GameOptions game;
  std::optional<std::filesystem::path> data;
  std::optional<std::filesystem::path> script;
  std::filesystem::path screenshots = ".";
  bool headless = false;
  bool window = false;  // a script plays in the window
};

bool ParseSeed(const std::string& text, uint64_t& seed) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, seed);
  return error == std::errc() && stop == end && !text.empty();
}

// Parses the options; returns an exit status when the program should stop at once.
std::optional<int> Parse(int argc, char** argv, CommandLine& cl) {
  cl.game.language = app::SystemLanguage();
  cl.game.seed = static_cast<uint64_t>(std::random_device{}());
  std::vector<std::filesystem::path> levels;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> v;
    if (arg == "--help") return std::cout << kUsage, 0;
    if (arg == "--version") return std::cout << "vesprin7 " << V7_VERSION << "\n", 0;
    if (arg == "--headless")
      cl.headless = true;
    else if (arg == "--window")
      cl.window = true;
    else if (arg == "--screenshot")
      continue;  // scripts always render their screenshots offscreen
    else if ((arg == "--data") && (v = value()))
      cl.data = *v;
    else if (arg == "--levels" && (v = value()))
      levels.push_back(*v);
    else if (arg == "--cloud" && (v = value()))
      cl.game.cloudFolder = *v;
    else if (arg == "--lang" && (v = value()))
      cl.game.language = *v;
    else if (arg == "--script" && (v = value()))
      cl.script = *v;
    else if (arg == "--screenshot-dir" && (v = value()))
      cl.screenshots = *v;
    else if (arg == "--seed" && (v = value())) {
      if (!ParseSeed(*v, cl.game.seed))
        return std::cerr << "vesprin7: --seed needs a whole number from 0 to 18446744073709551615\n", 2;
    } else if (arg == "--clock" && (v = value())) {
      cl.game.clockStart = engine::DateTime::ParseIso(*v);
      if (!cl.game.clockStart) return std::cerr << "vesprin7: --clock needs \"YYYY-MM-DD HH:MM:SS\"\n", 2;
    } else {
      std::cerr << "vesprin7: unknown or incomplete option " << arg << "\n" << kUsage;
      return 2;
    }
  }
  levels.push_back(app::BuiltInAssets());
  cl.game.resourceFolders = levels;
  if (cl.headless && !cl.script) return std::cerr << "vesprin7: --headless needs --script FILE\n", 2;
  if (cl.window && (!cl.script || cl.headless || cl.game.clockStart))
    return std::cerr << "vesprin7: --window needs --script FILE, and no --headless or --clock\n", 2;
  return std::nullopt;
}

int RunScript(CommandLine& cl) {
  std::filesystem::path temporary;
  if (!cl.data) {
    // A scenario gets a fresh data directory of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "vesprin7-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::cerr << "vesprin7: cannot make a data directory\n", 1;
    temporary = pattern;
    cl.data = temporary;
  }
  cl.game.dataDirectory = *cl.data;
  if (!cl.game.clockStart) cl.game.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  platform::OffscreenRenderer renderer;
  bool ok = false;
  {
    app::Game game(cl.game, audio, urls, &renderer);
    automation::ScenarioRunner runner(game, {cl.screenshots}, std::cout, std::cerr);
    ok = runner.RunFile(*cl.script);
  }
  if (!temporary.empty()) std::filesystem::remove_all(temporary);
  return ok ? 0 : 1;
}

// Work of the start that needs no window, on threads of its own: the store opens and fontconfig
// finds the fonts while the window opens; the logo's dearest pictures are drawn once it shows (drawn
// sooner, they slow the window's own opening).
struct HeadStart {
  app::StoreOpening store;
  std::vector<std::future<void>> jobs;  // the fonts' look-up, the logo's pictures
};

// What the window and the logo's first frame wait for runs at the frame loop's own priority: on a
// busy machine a thread below it would hold the loop up. A picture that shows once it is ready
// (the backdrop) yields.
enum class Awaited { kYes, kNo };

std::future<void> Ahead(std::function<void()> work, Awaited awaited) {
  return std::async(std::launch::async, [work = std::move(work), awaited] {
    if (awaited == Awaited::kNo) engine::YieldToFrameLoop();
    work();
  });
}

HeadStart StartAhead(const app::GameOptions& game) {
  HeadStart ahead{.store = app::OpenStoreAhead(game.dataDirectory, game.storeFlush), .jobs = {}};
  ahead.jobs.push_back(Ahead(platform::LocateAll, Awaited::kYes));
  return ahead;
}

void DrawLogoAhead(HeadStart& ahead, float shownScale) {
  const scene::LogoPictures pictures = scene::LogoPicturesToDrawFirst(shownScale);
  for (const engine::Picture& picture : pictures.awaited)
    ahead.jobs.push_back(Ahead([picture] { picture.DrawAhead(); }, Awaited::kYes));
  // Marked at once, so that a first frame that comes before its thread starts leaves it out too.
  pictures.backdrop.ExpectDrawingAhead();
  ahead.jobs.push_back(Ahead([picture = pictures.backdrop] { picture.DrawAhead(); }, Awaited::kNo));
}

// A script played in the window on the real clock (its screenshots are rendered offscreen, at the
// canvas's size in the window).
int PlayInWindow(platform::Window& window, const CommandLine& cl, engine::AudioOutput& audio,
                 engine::UrlOpener& urls, app::StoreOpening store) {
  platform::OffscreenRenderer screenshots;
  app::Game game(cl.game, audio, urls, &screenshots, std::move(store));
  bool open = true;
  const auto realTime = [&](double seconds) { return open = window.RunFor(game.engine(), seconds); };
  // Screenshots at the size the canvas shows in the window, to set beside captures of it.
  const float scale = window.CanvasScale();
  const automation::ScenarioOptions options{.screenshotDirectory = cl.screenshots,
                                            .screenshotWidth = static_cast<int>(std::lround(720 * scale)),
                                            .screenshotHeight = static_cast<int>(std::lround(1280 * scale)),
                                            .realTime = realTime};
  automation::ScenarioRunner runner(game, options, std::cout, std::cerr);
  const bool ok = runner.RunFile(*cl.script);
  if (open) game.engine().NotifyQuit();
  return ok ? 0 : 1;
}

int RunWindow(CommandLine& cl) {
  cl.game.dataDirectory = cl.data.value_or(app::DefaultDataDirectory());
  cl.game.serviceOutcomes = services::Outcomes::ForWindow();  // the player is asked to sign in
  // The window comes first, so that something shows while the sound device and the game get ready.
  HeadStart ahead = StartAhead(cl.game);
  const auto placementFile = cl.game.dataDirectory / "window.json";
  auto window = platform::Window::Open({.placement = platform::LoadPlacement(placementFile),
                                        .icon = app::WindowIcon(),
                                        .textHelper = true,
                                        .language = cl.game.language});
  if (!window) return 1;
  DrawLogoAhead(ahead, window->CanvasScale());
  platform::MixerAudio audio;
  platform::DesktopUrlOpener urls;
  cl.game.preDrawWorkers = art::PreDrawWorkers();
  cl.game.preDrawHeldBytes = size_t{8} << 20;
  cl.game.preDrawHalved = true;
  cl.game.preDrawScale = window->CanvasScale();
  cl.game.boardsInBackground = true;
  if (cl.script) return PlayInWindow(*window, cl, audio, urls, std::move(ahead.store));
  app::Game game(cl.game, audio, urls, nullptr, std::move(ahead.store));
  window->Run(game.engine());
  platform::SavePlacement(window->Placement(), placementFile);
  return 0;
}

// Pictures and textures of a few hundred kilobytes and more go back to the system when freed: a
// fixed threshold keeps glibc from raising it after the first large free and holding them instead.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  ReturnLargeBlocksWhenFreed();
  CommandLine cl;
  if (auto status = Parse(argc, argv, cl)) return *status;
  return cl.script && !cl.window ? RunScript(cl) : RunWindow(cl);
}
