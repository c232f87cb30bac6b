// Draws sprites (and makes other cached things) ahead of need on worker threads, so the frame
// that first shows them finds them ready. Kept beside the engine in the window; going away drops
// what is still queued.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "engine/image.h"

namespace art {

class PreDrawer : public engine::EngineExtension {
 public:
  struct Options {
    int workers = 1;  // 0: the host calls DrawNext instead
    // Pictures drawn ahead and not yet taken (a renderer lets go of what it uploads) hold at most
    // this many bytes of pixels, when not 0: a worker waits for room before drawing the next one.
    size_t heldBytes = 0;
    // The renderer shows a picture at half its size or less from its halved pixels.
    bool halvesSmall = false;
    float shownScale = 1;  // the renderer's pixels per canvas pixel (1: a window no larger than the canvas)
  };
  explicit PreDrawer(Options options);
  ~PreDrawer() override;
  PreDrawer(const PreDrawer&) = delete;
  PreDrawer& operator=(const PreDrawer&) = delete;

  // Queues the pictures never drawn yet, each once, after those already waiting (a picture drawn
  // and released since has its pixels in a texture).
  void Queue(const std::vector<engine::Picture>& pictures);
  // Queues the pictures of the screens likely shown next ahead of all else, in place of those
  // queued so before. They are held apart, in half the held bytes again, beside those drawn for
  // other hidden screens, and a worker waiting for room steps aside for them.
  void QueueFirst(const std::vector<engine::Picture>& pictures);
  // Queues pictures needed within a second or so ahead of everything waiting; they are drawn
  // whatever the bound on held pixels (what shows next is soon taken by the renderer).
  void QueueSoon(const std::vector<engine::Picture>& pictures);
  // Queues other work whose results are cached for later (sound clips, say).
  void Queue(std::function<void()> job);
  bool HalvesSmall() const { return halvesSmall_; }
  float ShownScale() const { return shownScale_; }
  // Waits until everything queued is drawn, or the rest waits for room (without workers: draws it).
  void Finish();
  // For a host without threads (no workers): does the next queued job, or draws the next picture
  // on this thread. False when nothing waits or the next picture finds no room among those held.
  bool DrawNext();

 private:
  struct Job {
    engine::Picture picture;  // drawn ahead, or else
    std::function<void()> work;
    bool coming = false;  // of a screen likely shown next
    bool soon = false;    // queued by QueueSoon
  };
  void Work();
  std::deque<Job>::iterator NextWithRoom();
  void Do(const Job& job, std::unique_lock<std::mutex>& lock);
  bool HasRoomFor(const Job& job);
  size_t ComingRank(const engine::Picture& picture) const;
  void MakeComingRoom(const engine::Picture& picture, size_t room);
  static size_t HeldBytes(std::vector<engine::Picture>& held);

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  std::vector<engine::Picture> held_;        // drawn ahead, perhaps released since
  std::vector<engine::Picture> heldComing_;  // the same, for coming screens
  // The place of each coming screen's picture in the order they were named: a picture of a
  // screen named earlier takes the room of those held for screens named later.
  std::unordered_map<const void*, size_t> comingRank_;
  bool halvesSmall_;
  float shownScale_;
  size_t heldBytes_;
  int busy_ = 0;
  int waitingForRoom_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Worker threads that leave a core or two to the frame loop and the audio.
int PreDrawWorkers();

}  // namespace art
