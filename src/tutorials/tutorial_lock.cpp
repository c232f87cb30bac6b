// Lock: the free hint playback after the explanation.
#include "tutorials/tutorial_lock.h"

#include <algorithm>

namespace tutorials {

void Tutorial_Lock::Closed() {
  // Hint taps already bought stay open; the playback itself keeps within the solution.
  GM->OpenHintNum = std::max(GM->OpenHintNum, kFreeHintTaps);
  GM->SelectHintItem_Use2();
}

}  // namespace tutorials
