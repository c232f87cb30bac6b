// Stage and plan checks shared by the command-line tool and the tests.
#include "levelgen/checks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "levelgen/board.h"
#include "levelgen/generator.h"
#include "levelgen/solver.h"

namespace levelgen {
namespace {

// The board area of a 9:16 window below the top bar and above the item buttons, in world units,
// and the drawn size of a tile before the board scale.
constexpr double kBoardAreaWidth = 11.0;
constexpr double kBoardAreaHeight = 12.5;
constexpr double kTileWidth = 2.0;
constexpr double kTileHeight = 2.31;
// The latest `StartNumber` whose tile rests (0.5 s + StartNumber x 0.03 s) before taps at 2.0 s.
constexpr int kLastRestingStartNumber = 33;

using puzzle::LevelTemplate;
using puzzle::TileTemplate;

// Rebuilds the tapping order from the positions stored on the tiles, then replays it on the board.
// The tiles must be the ones the board was built from, in the same order, because the tile indices
// are shared.
void CheckHints(const std::vector<TileTemplate>& tiles, const Board& board, int minimum,
                std::vector<std::string>& problems) {
  std::map<int, int> tileAt;  // hint position -> tile
  for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
    for (int position : {tiles[i].HintNum, tiles[i].HintNextNum}) {
      // Position 0 means the tile has no hint in that field, so real positions start at 1.
      if (position == 0) continue;
      // On a duplicate, emplace keeps the first tile, and the replay below uses that one.
      if (!tileAt.emplace(position, i).second)
        problems.push_back("hint position " + std::to_string(position) + " used twice");
    }
    if (tiles[i].HintNum == 0 && tiles[i].HintNextNum != 0) {
      problems.push_back("tile " + std::to_string(i) + " has a second hint position but no first");
    }
  }
  std::vector<int> order;
  for (const auto& [position, tile] : tileAt) {
    // The map yields positions in ascending order, so each must be one more than the taps
    // collected so far. With positions 1, 2 and 4, the order holds two taps when 4 arrives and 3
    // was due. The check stops there, since a replay of a broken order would only add misleading
    // problems.
    if (position != static_cast<int>(order.size()) + 1) {
      problems.push_back("hint positions have a gap before " + std::to_string(position));
      return;
    }
    order.push_back(tile);
  }
  if (static_cast<int>(order.size()) != minimum) {
    problems.push_back(std::to_string(order.size()) + " hint positions, but the proven minimum is " +
                       std::to_string(minimum));
  }
  std::string why;
  // The replay runs even when the count is wrong, so a template can report both problems.
  if (!ReplayClears(board, order, &why)) problems.push_back("hint taps: " + why);
}

void CheckLayout(const std::vector<TileTemplate>& tiles, std::vector<std::string>& problems) {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const TileTemplate& t : tiles) {
    minX = std::min(minX, t.x);
    maxX = std::max(maxX, t.x);
    minY = std::min(minY, t.y);
    maxY = std::max(maxY, t.y);
  }
  // The extremes are tile centres, so one whole tile is added for the halves that stick out on
  // each side. The largest scale is the tightest case: centres may span about 10.22 across (11.0 /
  // 0.9 - 2.0) and 11.57 down.
  const double width = (maxX - minX + kTileWidth) * kLargestBoardScale;
  const double height = (maxY - minY + kTileHeight) * kLargestBoardScale;
  if (width > kBoardAreaWidth || height > kBoardAreaHeight)
    problems.push_back("the board does not fit the board area");
  // Opposite extremes cancel on a centred board. The tolerance absorbs the rounding of coordinates
  // to four decimals in the generator's Layout, which shifts each sum by about 0.0001 at most.
  if (std::abs(maxX + minX) > 1e-3 || std::abs(maxY + minY) > 1e-3)
    problems.push_back("the board is not centred");
  for (const TileTemplate& t : tiles) {
    if (t.StartNumber > kLastRestingStartNumber) {
      problems.push_back("StartNumber " + std::to_string(t.StartNumber) +
                         " is still sliding when taps begin");
      // One late tile is enough to report; the others would repeat the same problem.
      return;
    }
  }
}

void CheckModes(const LevelTemplate& level, const std::vector<TileTemplate>& tiles, int minimum,
                std::vector<std::string>& problems) {
  const bool mirror = level.LevelManager.MirrorMode;
  if (mirror != level.hasModeMirror) problems.push_back("MirrorMode and Mode_Mirror disagree");
  for (const TileTemplate& t : tiles) {
    // Targets matter only in mirror mode, as MakeBoard ignores them otherwise. Each bad tile adds
    // its own entry.
    if (mirror && t.MirrorModeNum != 0 && t.MirrorModeNum != 1)
      problems.push_back("a mirror target other than 0 or 1");
  }
  // A stage without an end time skips this. With a minimum of 6 taps the end time must be at least
  // 11.
  if (level.timeModeEndTime && *level.timeModeEndTime < minimum + 5) {
    problems.push_back("EndTime leaves less than five ticks to spare");
  }
  if (level.LevelManager.b_BonusCoins && level.LevelManager.BonusHintNum > 0) {
    problems.push_back("both first-clear bonuses set");
  }
  if (!level.hasTutorialItemBtn) problems.push_back("no Tutorial_ItemBtn");
}

