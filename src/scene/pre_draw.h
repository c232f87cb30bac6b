// Hands the sprites of the first screens to the window's pre-drawer, when there is one, so that
// their pixels are drawn on worker threads before those screens show.
#pragma once

#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace scene {

// What each of `first` shows once it is shown comes first, in turn, then what shows now (objects
// active from the root down), then the rest under each of `first` (hidden objects and pressed
// faces included), then everything under `last`, which the others' walks leave out. Null entries
// are skipped. Pictures shown at half their size or less are drawn ahead halved. From then on, the
// pictures of each screen said to show next (engine::ShowsNext) go ahead of the rest.
void PreDrawFirstScreens(engine::Scene& scene, const std::vector<const engine::GameObject*>& first = {},
                         const engine::GameObject* last = nullptr);

// Has the pre-drawer draw `pictures`, needed within a second or two, ahead of all else at their
// sizes (canvas units) as an image on `shownOn` shows them, through its scales.
void PreDrawSoon(const engine::GameObject& shownOn,
                 const std::vector<std::pair<engine::SpriteRef, engine::Vec2>>& pictures);

// Has the pre-drawer's workers synthesize the sound clips while the logo shows, so that the
// frame that builds scene "Main" finds them made.
void PrepareSoundsAhead(engine::Scene& scene);

}  // namespace scene
