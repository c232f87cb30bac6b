// On Linux each thread has its own nice value; elsewhere this does nothing.
#include "engine/background_thread.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace {
[[maybe_unused]] constexpr int kNiceness = 5;  // about a third of the share of a normal thread
}

void YieldToFrameLoop() {
#ifdef __linux__
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + kNiceness);
#endif
}

}  // namespace engine