void CheckTutorial(const LevelTemplate& level, const Board& board, int minimum,
                   std::vector<std::string>& problems) {
  if (level.HasTutorial("Tutorial_Hide")) {
    // HTurn is an index into level.tiles and must be within it.
    const TileTemplate& explained = level.tiles[level.tutorial->HTurn];
    if (!explained.b_Hide || !explained.Reverse || explained.b_Freeze != 0) {
      problems.push_back("HTurn is not an unlit, unlocked hidden tile");
    }
  }
  // Locked() describes the start of the board, so the lock has to be there before the first tap.
  if (level.HasTutorial("Tutorial_Lock") && (board.Locked() == 0 || minimum < 2)) {
    problems.push_back("the lock tutorial needs a lock and at least two solution taps");
  }
}

}  // namespace

// Builds and solves the board first, because the later checks need both the board and its minimum.
// A board that cannot be built or solved therefore returns that single problem, while the other
// checks add to one list.
std::vector<std::string> CheckStage(const LevelTemplate& level) {
  std::vector<std::string> problems;
  const BoardResult large = MakeBoard(level, kLargestBoardScale);
  const BoardResult small = MakeBoard(level, kSmallestBoardScale);
  if (!large.board) return {large.error};
  // Building fails only on the number of tiles, which is the same at both scales, so the small
  // board exists whenever the large one does.
  if (large.board->reach != small.board->reach)
    problems.push_back("the tiles a tap reaches depend on the board scale");
  const Board& board = *large.board;
  const Solution solution = Solve(board);
  if (!solution.solvable) return {"no tapping order clears the board"};
  const int minimum = solution.taps;
  const puzzle::LevelManagerValues& values = level.LevelManager;
  if (minimum == 0) problems.push_back("the board is cleared before the first tap");
  if (values.Star3Count != minimum) {
    problems.push_back("Star3Count " + std::to_string(values.Star3Count) + " but the proven minimum is " +
                       std::to_string(minimum));
  }
  if (values.Star2Count < values.Star3Count || values.playCount < values.Star2Count) {
    problems.push_back("star thresholds out of order");
  }
  // Not implied by the threshold order, since Star3Count may itself be wrong: with thresholds 5, 6
  // and 8 and a minimum of 9, the order holds but the budget is too short.
  if (minimum > values.playCount) {
    problems.push_back("the minimum does not fit the tap budget");
  }
  const std::vector<TileTemplate>& tiles = level.PlayedTiles();
  CheckHints(tiles, board, minimum, problems);
  CheckLayout(tiles, problems);
  CheckModes(level, tiles, minimum, problems);
  CheckTutorial(level, board, minimum, problems);
  return problems;
}

std::vector<std::string> CheckPlan(const std::vector<LevelTemplate>& levels) {
  std::vector<std::string> problems;
  std::map<std::string, int> tutorialStage;
  // Stage numbers start at 1, so 0 stands for a feature not seen yet.
  int firstTime = 0, firstMirror = 0, firstLock = 0, firstHidden = 0;
  for (int stage = 1; stage <= static_cast<int>(levels.size()); ++stage) {
    const LevelTemplate& level = levels[stage - 1];
    // A repeated tutorial is reported and the map keeps its earliest stage, which the checks below
    // use.
    if (level.tutorial && !tutorialStage.emplace(level.tutorial->component, stage).second) {
      problems.push_back(level.tutorial->component + " on more than one stage");
    }
    const auto& tiles = level.PlayedTiles();
    auto first = [stage](int& seen, bool present) {
      if (present && seen == 0) seen = stage;
    };
    first(firstTime, level.timeModeEndTime.has_value());
    first(firstMirror, level.LevelManager.MirrorMode);
    first(firstLock,
          std::any_of(tiles.begin(), tiles.end(), [](const TileTemplate& t) { return t.b_Freeze > 0; }));
    first(firstHidden,
          std::any_of(tiles.begin(), tiles.end(), [](const TileTemplate& t) { return t.b_Hide; }));
  }
  auto expect = [&](const std::string& component, int stage) {
    const auto it = tutorialStage.find(component);
    // A stage of 0 fails too, so each feature has to appear somewhere in the plan, with its
    // tutorial on the first stage that has it.
    if (it == tutorialStage.end() || it->second != stage || stage == 0) {
      problems.push_back(component + " is not on stage " + std::to_string(stage));
    }
  };
  expect("Tutorial", 1);
  expect("Tutorial_Hint", 5);
  expect("Tutorial4_TimeMode", firstTime);
  expect("Tutorial5_MirrorMode", firstMirror);
  expect("Tutorial_Lock", firstLock);
  expect("Tutorial_Hide", firstHidden);
  auto at = [&](const char* component) {
    const auto it = tutorialStage.find(component);
    // A missing tutorial becomes 0, which the order check below relies on.
    return it == tutorialStage.end() ? 0 : it->second;
  };
  for (int stage = 2; stage <= 4; ++stage) {
    if (stage <= static_cast<int>(levels.size()) && levels[stage - 1].tutorial) {
      problems.push_back("stage " + std::to_string(stage) + " carries a tutorial");
    }
  }
  const int order[] = {at("Tutorial"),  at("Tutorial_Hint"),        at("Tutorial4_TimeMode"),
                       at("Tutorial2"), at("Tutorial5_MirrorMode"), at("Tutorial_Lock"),
                       at("Tutorial3"), at("Tutorial_Hide")};
  // A 0 after a real stage breaks the sorting, as in 1, 5, 0, so a missing later tutorial is
  // caught. Zeros at the front would still be sorted, hence the separate test of the first entry.
  if (!std::is_sorted(std::begin(order), std::end(order)) || order[0] == 0) {
    problems.push_back("the tutorials are out of their progress order");
  }
  // In a sorted list the last entry is the latest tutorial, so testing it covers the rest. Page 0
  // runs from stage 1 to kStagesPerPage.
  if (order[7] > kStagesPerPage) problems.push_back("a tutorial lies beyond page 0");
  return problems;
}

}  // namespace levelgen
