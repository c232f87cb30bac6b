// Template data -> objects: LevelManager, the mode components, the tiles with their MoveCtrl.
#include "stages/level_loader.h"

#include "board/mode_mirror.h"
#include "board/mode_time.h"
#include "board/tile_builder.h"
#include "engine/log.h"
#include "stages/level_manager.h"
#include "stages/move_ctrl.h"

namespace stages {

namespace {

void AddTiles(engine::GameObject& parent, const std::vector<puzzle::TileTemplate>& tiles) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    const puzzle::TileTemplate& t = tiles[i];
    auto tile = board::MakeTile({{static_cast<float>(t.x), static_cast<float>(t.y)},
                                 t.Reverse,
                                 t.MirrorModeNum,
                                 t.b_Freeze,
                                 t.b_Hide},
                                static_cast<int>(i));
    auto& move = tile->AddComponent<MoveCtrl>();
    move.StartNumber = t.StartNumber;
    move.HintNum = t.HintNum;
    move.HintNextNum = t.HintNextNum;
    parent.AddChild(std::move(tile));
  }
}

void AddLevelManager(engine::GameObject& root, const puzzle::LevelManagerValues& values) {
  auto& manager = root.AddComponent<LevelManager>();
  manager.Star3Count = values.Star3Count;
  manager.Star2Count = values.Star2Count;
  manager.playCount = values.playCount;
  manager.b_BonusCoins = values.b_BonusCoins;
  manager.BonusHintNum = values.BonusHintNum;
  manager.MirrorMode = values.MirrorMode;
}

}  // namespace

std::shared_ptr<engine::GameObject> BuildLevel(const puzzle::LevelTemplate& level, const std::string& name) {
  auto root = engine::GameObject::Create(name);
  root->SetLocalPosition({static_cast<float>(level.position[0]), static_cast<float>(level.position[1]),
                          static_cast<float>(level.position[2])});
  AddLevelManager(*root, level.LevelManager);
  if (level.timeModeEndTime)
    root->AddComponent<board::Mode_Time>().EndTime = static_cast<float>(*level.timeModeEndTime);
  if (level.hasModeMirror) {
    std::vector<board::MirrorTarget> targets;
    for (const auto& t : level.tiles)
      targets.push_back({{static_cast<float>(t.x), static_cast<float>(t.y)}, t.MirrorModeNum});
    board::BuildMirrorOverlay(*root, root->AddComponent<board::Mode_Mirror>(), targets);
  }
  // The tiles the stage is played with; a tutorial variant waits beside them, hidden.
  auto base = engine::GameObject::Create("BaseLevel");
  AddTiles(*base, level.tiles);
  root->AddChild(std::move(base));
  if (!level.tutoTiles.empty()) {
    auto tuto = engine::GameObject::Create("TutoLevel");
    tuto->SetActive(false);
    AddTiles(*tuto, level.tutoTiles);
    root->AddChild(std::move(tuto));
  }
  return root;
}

void RegisterLevelLoader(engine::Resources& resources) {
  resources.RegisterLoader("Prefab/",
                           [](const std::string& text, const std::string& file,
                              std::string& error) -> std::shared_ptr<engine::GameObject> {
                             puzzle::ParseResult parsed = puzzle::Parse(text, file);
                             if (!parsed.ok()) {
                               error = parsed.error;
                               return nullptr;
                             }
                             return BuildLevel(*parsed.level, std::filesystem::path(file).stem().string());
                           });
}

std::string LevelPath(int stageId) { return kLevelPrefix + std::to_string(stageId); }

}  // namespace stages
