// Helpers shared by the stage list's hub operations and its page and stage buttons: the scroll
// table, page titles, the one-second window after a page change and the marker.
#pragma once

#include <string>

#include "board/game_manager.h"
#include "engine/component.h"
#include "engine/object_ref.h"

namespace stages {

inline constexpr int kStagesPerPage = 100;

// The list's vertical position (1 = top) that brings the stage at position `d` of its page into
// view; 0 or less (nothing stored) and anything past the page keep the top.
float ScrollPositionFor(int d);

// The stage list title of a page counted from 0: the localized word, then the page from 1.
std::string PageTitle(const board::GameManager& gm, int page);

// Both page fields, optionally the stored page, the title, and the star-load window opened.
void SetPage(board::GameManager& gm, int page, bool storePage);
// The steps every page change begins with: the page set, and the one-second window whose end
// `windowOwner` runs by its own `DelayStarLoad`.
template <class Owner>
void BeginPageChange(board::GameManager& gm, Owner& windowOwner, int page, bool storePage) {
  SetPage(gm, page, storePage);
  windowOwner.Invoke(&Owner::DelayStarLoad, 1.0);
}
// The steps every page change ends with: the list is the tab's content; arrows and marker refreshed.
void EndPageChange(board::GameManager& gm);

// Puts the marker on a stage button (its world position); an empty button leaves it where it is.
void MoveMarker(board::GameManager& gm, const engine::ObjectRef& button);

}  // namespace stages
