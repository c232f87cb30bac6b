// Template data -> objects: LevelManager, the mode components, the tiles with their MoveCtrl.
#include "stages/level_loader.h"

#include "board/mode_mirror.h"
#include "board/mode_time.h"
#include "board/tile_builder.h"
#include "engine/log.h"
#include "stages/level_manager.h"
#include "stages/move_ctrl.h"
#include "tutorials/add_tutorial.h"
#include "tutorials/tutorial_item_btn.h"

namespace stages {

namespace {

// The index restarts at 0 for each list, so BaseLevel's and TutoLevel's tiles are numbered
// independently.
void AddTiles(engine::GameObject& parent, const std::vector<puzzle::TileTemplate>& tiles) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    const puzzle::TileTemplate& t = tiles[i];
    auto tile = board::MakeTile({{static_cast<float>(t.x), static_cast<float>(t.y)},
                                 t.Reverse,
                                 t.MirrorModeNum,
                                 t.b_Freeze,
                                 t.b_Hide},
                                static_cast<int>(i));
    // These must be set before MoveCtrl::Start runs: it turns StartNumber into the drop delay (10
    // gives 0.3 s) and enters the tile in the hub's hint list. Hint positions count from 1, so
    // HintNum 3 lands at index 2, and 0 means no position.
    auto& move = tile->AddComponent<MoveCtrl>();
    move.StartNumber = t.StartNumber;
    move.HintNum = t.HintNum;
    move.HintNextNum = t.HintNextNum;
    parent.AddChild(std::move(tile));
  }
}

// Only the authored values go in here; LevelManager::Start may replace them for a marked account,
// adds the range bonus and copies the result to the hub. ScaleGroup stays unset, so Start scales
// the root itself.
void AddLevelManager(engine::GameObject& root, const puzzle::LevelManagerValues& values) {
  auto& manager = root.AddComponent<LevelManager>();
  manager.Star3Count = values.Star3Count;
  manager.Star2Count = values.Star2Count;
  manager.playCount = values.playCount;
  manager.b_BonusCoins = values.b_BonusCoins;
  manager.BonusHintNum = values.BonusHintNum;
  manager.MirrorMode = values.MirrorMode;
}

// Needs BaseLevel already attached to the root, since its children are read without a check once
// the level has a tutorial.
void AddTutorials(engine::GameObject& root, const puzzle::LevelTemplate& level,
                  const TutorialOverlay& overlay) {
  if (level.hasTutorialItemBtn) root.AddComponent<tutorials::Tutorial_ItemBtn>();
  if (!level.tutorial) return;
  tutorials::TutorialPlaces places;
  for (auto& child : root.children()) {
    if (child->name() == "BaseLevel") places.BaseLevel = engine::ObjectRef(child.get());
    if (child->name() == "TutoLevel") places.TutoLevel = engine::ObjectRef(child.get());
  }
  const auto& baseTiles = places.BaseLevel->children();
  // HTurn is an index into BaseLevel's tiles: with 20 tiles, 19 is the last one accepted, and 20
  // leaves places.HTurn unset.
  if (level.tutorial->HTurn < static_cast<int>(baseTiles.size()))
    places.HTurn = engine::ObjectRef(baseTiles[level.tutorial->HTurn].get());
  engine::Component* tutorial = tutorials::AddTutorial(root, level.tutorial->component, places);
  // The overlay is optional, and calling an empty std::function would throw.
  if (tutorial && overlay) overlay(root, *tutorial, *level.tutorial);
}

}  // namespace

std::shared_ptr<engine::GameObject> BuildLevel(const puzzle::LevelTemplate& level, const std::string& name,
                                               const TutorialOverlay& overlay) {
  auto root = engine::GameObject::Create(name);
  root->SetLocalPosition({static_cast<float>(level.position[0]), static_cast<float>(level.position[1]),
                          static_cast<float>(level.position[2])});
  AddLevelManager(*root, level.LevelManager);
  if (level.timeModeEndTime)
    root->AddComponent<board::Mode_Time>().EndTime = static_cast<float>(*level.timeModeEndTime);
  // Targets come from the base tiles alone; tutoTiles add none.
  if (level.hasModeMirror) {
    std::vector<board::MirrorTarget> targets;
    for (const auto& t : level.tiles)
      targets.push_back({{static_cast<float>(t.x), static_cast<float>(t.y)}, t.MirrorModeNum});
    board::BuildMirrorOverlay(*root, root->AddComponent<board::Mode_Mirror>(), targets);
  }
  // The tiles the stage is played with; a tutorial variant waits beside them, hidden.
  auto base = engine::GameObject::Create("BaseLevel");
  // Filled before the move below, which leaves base null.
  AddTiles(*base, level.tiles);
  root->AddChild(std::move(base));
  if (!level.tutoTiles.empty()) {
    auto tuto = engine::GameObject::Create("TutoLevel");
    tuto->SetActive(false);
    AddTiles(*tuto, level.tutoTiles);
    root->AddChild(std::move(tuto));
  }
  // Last, because it finds BaseLevel and TutoLevel by name among the root's children.
  AddTutorials(*root, level, overlay);
  return root;
}

// The loader keeps its own copy of the overlay, as it runs long after this call returns.
void RegisterLevelLoader(engine::Resources& resources, TutorialOverlay overlay) {
  resources.RegisterLoader("Prefab/",
                           [overlay](const std::string& text, const std::string& file,
                                     std::string& error) -> std::shared_ptr<engine::GameObject> {
                             puzzle::ParseResult parsed = puzzle::Parse(text, file);
                             // A template that fails to parse yields null, with the reason handed
                             // back through error.
                             if (!parsed.ok()) {
                               error = parsed.error;
                               return nullptr;
                             }
                             // The root is named after the file without folder or extension:
                             // Level12.json gives "Level12".
                             return BuildLevel(*parsed.level, std::filesystem::path(file).stem().string(),
                                               overlay);
                           });
}

// Stage 12 gives "Prefab/Level12", which falls under the "Prefab/" prefix registered above.
std::string LevelPath(int stageId) { return kLevelPrefix + std::to_string(stageId); }

}  // namespace stages
