// Threads kept for drawing pictures off the thread that needs them, shared by every part that
// does so: started as work comes, at most twice MostDrawingThreads() (as many for work painted
// behind the frames as for helpers of pictures drawn together), and kept for the run.
#pragma once

#include <functional>
#include <future>

namespace engine {

// Runs `work` on a kept drawing thread, in the order given, as soon as one is free; the future
// is ready once it ran. Where threads cannot be made (MostDrawingThreads() < 2) it runs at once,
// on this thread.
std::future<void> OnDrawingThread(std::function<void()> work);

}  // namespace engine
