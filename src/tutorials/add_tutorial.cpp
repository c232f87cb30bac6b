// The tutorial components by name, each given the template objects it needs.
#include "tutorials/add_tutorial.h"

#include "tutorials/tutorial.h"
#include "tutorials/tutorial2.h"
#include "tutorials/tutorial3.h"
#include "tutorials/tutorial4_time_mode.h"
#include "tutorials/tutorial5_mirror_mode.h"
#include "tutorials/tutorial_hide.h"
#include "tutorials/tutorial_hint.h"
#include "tutorials/tutorial_lock.h"

namespace tutorials {

// Compares the name by content with each class's kTypeName, so the match is exact and
// case-sensitive, and the first hit adds one component to root. Only the Tutorial2 and
// Tutorial_Hide branches read places; for the other names its fields may stay empty.
engine::Component* AddTutorial(engine::GameObject& root, std::string_view component,
                               const TutorialPlaces& places) {
  if (component == Tutorial::kTypeName) return &root.AddComponent<Tutorial>();
  if (component == Tutorial2::kTypeName) {
    auto& tutorial = root.AddComponent<Tutorial2>();
    // Both references are set after AddComponent has returned, so code that runs inside that call
    // can't use them yet.
    tutorial.BaseLevel = places.BaseLevel;
    tutorial.TutoLevel = places.TutoLevel;
    return &tutorial;
  }
  if (component == Tutorial3::kTypeName) return &root.AddComponent<Tutorial3>();
  if (component == Tutorial_Hint::kTypeName) return &root.AddComponent<Tutorial_Hint>();
  if (component == Tutorial4_TimeMode::kTypeName) return &root.AddComponent<Tutorial4_TimeMode>();
  if (component == Tutorial5_MirrorMode::kTypeName) return &root.AddComponent<Tutorial5_MirrorMode>();
  if (component == Tutorial_Lock::kTypeName) return &root.AddComponent<Tutorial_Lock>();
  if (component == Tutorial_Hide::kTypeName) {
    auto& tutorial = root.AddComponent<Tutorial_Hide>();
    // HTurn too arrives only after the component is attached.
    tutorial.HTurn = places.HTurn;
    return &tutorial;
  }
  // No name matched: root has gained no component, and the caller must test for null before using
  // the result.
  return nullptr;
}

}  // namespace tutorials
