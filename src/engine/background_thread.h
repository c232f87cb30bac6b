// Work done ahead of need (drawing, looking things up) runs on threads that yield to the frame loop:
// on a busy machine the frame that shows comes first.
#pragma once

namespace engine {

// Lowers the calling thread's scheduling priority (where the system has one per thread).
void YieldToFrameLoop();

}  // namespace engine
