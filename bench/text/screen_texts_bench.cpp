// What the texts of a text-heavy screen cost the first time they show: the screen is reached in
// a headless game, its text items are kept, and a renderer whose faces are already open (as they
// are once the menu has shown) makes them ready with no text made yet: fitting, line breaking,
// rasterizing and upload (blending them into a frame is left out). In English, Japanese and Korean,
// by the drawing thread alone and with the window's helper thread ("CPU" is the drawing thread's).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "engine/platform.h"
#include "engine/render_list.h"
#include "platform/sdl/draw_list_renderer.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window's first size

const char* kToMainMenu = "wait 5.2\npress GM.StartBtnOBJ\nwait 1\nexpect GM.GS == Main\n";
const char* kSignedIn =
    "call SelectMenu.SelectOptionBtn\nwait 2\nservice signin ask\npress SocialManager.AchievementBTN\nwait "
    "1.5\npress LocalServicePanels.SignInBtn\n"
    "wait 2\n";

// The script from the main menu to each screen, as the window tour plays it.
const std::map<std::string, std::string>& Screens() {
  static const std::map<std::string, std::string> screens{
      {"statistics", "call SelectMenu.SelectStatistics\nwait 2\n"},
      {"achievements", kSignedIn},
      {"leaderboard", std::string(kSignedIn) + "press LocalServicePanels.AchievementsCloseBtn\nwait 1\n"
                                               "press SocialManager.LeaderBoardBTN\nwait 2\n"},
      {"cloud",
       std::string(kSignedIn) +
           "press LocalServicePanels.AchievementsCloseBtn\nwait 1\n"
           "call SocialManager.SelectCloudMenu\nwait 1.5\npress SocialManager.CloudSaveBTN\nwait 2\n"},
      {"settings", "call SelectMenu.SelectOptionBtn\nwait 2\n"},
      {"shop", "call SelectMenu.SelectMarketBtn\nwait 2\n"},
  };
  return screens;
}

// The text items of `screen` in `language`, from a fresh headless game.
engine::DrawList ScreenTexts(const std::string& screen, const std::string& language) {
  const auto data = std::filesystem::temp_directory_path() / ("v7-bench-texts-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  app::GameOptions options;
  options.dataDirectory = data;
  options.resourceFolders = {app::BuiltInAssets()};
  options.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
  options.language = language;
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  app::Game game(options, audio, urls, nullptr);
  std::ostringstream out, errors;
  automation::ScenarioRunner runner(game, {}, out, errors);
  if (!runner.RunText(std::string(kToMainMenu) + Screens().at(screen), "bench"))
    throw std::runtime_error(errors.str());
  engine::DrawList list = engine::BuildDrawList(game.engine().scene());
  std::erase_if(list.items,
                [](const engine::DrawItem& item) { return item.kind != engine::DrawItem::Kind::Text; });
  std::filesystem::remove_all(data);
  return list;
}

// A software renderer on a window-sized surface.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// A few texts in both weights and several sizes, drawn first so that the faces are open.
engine::DrawList Opening() {
  engine::DrawList list;
  for (bool bold : {false, true})
    for (float size : {24.0f, 36.0f, 48.0f}) {
      engine::DrawItem item;
      item.kind = engine::DrawItem::Kind::Text;
      item.localMin = {-200, -40};
      item.localMax = {200, 40};
      item.toScreen = engine::Affine2::Translate(360, 640);
      item.text = "Vesprin 7";
      item.fontSize = size;
      item.bold = bold;
      list.items.push_back(item);
    }
  return list;
}

void BM_FirstShowOfScreenTexts(benchmark::State& state, const std::string& screen,
                               const std::string& language, platform::TextMaking making) {
  const engine::DrawList texts = ScreenTexts(screen, language);
  const engine::DrawList opening = Opening();
  for (auto _ : state) {
    state.PauseTiming();
    Target target;
    auto drawer = std::make_unique<platform::DrawListRenderer>(
        target.renderer, platform::PixelKeeping::kReleaseAfterUpload, platform::TextureDetail::kShownSize,
        platform::LargePictureInProgress::kShowLater, making);
    drawer->Draw(opening, language);
    state.ResumeTiming();
    drawer->Prepare(texts, language, [] { return false; });
    state.PauseTiming();
    drawer.reset();
    state.ResumeTiming();
  }
  state.counters["texts"] = static_cast<double>(texts.items.size());
}

const bool kRegistered = [] {
  for (const auto& [screen, script] : Screens())
    for (const char* language : {"en", "ja", "ko"})
      for (auto [making, name] : {std::pair{platform::TextMaking::kOnThisThread, "alone"},
                                  std::pair{platform::TextMaking::kWithAHelper, "helper"}})
        benchmark::RegisterBenchmark(
            ("BM_FirstShowOfScreenTexts/" + screen + "/" + language + "/" + name).c_str(),
            BM_FirstShowOfScreenTexts, screen, std::string(language), making)
            ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
