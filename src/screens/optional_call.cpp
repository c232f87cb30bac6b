// By-name access to routines that other parts provide.
#include "screens/optional_call.h"

namespace screens {

bool StartIfPresent(engine::Component* owner, std::string_view routine) {
  if (!owner || !owner->Type().routines.contains(routine)) return false;
  owner->StartCoroutine(routine);
  return true;
}

}  // namespace screens
