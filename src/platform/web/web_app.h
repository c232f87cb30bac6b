// The game in a browser page: the SDL window on the page's canvas, sound that starts with the
// player's first touch, links in new tabs, the data directory kept in IndexedDB, and what the page
// asks of the game (the back key, hiding, and scenario expressions for the page's tests).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/math.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/window.h"
#include "platform/web/browser_url_opener.h"

namespace platform {

class WebApp {
 public:
  // Opens the window and builds the game; null (with an error in the log) when no window could be had.
  static std::unique_ptr<WebApp> Open(const std::string& language);

  // One animation frame: events, a game frame, a drawing when needed, and the write-back of the
  // data directory when the frame changed it. False once the game has ended.
  bool Step();

  void PressBack();
  void SetHidden(bool hidden);
  void StartSound();

  // The value of a scenario expression as text, or "error: ..." (see docs/automation.md).
  std::string Evaluate(const std::string& expression);
  // The middle of what object REF shows, in reference pixels (720 x 1280, y down); empty when it
  // names no object or the object shows nothing.
  std::optional<engine::Vec2> ScreenPoint(const std::string& ref);

 private:
  WebApp(std::unique_ptr<Window> window, const std::string& language);
  void DrawAheadWhileIdle();

  std::unique_ptr<Window> window_;
  MixerAudio audio_{MixerAudio::Opening::kOnCall};
  BrowserUrlOpener urls_;
  app::Game game_;
};

}  // namespace platform
