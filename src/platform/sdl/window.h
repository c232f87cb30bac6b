// The game window: a portrait, resizable, letterboxed window that feeds the engine input and
// frames and draws its scene, until the player or the game closes it.
#pragma once

#include <string>

#include "engine/engine.h"

namespace platform {

struct WindowOptions {
  std::string title = "Vesprin 7";
  int width = 540, height = 960;  // window size in screen points (9:16)
  bool fullscreen = false;        // start in desktop fullscreen (F11 toggles)
  bool softwareRenderer = false;  // skip the hardware renderer
};

// Runs until the window is closed or the game asks to quit (the engine hears NotifyQuit either
// way). Gives the process exit status: 0 after a normal end, 1 (with an error in the log) when no
// window or renderer could be made.
int RunWindow(engine::Engine& engine, const WindowOptions& options);

}  // namespace platform
