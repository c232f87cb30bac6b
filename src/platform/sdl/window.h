// The game window: a portrait, resizable, letterboxed window that feeds the engine input and
// frames and draws its scene, until the player or the game closes it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/sdl/window_placement.h"

namespace platform {

struct WindowOptions {
  std::string title = "Vesprin 7";
  WindowPlacement placement;
  std::filesystem::path icon;     // a PNG for the window's icon, when there is one
  bool softwareRenderer = false;  // skip the hardware renderer
  bool textHelper = false;        // a helper thread makes new texts too (desktop; needs threads)
  std::string language;           // whose faces are opened ahead on threads (needs threads); none when empty
};

class WindowLoop;

class Window {
 public:
  // Opens the window and shows its background at once, before the game is built; null (with an
  // error in the log) when no window, renderer or font could be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs the game in the window until it is closed or the game asks to quit (the engine hears
  // NotifyQuit either way).
  void Run(engine::Engine& engine);
  // For a host that owns the frame timing (a browser's animation callback): one turn of the loop
  // that never waits, with the waiting events, one frame and a drawing when the picture changed.
  // Game time follows real time here even when frames come slowly (up to a second a frame).
  // False once the game is to close (the engine has heard NotifyQuit then).
  bool Step(engine::Engine& engine);
  // Runs the game in the window for `seconds` of real time, as Run does (a script playing in the
  // window). False once the window is closed (the engine has heard NotifyQuit then).
  bool RunFor(engine::Engine& engine, double seconds);
  // The window's placement now: its size and position as they were before going fullscreen.
  WindowPlacement Placement() const;
  // Output pixels per canvas pixel now: how large the art shows (half size or less is drawn halved).
  float CanvasScale() const;

 private:
  struct Parts;
  explicit Window(std::unique_ptr<Parts> parts);
  WindowLoop& LoopOf(engine::Engine& engine);
  void NoteWindowedPlacement();
  std::unique_ptr<Parts> parts_;
};

// Opens a window and runs the engine in it. Gives the process exit status: 0 after a normal end,
// 1 (with an error in the log) when no window, renderer or font could be had.
int RunWindow(engine::Engine& engine, const WindowOptions& options);

}  // namespace platform
