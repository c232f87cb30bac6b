// Checks of committed templates: each stage on its own, and the tutorial plan across the stages.
#pragma once

#include <string>
#include <vector>

#include "puzzle/level_template.h"

namespace levelgen {

// Everything wrong with one stage's template (empty when it is fine): solvable within its own
// `playCount` (so also within its budget after the range bonus), `Star3Count` the proven minimum, hint
// positions gap-free, valid in order and as short as the minimum, the board the same at every board scale and
// inside the board area, the entry wave over before the board takes taps, mode and tutorial data
// consistent.
std::vector<std::string> CheckStage(const puzzle::LevelTemplate& level);

// Problems with the order of tutorials and first appearances of features over stages 1, 2, ...
std::vector<std::string> CheckPlan(const std::vector<puzzle::LevelTemplate>& levels);

}  // namespace levelgen
