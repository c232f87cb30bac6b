// Assembling the game for the page and answering the page's calls.
#include "platform/web/web_app.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>

#include "art/pre_drawer.h"
#include "automation/expression.h"
#include "engine/render_list.h"
#include "platform/sdl/letterbox.h"
#include "platform/web/browser_storage.h"

namespace platform {

namespace {

// The level templates and the other built-in files, packaged with the program.
constexpr const char* kAssets = "/assets";

// The canvas's pixels per reference pixel at start, as the game is letterboxed into it.
float CanvasScale() {
  int width = 0, height = 0;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
  return std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
}

app::GameOptions BrowserOptions(const std::string& language) {
  app::GameOptions options;
  options.dataDirectory = kBrowserDataDirectory;
  options.resourceFolders = {kAssets};
  options.language = language;
  options.seed = static_cast<uint64_t>(std::random_device{}());
  options.serviceOutcomes = services::Outcomes::ForWindow();
  // The page has one thread: boards are made on it, and art is drawn ahead in idle frames.
  options.boardThreads = false;
  options.preDrawWhenIdle = true;
  options.preDrawHeldBytes = size_t{32} << 20;
  options.preDrawHalved = true;
  options.preDrawScale = CanvasScale();
  options.storeFlush = engine::SqlitePreferences::Flush::kOnCommit;  // no thread for a background checkpoint
  return options;
}

bool Within(const engine::GameObject* object, const engine::GameObject* root) {
  for (; object; object = object->parent())
    if (object == root) return true;
  return false;
}

}  // namespace

std::unique_ptr<WebApp> WebApp::Open(const std::string& language) {
  // A browser has no system user (emscripten makes one up): the local game service then signs in
  // under its own name for the player.
  unsetenv("USER");
  unsetenv("LOGNAME");
  auto window = Window::Open({});
  if (!window) return nullptr;
  return std::unique_ptr<WebApp>(new WebApp(std::move(window), language));
}

WebApp::WebApp(std::unique_ptr<Window> window, const std::string& language)
    : window_(std::move(window)), game_(BrowserOptions(language), audio_, urls_, nullptr) {}

bool WebApp::Step() {
  const bool running = window_->Step(game_.engine());
  DrawAheadWhileIdle();
  SyncDataDirectoryIfChanged();
  return running;
}

// A frame in which nothing moves has time to spare: one of the pictures the next screens show is
// drawn then, so that the frame that shows them need not.
void WebApp::DrawAheadWhileIdle() {
  engine::Engine& engine = game_.engine();
  if (engine.Moving()) return;
  if (auto* drawer = engine.FindExtension<art::PreDrawer>()) drawer->DrawNext();
}

void WebApp::PressBack() { game_.engine().PressBackKey(); }

void WebApp::SetHidden(bool hidden) {
  game_.engine().SetPaused(hidden);
  if (hidden) SyncDataDirectoryIfChanged();
}

void WebApp::StartSound() { audio_.OpenNow(); }

std::string WebApp::Evaluate(const std::string& expression) {
  automation::Expressions expressions(game_);
  std::string error;
  const std::optional<engine::Value> value = expressions.Evaluate(expression, error);
  return value ? engine::ToText(*value) : "error: " + error;
}

std::optional<engine::Vec2> WebApp::ScreenPoint(const std::string& ref) {
  automation::Expressions expressions(game_);
  std::string error;
  const engine::GameObject* object = expressions.Object(ref, error);
  if (!object || !game_.engine().HasScene()) return std::nullopt;
  constexpr float kFar = std::numeric_limits<float>::max();
  engine::Vec2 low{kFar, kFar}, high{-kFar, -kFar};
  for (const engine::DrawItem& item : engine::BuildDrawList(game_.engine().scene()).items) {
    if (!Within(item.object, object)) continue;
    for (const engine::Vec2 corner : item.Corners()) {
      low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
      high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
  }
  if (low.x > high.x) return std::nullopt;
  return engine::Vec2{(low.x + high.x) / 2, (low.y + high.y) / 2};
}

}  // namespace platform
