// Draws sprites (and makes other cached things) ahead of need on worker threads, so the frame
// that first shows them finds them ready. Kept beside the engine in the window; going away drops
// what is still queued.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/image.h"

namespace art {

class PreDrawer : public engine::EngineExtension {
 public:
  explicit PreDrawer(int workers);
  ~PreDrawer() override;
  PreDrawer(const PreDrawer&) = delete;
  PreDrawer& operator=(const PreDrawer&) = delete;

  // Queues the sprites never drawn yet, each once, after those already waiting (a sprite drawn
  // and released since has its pixels in a texture).
  void Queue(const std::vector<engine::SpriteRef>& sprites);
  // Queues other work whose results are cached for later (sound clips, say).
  void Queue(std::function<void()> job);
  // Waits until everything queued is drawn.
  void Finish();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Worker threads that leave a core or two to the frame loop and the audio.
int PreDrawWorkers();

}  // namespace art
