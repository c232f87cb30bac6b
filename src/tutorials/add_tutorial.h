// Attaches a tutorial component to a level template's root by its class name.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object_ref.h"

namespace tutorials {

// The template's objects a tutorial works on.
struct TutorialPlaces {
  engine::ObjectRef BaseLevel, TutoLevel;  // the normal tiles and the tutorial variant
  engine::ObjectRef HTurn;                 // the hidden tile Tutorial_Hide explains
};

// Null for a name that is not a tutorial component.
engine::Component* AddTutorial(engine::GameObject& root, std::string_view component,
                               const TutorialPlaces& places);

}  // namespace tutorials
