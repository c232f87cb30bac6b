// vesprin7 in a browser: the page (web/index.html) starts it with the player's language once the
// data directory, the fonts and the level templates are in place; the browser's animation
// callback then runs one loop turn per display frame.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/image.h"
#include "platform/web/web_app.h"

namespace {

std::unique_ptr<platform::WebApp> game;

void Step() {
  static bool drawn = false;
  if (game && !game->Step()) {
    emscripten_cancel_main_loop();
    game.reset();
  }
  // For the page's start-up timing: the first frame is on the canvas.
  if (!drawn) EM_ASM(performance.mark("v7-first-frame"));
  drawn = true;
}

}  // namespace

// What the page calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE void v7_back() {
  if (game) game->PressBack();
}

EMSCRIPTEN_KEEPALIVE void v7_set_hidden(int hidden) {
  if (game) game->SetHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void v7_start_sound() {
  if (game) game->StartSound();
}

// The returned text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* v7_evaluate(const char* expression) {
  static std::string text;
  text = game ? game->Evaluate(expression) : "error: the game is not running";
  return text.c_str();
}

// "x,y" in reference pixels, or "" when REF shows nothing.
EMSCRIPTEN_KEEPALIVE const char* v7_screen_point(const char* ref) {
  static std::string text;
  const auto point = game ? game->ScreenPoint(ref) : std::nullopt;
  text = point ? std::to_string(point->x) + "," + std::to_string(point->y) : "";
  return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  const std::string language = argc > 1 ? argv[1] : "en";
  engine::LimitDrawingThreads(1);  // the page has one thread
  game = platform::WebApp::Open(language);
  if (!game) std::abort();  // the page tells the player (Module.onAbort); the log says why
  emscripten_set_main_loop(Step, 0, false);
  return 0;
}
